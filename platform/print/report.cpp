/*
 * Turns a report's bands into finished pages and draws those pages on whatever painter it is
 * given. TQuickRep::Prepare runs the report's handlers, has placeBand turn each band into
 * positioned items, and breaks them into pages with a footer each. DrawReportPage later draws
 * those items, and paintPages calls it for both Print and WritePdf, so output needs a successful
 * Prepare, or setPages, before it. Text is measured on one fixed 96-dpi device, so line breaks and
 * page breaks do not depend on the printer, and a single scale factor carries the layout to the
 * output's resolution.
 */
#include "platform/print/report.h"

#include "platform/core/date_text.h"
#include "platform/core/exceptions.h"
#include "platform/print/report_progress.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Layout units are pixels of a 96-dpi screen.
constexpr double UnitsPerInch = 96;

const QPaintDevice &DesignDevice()
{
    // 3780 dots per metre round to the 96 dpi of the design.
    static const QImage device = [] {
        // Nothing is painted on this image; it only lends its resolution to the font metrics.
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

QFont BaseFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    // Without hinting, glyph widths grow in proportion to the size, so a text measured at 96 dpi
    // keeps its relative width on a printer.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The full line of the face per unit of its em size, so a line height converts into the font
// size Qt expects.
double LinePerEm()
{
    static const double ratio = [] {
        QFont font = BaseFont(false);
        // The large size keeps rounding out of the ratio, which is computed once and then shared
        // by all sizes. Bold fonts use it too.
        font.setPixelSize(1000);
        const QFontMetricsF metrics(font, &DesignDevice());
        return (metrics.ascent() + metrics.descent()) / 1000.0;
    }();
    return ratio;
}

// The Qt font for a report font on a device of the given resolution: sizes count in layout units
// once the painter is scaled to the device's units.
QFont ReportQFont(const ReportFont &font, int deviceDpi)
{
    // If the line were 1.15 em, a height of 11 would be an em of 9.57 units. At 1200 dpi that is
    // set as 0.574 pt, again 9.57 pixels, and the painter's scale of 12.5 then enlarges it to
    // about 120.
    QFont result = BaseFont(font.bold);
    // A point size resolves against the device's resolution; the painter's scale to the device
    // then makes it the height in layout units.
    result.setPointSizeF(font.height / LinePerEm() * 72.0 / deviceDpi);
    return result;
}

// As an int, the form QPainter::drawText takes its flags in.
int HorizontalFlag(ReportAlignment alignment)
{
    switch (alignment) {
    case ReportAlignment::Left: return Qt::AlignLeft;
    case ReportAlignment::Right: return Qt::AlignRight;
    case ReportAlignment::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Removes the time-zone fields ('t') of a time format and the blanks before them; quoted
// literals stay as they are.
QString WithoutTimeZone(const QString &format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote itself is kept in the result. A doubled quote switches the state twice and so
        // leaves it as it was.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            // The blanks before the field have already been copied, so they are taken off again:
            // "HH:mm:ss t" becomes "HH:mm:ss".
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            continue;
        }
        result.append(c);
    }
    // Trimming covers a format that begins with the zone, where the blank after it would be left
    // in front.
    return result.trimmed();
}

// A rectangle in layout units as whole device pixels of the painter's current transform, so that
// thin lines and outlines stay crisp at every zoom.
QRect DeviceRect(const QTransform &toDevice, const QRectF &rect)
{
    // The edges are rounded, not the size, so boxes that share an edge in the layout still meet on
    // the device. QRect's second corner is inside the rectangle, hence the - 1: edges at 10.4 and
    // 20.6 give pixels 10 to 20, a width of 11.
    const QRectF mapped = toDevice.mapRect(rect);
    const int left = int(std::lround(mapped.left()));
    const int top = int(std::lround(mapped.top()));
    return QRect(QPoint(left, top), QPoint(int(std::lround(mapped.right())) - 1, int(std::lround(mapped.bottom())) - 1));
}

// Draws one item moved down by `top`, which is 0 for the page's body and the footer's position for
// footer items. Text and drawings stay under the painter's scale; shapes leave it and are filled
// in device pixels.
void DrawItem(QPainter &painter, const ReportItem &item, double top, double scale, int deviceDpi)
{
    const QRectF rect = item.rect.translated(0, top);
    switch (item.kind) {
    case ReportItem::Kind::Text:
        painter.setFont(ReportQFont(item.font, deviceDpi));
        painter.setPen(item.color);
        // Line breaks were settled when the band was placed, so each text is a single line here,
        // and it may run past its box without being cut.
        painter.drawText(rect, HorizontalFlag(item.alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         item.text);
        return;
    case ReportItem::Kind::Drawing:
        // Saving around the call keeps the pen, font or transform a drawing routine sets from
        // reaching the items after it.
        painter.save();
        item.draw(painter, rect);
        painter.restore();
        return;
    case ReportItem::Kind::Rectangle:
    case ReportItem::Kind::HorizontalLine:
        break;
    }

    // Shapes are filled in whole device pixels: a line one layout unit thick, but never thinner
    // than one pixel.
    const QTransform toDevice = painter.worldTransform();
    // At 1200 dpi the scale is 12.5 and a line is 13 pixels thick; at a zoom with scale 0.3 it
    // rounds to 0 and is raised to 1.
    const int thickness = std::max(1, int(std::lround(scale)));
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (item.kind == ReportItem::Kind::HorizontalLine) {
        const QRect box = DeviceRect(toDevice, rect);
        const double middle = toDevice.map(QPointF(0, rect.center().y())).y();
        // Half the thickness goes above the middle: with the middle at 100 and 6 pixels, the line
        // fills rows 97 to 102.
        const int lineTop = int(std::lround(middle - thickness / 2.0));
        painter.fillRect(QRect(box.left(), lineTop, box.width(), thickness), item.color);
    } else {
        const QRect box = DeviceRect(toDevice, rect);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), thickness), item.color);
        // bottom() is the last row inside the box, so the + 1 makes the strip end on it: bottom 99
        // and thickness 6 fill rows 94 to 99.
        painter.fillRect(QRect(box.left(), box.bottom() - thickness + 1, box.width(), thickness), item.color);
        painter.fillRect(QRect(box.left(), box.top(), thickness, box.height()), item.color);
        painter.fillRect(QRect(box.right() - thickness + 1, box.top(), thickness, box.height()), item.color);
    }
    painter.restore();
}

} // namespace

