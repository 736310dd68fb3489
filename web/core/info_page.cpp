#include "web/core/info_page.h"

namespace {

constexpr qsizetype kSearchWidth = 1000;

// Only a to z: QString::toUpper may change the length ("ß" becomes "SS") and so every
// position after it.
QString AsciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

// The text from `start` up to the next double quote within the following 1000 characters;
// empty when there is none.
QString QuotedFrom(const QString &line, qsizetype start)
{
    if (start >= line.size())
        return {};
    const qsizetype quote = line.indexOf(u'"', start);
    if (quote < 0 || quote >= start + kSearchWidth)
        return {};
    return line.mid(start, quote - start);
}

} // namespace

QStringList SplitPageLines(const QString &page)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(page.mid(start, i - start));
        if (c == u'\r' && i + 1 < page.size() && page.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < page.size())
        lines.append(page.mid(start));
    return lines;
}

std::optional<InfoPageTag> ReadTagLine(const QString &line)
{
    const qsizetype keyword = AsciiUpper(line).indexOf(QLatin1String("META HTTP-EQUIV"));
    if (keyword < 0)
        return std::nullopt;
    // The keyword's 15 characters, then ="
    InfoPageTag tag;
    tag.name = QuotedFrom(line, keyword + 17);
    // CONTENT= and the opening quote; matched as written, in capitals only.
    const qsizetype content = line.indexOf(QLatin1String("CONTENT="));
    if (content >= 0)
        tag.value = QuotedFrom(line, content + 9);
    return tag;
}

QStringList ReadInfoPage(const QString &page, const QStringList &names)
{
    QStringList values(names.size());
    for (const QString &line : SplitPageLines(page)) {
        const std::optional<InfoPageTag> tag = ReadTagLine(line);
        if (!tag)
            continue;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.at(i) == tag->name)
                values[i] = tag->value;
        }
    }
    return values;
}
