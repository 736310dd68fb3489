/*
 * Turns a date text into a QDate. The month comes from a position in a packed string of
 * abbreviations, while day and year pass through ToInteger. A step that fails throws
 * EConvertError, so a returned date is valid.
 */
#include "web/core/info_date.h"

#include "platform/core/exceptions.h"

#include <QCoreApplication>

namespace {

// Blanks, then decimal digits and nothing else. The fields are four characters at most, so the
// value cannot overflow.
int ToInteger(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == u' ')
        ++i;
    // An empty field fails here too, rather than counting as 0.
    if (i == field.size())
        throw EConvertError(
            QCoreApplication::translate("EConvertError", "'%1' is not a valid integer value").arg(field));
    int value = 0;
    for (; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c < u'0' || c > u'9')
            throw EConvertError(
                QCoreApplication::translate("EConvertError", "'%1' is not a valid integer value").arg(field));
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QDate ConvertMonthDayYear(const QString &text)
{
    static const QString months = QStringLiteral("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    QString start = text.left(3);
    for (QChar &c : start) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    const qsizetype found = start.isEmpty() ? -1 : months.indexOf(start);
    // Each name takes three characters: MAR is found at 6, and (6 + 3) / 3 gives 3. No match gives
    // 0, which the validity check below refuses.
    const int month = found < 0 ? 0 : int(found + 3) / 3;

    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        throw EConvertError(QCoreApplication::translate("EConvertError", "'%1' is not a valid date").arg(text));
    // A one-digit day brings the blank before it: "June 7, 1999" gives " 7", which ToInteger
    // accepts.
    const qsizetype dayStart = qMax<qsizetype>(0, comma - 2);
    const int day = ToInteger(text.mid(dayStart, comma - dayStart));
    const int year = ToInteger(text.right(4));

    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        throw EConvertError(QCoreApplication::translate("EConvertError", "Invalid argument to date encode"));
    return date;
}