ReportBand::ReportBand(Type type, double height)
    : m_type(type)
    , m_height(height)
{
}

ReportLabel *ReportBand::addLabel(const ReportLabel &label)
{
    // Each label is allocated on its own, so growth of the vector moves only the pointers and
    // those handed out earlier stay valid.
    m_labels.push_back(std::make_unique<ReportLabel>(label));
    return m_labels.back().get();
}

void ReportBand::addShape(const ReportShape &shape)
{
    m_shapes.append(shape);
}

void ReportBand::addDrawing(const QRectF &rect, ReportDrawing draw)
{
    m_drawings.append({rect, std::move(draw)});
}

QString ReportDateTimeText(const QLocale &locale, const QDateTime &when)
{
    QString text = QCoreApplication::translate("TQuickRep", "Printed at %1").arg(ShortDateText(locale, when.date()));
    if (when.time() != QTime(0, 0))
        text += u' ' + locale.toString(when.time(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return text;
}

double ReportTextWidth(const QString &text, const ReportFont &font)
{
    // At the design device's resolution one pixel is one layout unit, so the advance needs no
    // conversion.
    const QFontMetricsF metrics(ReportQFont(font, DesignDevice().logicalDpiY()), &DesignDevice());
    return metrics.horizontalAdvance(text);
}

QFont ReportPainterFont(const ReportFont &font, const QPaintDevice &device)
{
    return ReportQFont(font, device.logicalDpiY());
}

// Fills each line with as many words as fit. Runs of blanks shrink to one, a word wider than
// `width` stays whole on a line of its own, and an empty text still gives one empty line, so
// callers can count on at least one.
QStringList WrapReportText(const QString &text, const ReportFont &font, double width)
{
    QStringList lines;
    QString line;
    // A blank ends a word; a no-break space keeps an amount with its currency sign.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && ReportTextWidth(longer, font) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

void DrawReportPage(QPainter &painter, const ReportPage &page, double scale, double areaHeight)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    const int dpi = painter.device()->logicalDpiY();
    for (const ReportItem &item : page.items)
        DrawItem(painter, item, 0, scale, dpi);
    // Footer items count from their band's top: in an area 960 high, a footer of 40 starts at 920.
    const double footerTop = areaHeight - page.footerHeight;
    for (const ReportItem &item : page.footer)
        DrawItem(painter, item, footerTop, scale, dpi);
    painter.restore();
}

TQuickRep::TQuickRep(Clock clock)
    : PageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())
    , PrintClock(std::move(clock))
{
}

TQuickRep::~TQuickRep() = default;

ReportBand &TQuickRep::addBand(ReportBand::Type type, double height)
{
    m_bands.push_back(std::make_unique<ReportBand>(type, height));
    return *m_bands.back();
}

QSizeF TQuickRep::paperSize() const
{
    // Letter paper, 8.5 by 11 inches, gives 816 by 1056 units.
    return PageLayout.fullRect(QPageLayout::Inch).size() * UnitsPerInch;
}

QRectF TQuickRep::printingArea() const
{
    const QRectF inches = PageLayout.paintRect(QPageLayout::Inch);
    return QRectF(inches.topLeft() * UnitsPerInch, inches.size() * UnitsPerInch);
}

// Works in three steps: settles every label's text and lines, finds how far wrapped labels push
// the rest down, then adds the items. The band's BeforePrint must have run already, since the
// label texts are read here.
double TQuickRep::placeBand(const ReportBand &band, QList<ReportItem> &items) const
{
    const auto &labels = band.labels();
    std::vector<QString> texts;
    std::vector<QStringList> lines;
    for (const auto &label : labels) {
        texts.push_back(label->printDate ? ReportDateTimeText(Locale, PrintClock()) : label->text);
        lines.push_back(label->wordWrap ? WrapReportText(texts.back(), label->font, label->rect.width())
                                        : QStringList{texts.back()});
    }

    // A wrapped label pushes down whatever starts at or below its bottom, by its added lines and
    // by what pushed the label itself.
    struct Push
    {
        double bottom;
        double by;
    };
    std::vector<Push> pushes;
    // Takes the largest push, not the sum, because each push already includes what moved its own
    // label. Two labels side by side that end at 14 and add 14 and 28 move what lies below by 28.
    // The 0.01 absorbs rounding in designed positions that should touch.
    auto pushAt = [&pushes](double y) {
        double by = 0;
        for (const Push &push : pushes)
            if (push.bottom <= y + 0.01)
                by = std::max(by, push.by);
        return by;
    };
    std::vector<std::size_t> byTop(labels.size());
    std::iota(byTop.begin(), byTop.end(), std::size_t{0});
    // Going from the top down records a label's pushes before the labels below ask for them. Only
    // indices are sorted, so the labels are still drawn in the order they were added.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&labels](std::size_t a, std::size_t b) { return labels[a]->rect.top() < labels[b]->rect.top(); });
    std::vector<double> labelPush(labels.size(), 0);
    // A label from 0 to 14 that takes three lines records a push of 28 at 14. One from 14 to 28
    // with two lines then moves by 28 and records 42 at 28.
    for (const std::size_t i : byTop) {
        labelPush[i] = pushAt(labels[i]->rect.top());
        if (lines[i].size() > 1)
            pushes.push_back({labels[i]->rect.bottom(), labelPush[i] + double(lines[i].size() - 1) * labels[i]->rect.height()});
    }

    // Shapes come first, then drawings, then labels, so text lies on top where they overlap.
    // Shapes and drawings are moved by what is above them but never stretched.
    for (const ReportShape &shape : band.shapes()) {
        const ReportItem::Kind kind = shape.kind == ReportShape::Kind::Rectangle ? ReportItem::Kind::Rectangle
                                                                                 : ReportItem::Kind::HorizontalLine;
        items.append({kind, shape.rect.translated(0, pushAt(shape.rect.top())), QString(), ReportFont(),
                      ReportAlignment::Left, shape.color});
    }
    for (const auto &[rect, draw] : band.drawings())
        items.append({ReportItem::Kind::Drawing, rect.translated(0, pushAt(rect.top())), QString(), ReportFont(),
                      ReportAlignment::Left, Qt::black, draw});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ReportLabel &label = *labels[i];
        double lineTop = label.rect.top() + labelPush[i];
        for (const QString &text : lines[i]) {
            const double textWidth = ReportTextWidth(text, label.font);
            // A fixed box of width 40 with its right edge at 100 and a text of 55 becomes 55 wide
            // and, right-aligned, starts at 45.
            const double width = label.autoSize ? textWidth : std::max(label.rect.width(), textWidth);
            double left = label.rect.left();
            if (label.alignment == ReportAlignment::Right)
                left = label.rect.right() - width;
            else if (label.alignment == ReportAlignment::Center)
                left = label.rect.center().x() - width / 2;
            items.append({ReportItem::Kind::Text, QRectF(left, lineTop, width, label.rect.height()), text, label.font,
                          label.alignment, Qt::black});
            lineTop += label.rect.height();
        }
    }
    // A band 20 high whose label ends at 14 and adds 28 takes 48.
    return band.height() + pushAt(band.height());
}

