/*
 * Orders two version texts, as plain strings or part by part as integers; in the second form 1.10
 * is newer than 1.9, in the first it is older.
 */
#include "web/core/version_compare.h"

namespace {

int PartValue(QStringView part)
{
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

bool VersionIsNewer(const QString &current, const QString &offered, TWfiVersionFormat format)
{
    if (format == TWfiVersionFormat::wfivSimpleString)
        return QString::compare(offered, current, Qt::CaseSensitive) > 0;

    QStringView a = current;
    QStringView b = offered;
    for (;;) {
        const qsizetype aDot = a.indexOf(u'.');
        const qsizetype bDot = b.indexOf(u'.');
        const int aValue = PartValue(aDot < 0 ? a : a.left(aDot));
        const int bValue = PartValue(bDot < 0 ? b : b.left(bDot));
        if (aValue < bValue)
            return true;
        if (aValue > bValue)
            return false;
        // Further parts of the offered version are not looked at: current 1.2 against offered
        // 1.2.1 gives false.
        if (aDot < 0)
            return false;
        a = a.mid(aDot + 1);
        if (bDot >= 0)
            b = b.mid(bDot + 1);
    }
}
