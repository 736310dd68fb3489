/*
 * Cuts the help file's HTML into topics in one pass over its headings, each topic's text being
 * known only once the next heading or the end of the body is found.
 */
#include "platform/help/help_file.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

QList<HelpTopic> ParseHelpTopics(const QString &html)
{
    // At most nine digits are taken, so the number fits an int. The title may span lines and hold
    // markup, which is removed below.
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h1\s+id="topic-(\d{1,9})"(?:\s+data-keywords="([^"]*)")?\s*>(.*?)</h1>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyEnd(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);

    QList<HelpTopic> topics;
    qsizetype previousStart = -1;
    // With headings at 100 and 400 and the body's end at 900, the slices are 100 to 400 and 400 to
    // 900.
    const auto closePrevious = [&](qsizetype end) {
        if (previousStart >= 0)
            topics.last().html = html.mid(previousStart, end - previousStart);
    };
    QRegularExpressionMatchIterator matches = heading.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        closePrevious(match.capturedStart());
        HelpTopic topic;
        topic.id = match.captured(1).toInt();
        for (const QString &keyword : match.captured(2).split(u';', Qt::SkipEmptyParts)) {
            if (!keyword.trimmed().isEmpty())
                topic.keywords << keyword.trimmed();
        }
        topic.title = QTextDocumentFragment::fromHtml(match.captured(3)).toPlainText().trimmed();
        topics << topic;
        previousStart = match.capturedStart();
    }
    const qsizetype end = html.indexOf(bodyEnd, previousStart < 0 ? 0 : previousStart);
    closePrevious(end < 0 ? html.size() : end);
    return topics;
}