bool TQuickRep::Prepare()
{
    ReportProgress progress(ProgressCaption,
                            QCoreApplication::translate("TQuickRep", "Preparing report %1").arg(ReportTitle));
    // The old pages go first and the new ones are collected in a local list, so a cancelled run
    // leaves none rather than some.
    m_pages.clear();

    // Finds the first band of a type, or null when the report has none; each use below allows for
    // a missing band.
    auto bandOf = [this](ReportBand::Type type) -> ReportBand * {
        for (const auto &band : m_bands)
            if (band->type() == type)
                return band.get();
        return nullptr;
    };
    ReportBand *title = bandOf(ReportBand::Type::Title);
    ReportBand *header = bandOf(ReportBand::Type::PageHeader);
    ReportBand *detail = bandOf(ReportBand::Type::Detail);
    ReportBand *summary = bandOf(ReportBand::Type::Summary);
    ReportBand *footer = bandOf(ReportBand::Type::PageFooter);
    // The room kept free on every page is the footer's designed height, known before its labels
    // are filled.
    const double footerHeight = footer ? footer->height() : 0;
    const double bottom = printingArea().height() - footerHeight;

    QList<ReportPage> pages;
    ReportPage page;
    double y = 0;
    // Closes the current page: its footer is filled and placed now, so the footer's handler can
    // tell what this page held. The page and y then start afresh for the next band.
    auto endPage = [&] {
        if (footer) {
            if (footer->BeforePrint)
                footer->BeforePrint();
            placeBand(*footer, page.footer);
            page.footerHeight = footerHeight;
        }
        pages.append(std::move(page));
        page = ReportPage();
        y = 0;
    };
    // Fills and measures a band without fixing its position. The items stay relative to the band's
    // top until append moves them by y, so a page break can still come between the two.
    auto place = [&](ReportBand &band) {
        if (band.BeforePrint)
            band.BeforePrint();
        QList<ReportItem> items;
        const double height = placeBand(band, items);
        return std::pair{items, height};
    };
    auto append = [&](std::pair<QList<ReportItem>, double> placed) {
        for (ReportItem &item : placed.first) {
            item.rect.translate(0, y);
            page.items.append(std::move(item));
        }
        y += placed.second;
    };
    auto print = [&](ReportBand *band) {
        if (band)
            append(place(*band));
    };
    // A band that does not fit above the footer starts the next page, unless the page holds
    // nothing else: a band taller than the page is printed as it is.
    auto printBreaking = [&](ReportBand *band) {
        if (!band)
            return;
        // The band is placed once, before the break is decided, so its BeforePrint runs ahead of
        // the footer's and the next header's when the page changes.
        auto placed = place(*band);
        // With the limit at 920, a band of 20 at y 910 would reach 930 and goes to a new page.
        // After the break it is added without a second test, so an overly tall band cannot cause
        // endless pages.
        if (y > 0 && y + placed.second > bottom) {
            endPage();
            print(header);
        }
        append(std::move(placed));
    };

    if (BeforePrint)
        BeforePrint();
    print(title);
    print(header);
    // Each true answer prints one detail band, whose own BeforePrint then fills it. Without a
    // handler, or with a first answer of false, the report has no detail lines.
    while (OnNeedData && OnNeedData()) {
        printBreaking(detail);
        if (!progress.step())
            return false;
    }
    printBreaking(summary);
    // The last page is always closed here, so even a report without data has one page.
    endPage();
    if (!progress.step())
        return false;
    m_pages = std::move(pages);
    return true;
}

