/*
 * Widens a locale's short date pattern to a four-digit year and writes dates with it;
 * ShortDateText takes its pattern from FullYearDateFormat.
 */
#include "platform/date_text.h"

QString FullYearDateFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(format.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted text is literal; a doubled quote stands for itself, inside or outside.
            quoted = !quoted;
            widened += c;
            ++i;
            continue;
        }
        // The whole run is measured before it is judged, so "d/M/yy" becomes "d/M/yyyy", while
        // "yyyy" is a run of 4 and passes unchanged.
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == u'y' && run == 2)
            widened += QStringLiteral("yyyy");
        else
            widened += format.mid(i, run);
        i += run;
    }
    return widened;
}

QString ShortDateText(const QLocale &locale, QDate date)
{
    return locale.toString(date, FullYearDateFormat(locale));
}
