#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The text of a PDF as poppler lays it out, one string per page.
inline QStringList PdfPages(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The texts of a line, separated by blanks as poppler sets them apart.
inline QRegularExpression LineOf(const QStringList &texts)
{
    QStringList escaped;
    for (const QString &text : texts)
        escaped << QRegularExpression::escape(text);
    return QRegularExpression(QStringLiteral("^\\s*") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
                              QRegularExpression::MultilineOption);
}

// One word of a PDF page and its box in points, as `pdftotext -bbox` reports it.
struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfWordPage
{
    QSizeF size;
    QList<PdfWord> words;
};

inline QList<PdfWordPage> PdfWordBoxes(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QList<PdfWordPage> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    return pages;
}

// What is wrong with the layout of a PDF's texts: each word that lies less than `margin` points
// from an edge of its page, and each two words whose boxes overlap (by more than a hair, for the
// glyphs' side bearings); empty when every text holds its place.
inline QStringList PdfLayoutFaults(const QString &file, double margin)
{
    QStringList faults;
    const QList<PdfWordPage> pages = PdfWordBoxes(file);
    if (pages.isEmpty())
        return {QStringLiteral("no pages in %1").arg(file)};
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfWordPage &page = pages[p];
        const QRectF inside = QRectF(QPointF(), page.size).adjusted(margin, margin, -margin, -margin);
        for (qsizetype i = 0; i < page.words.size(); ++i) {
            const PdfWord &word = page.words[i];
            if (!inside.contains(word.box))
                faults << QStringLiteral("page %1: \"%2\" in the margin").arg(p + 1).arg(word.text);
            for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                const QRectF common = word.box.intersected(page.words[j].box);
                if (common.width() > 0.5 && common.height() > 0.5)
                    faults << QStringLiteral("page %1: \"%2\" overlaps \"%3\"").arg(p + 1).arg(word.text, page.words[j].text);
            }
        }
    }
    return faults;
}