void TQuickRep::Preview()
{
    if (Prepare() && OnPreview)
        OnPreview();
}

void TQuickRep::paintPages(QPagedPaintDevice &device, QPainter &painter, const std::function<bool()> &step) const
{
    // A 1200-dpi device gives 12.5 device pixels per layout unit. If PageLayout's area starts 0.5
    // inch in and the device's own 0.25 inch, the offset is 0.25 * 96 * 12.5 = 300 pixels.
    const double scale = device.logicalDpiY() / UnitsPerInch;
    // The pages go where they were laid out, within the margins of PageLayout, wherever the
    // device's own printing area starts.
    const QPointF offset = (PageLayout.paintRect(QPageLayout::Inch).topLeft()
                            - device.pageLayout().paintRect(QPageLayout::Inch).topLeft())
                           * UnitsPerInch * scale;
    const double areaHeight = printingArea().height();
    for (int index = 0; index < PageCount(); ++index) {
        // Starting the painter has already opened the first page, so a new one is asked for only
        // between pages and no blank page trails.
        if (index > 0 && !device.newPage())
            throw Exception(QCoreApplication::translate("TQuickRep", "A new page could not be started."));
        // The translation is undone after each page; otherwise the offsets would add up from page
        // to page.
        painter.save();
        painter.translate(offset);
        DrawReportPage(painter, m_pages.at(index), scale, areaHeight);
        painter.restore();
        // Asked after each page, the last one included; false stops the output there.
        if (!step())
            return;
    }
}

bool TQuickRep::Print(QPrinter &printer) const
{
    ReportProgress progress(ProgressCaption,
                            QCoreApplication::translate("TQuickRep", "Printing report %1").arg(ReportTitle));
    printer.setDocName(ReportTitle);
    // Overrides a copy count left on the shared printer object.
    printer.setCopyCount(1);
    // Puts the painter's origin at the corner of the printer's printing area, which the offset in
    // paintPages counts from.
    printer.setFullPage(false);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("TQuickRep", "The printer could not be opened."));
    bool cancelled = false;
    // paintPages returns nothing, so the callback notes the cancel for the code below.
    paintPages(printer, painter, [&] {
        cancelled = !progress.step();
        return !cancelled;
    });
    if (cancelled) {
        // The abort has to come before end(), which would otherwise finish the job as usual.
        printer.abort();
        painter.end();
        return false;
    }
    // Ending the painter completes the job, so a failure may show only now.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Exception(QCoreApplication::translate("TQuickRep", "The printer reported an error."));
    return true;
}

void TQuickRep::WritePdf(QIODevice &device, const QString &creator) const
{
    QPdfWriter writer(&device);
    // The layout has to be set before the painter begins, because that opens the first page. With
    // the same layout on both sides, the offset in paintPages is zero.
    writer.setPageLayout(PageLayout);
    writer.setResolution(1200);
    writer.setTitle(ReportTitle);
    writer.setCreator(creator);
    // Declared after the writer, the painter is destroyed before it, also when paintPages throws.
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(QCoreApplication::translate("TQuickRep", "The PDF document could not be started."));
    paintPages(writer, painter, [] { return true; });
    painter.end();
}

ReportLabel MakeWrappingLabel(QRectF rect, ReportFont font, ReportAlignment alignment)
{
    // Automatic sizing is off because the box's width is what the text wraps to and is aligned in.
    ReportLabel label = MakeReportLabel(rect, font, alignment, false);
    label.wordWrap = true;
    return label;
}

ReportLabel MakeReportLabel(QRectF rect, ReportFont font, ReportAlignment alignment, bool autoSize, QString text)
{
    ReportLabel label;
    label.rect = rect;
    label.text = std::move(text);
    label.font = font;
    label.alignment = alignment;
    label.autoSize = autoSize;
    return label;
}
