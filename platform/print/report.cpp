/*
 * Generates a banded report into lists of placed items and paints those lists, the same way for a
 * printer and for a PDF. Prepare lets the handlers fill the bands' labels, placeBand copies the
 * outcome into ReportItems at fixed positions, and DrawReportPage later paints them without
 * calling a handler again. Text is measured at 96 dpi whatever the output, so label positions do
 * not depend on the device. Print and WritePdf share paintPages and read the pages left by Prepare
 * or setPages; without those there is nothing to paint.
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

namespace {

// Layout units are pixels of a 96-dpi screen.
constexpr double UnitsPerInch = 96;

const QPaintDevice &DesignDevice()
{
    // 3780 dots per metre round to the 96 dpi of the design.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

// Hinting is off so that glyph widths scale evenly: a width measured at 96 dpi has to hold when
// the same text is drawn at printer resolution.
QFont BaseFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The full line of the face per unit of its em size, so a line height converts into the font
// size Qt expects.
double LinePerEm()
{
    // Measured once at 1000 pixels, large enough that rounding hardly affects the ratio.
    static const double ratio = [] {
        QFont font = BaseFont(false);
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
    // With a line ratio of 1.15, a height of 11.5 is an em of 10 units. At 1200 dpi that gives 10
    // * 72 / 1200 = 0.6 points, which the device resolves to 10 pixels; the painter's scale of
    // 12.5 then enlarges them to 125.
    QFont result = BaseFont(font.bold);
    // A point size resolves against the device's resolution; the painter's scale to the device
    // then makes it the height in layout units.
    result.setPointSizeF(font.height / LinePerEm() * 72.0 / deviceDpi);
    return result;
}

Qt::Alignment HorizontalFlag(ReportAlignment alignment)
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
    // "HH:mm:ss tttt" becomes "HH:mm:ss". A doubled quote flips the flag twice and so leaves it
    // unchanged.
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            continue;
        }
        result.append(c);
    }
    // Trimming matters when the zone comes first: "t HH:mm" leaves a leading blank.
    return result.trimmed();
}

// A rectangle in layout units as whole device pixels of the painter's current transform, so that
// thin lines and outlines stay crisp at every zoom.
QRect DeviceRect(const QTransform &toDevice, const QRectF &rect)
{
    const QRectF mapped = toDevice.mapRect(rect);
    const int left = int(std::lround(mapped.left()));
    const int top = int(std::lround(mapped.top()));
    // QRect's corner points are inclusive, hence the -1: edges at 10 and 20 cover pixels 10 to 19.
    // Neighbours sharing an edge round it alike and neither overlap nor leave a gap.
    return QRect(QPoint(left, top), QPoint(int(std::lround(mapped.right())) - 1, int(std::lround(mapped.bottom())) - 1));
}

void DrawItem(QPainter &painter, const ReportItem &item, double top, double scale, int deviceDpi)
{
    const QRectF rect = item.rect.translated(0, top);
    switch (item.kind) {
    case ReportItem::Kind::Text:
        painter.setFont(ReportQFont(item.font, deviceDpi));
        painter.setPen(item.color);
        // The box was measured at 96 dpi, and the output device may set the text slightly wider;
        // without clipping its last glyph stays whole.
        painter.drawText(rect, HorizontalFlag(item.alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         item.text);
        return;
    case ReportItem::Kind::Rectangle:
    case ReportItem::Kind::HorizontalLine:
        break;
    }

    // Shapes are filled in whole device pixels: a line one layout unit thick, but never thinner
    // than one pixel.
    const QTransform toDevice = painter.worldTransform();
    // A scale of 12.5 gives 13 pixels; a zoom of 0.4 would round to 0 and is raised to 1.
    const int thickness = std::max(1, int(std::lround(scale)));
    painter.save();
    // The rectangles below are already mapped through toDevice; with the transform still in place
    // they would be scaled twice.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (item.kind == ReportItem::Kind::HorizontalLine) {
        const QRect box = DeviceRect(toDevice, rect);
        const double middle = toDevice.map(QPointF(0, rect.center().y())).y();
        const int lineTop = int(std::lround(middle - thickness / 2.0));
        painter.fillRect(QRect(box.left(), lineTop, box.width(), thickness), item.color);
    } else {
        const QRect box = DeviceRect(toDevice, rect);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), thickness), item.color);
        // bottom() and right() name the last pixel inside the box, hence the +1: for rows 10 to 29
        // and a thickness of 3, the bar starts at 27.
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
    // Each label has its own allocation, so the pointer handed out survives growth of the vector.
    m_labels.push_back(std::make_unique<ReportLabel>(label));
    return m_labels.back().get();
}

void ReportBand::addShape(const ReportShape &shape)
{
    m_shapes.append(shape);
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
    // Uses the same font construction as DrawItem, so measured and drawn sizes agree.
    const QFontMetricsF metrics(ReportQFont(font, DesignDevice().logicalDpiY()), &DesignDevice());
    return metrics.horizontalAdvance(text);
}

void DrawReportPage(QPainter &painter, const ReportPage &page, double scale, double areaHeight)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    // The device's resolution only cancels out the point size; the zoom comes from `scale` alone,
    // so a preview can enlarge the page without changing the fonts.
    const int dpi = painter.device()->logicalDpiY();
    for (const ReportItem &item : page.items)
        DrawItem(painter, item, 0, scale, dpi);
    const double footerTop = areaHeight - page.footerHeight;
    for (const ReportItem &item : page.footer)
        DrawItem(painter, item, footerTop, scale, dpi);
    painter.restore();
}

TQuickRep::TQuickRep()
    : PageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())
    , Clock([] { return QDateTime::currentDateTime(); })
{
}

TQuickRep::~TQuickRep() = default;

ReportBand &TQuickRep::addBand(ReportBand::Type type, double height)
{
    // Bands are allocated singly, so references returned earlier stay valid as more are added.
    m_bands.push_back(std::make_unique<ReportBand>(type, height));
    return *m_bands.back();
}

QSizeF TQuickRep::paperSize() const
{
    // Letter, 8.5 by 11 inches, gives 816 by 1056 units.
    return PageLayout.fullRect(QPageLayout::Inch).size() * UnitsPerInch;
}

QRectF TQuickRep::printingArea() const
{
    const QRectF inches = PageLayout.paintRect(QPageLayout::Inch);
    return QRectF(inches.topLeft() * UnitsPerInch, inches.size() * UnitsPerInch);
}

void TQuickRep::placeBand(const ReportBand &band, double top, QList<ReportItem> &items) const
{
    // Items are painted in list order, so shapes go in first and a label's text lies over them.
    for (const ReportShape &shape : band.shapes()) {
        const ReportItem::Kind kind = shape.kind == ReportShape::Kind::Rectangle ? ReportItem::Kind::Rectangle
                                                                                 : ReportItem::Kind::HorizontalLine;
        items.append({kind, shape.rect.translated(0, top), QString(), ReportFont(), ReportAlignment::Left, shape.color});
    }
    for (const auto &label : band.labels()) {
        // The text is copied now, because a handler may refill the same label for the next line.
        const QString text = label->printDate ? ReportDateTimeText(Locale, Clock()) : label->text;
        const double textWidth = ReportTextWidth(text, label->font);
        const double width = label->autoSize ? textWidth : std::max(label->rect.width(), textWidth);
        // For a box from 100 to 150 and a text 70 wide, right alignment starts at 150 - 70 = 80,
        // and centring at 125 - 35 = 90.
        double left = label->rect.left();
        if (label->alignment == ReportAlignment::Right)
            left = label->rect.right() - width;
        else if (label->alignment == ReportAlignment::Center)
            left = label->rect.center().x() - width / 2;
        const QRectF rect(left, label->rect.top() + top, width, label->rect.height());
        items.append({ReportItem::Kind::Text, rect, text, label->font, label->alignment, Qt::black});
    }
}

bool TQuickRep::Prepare()
{
    ReportProgress progress(ProgressCaption,
                            QCoreApplication::translate("TQuickRep", "Preparing report %1").arg(ReportTitle));
    m_pages.clear();

    // The first band of a type is used; further ones of that type are not printed.
    auto bandOf = [this](ReportBand::Type type) -> ReportBand * {
        for (const auto &band : m_bands)
            if (band->type() == type)
                return band.get();
        return nullptr;
    };
    ReportBand *title = bandOf(ReportBand::Type::Title);
    ReportBand *header = bandOf(ReportBand::Type::PageHeader);
    ReportBand *detail = bandOf(ReportBand::Type::Detail);
    ReportBand *footer = bandOf(ReportBand::Type::PageFooter);
    const double footerHeight = footer ? footer->height() : 0;
    // Bands and page height are fixed here, before the handlers run, so a handler that adds a band
    // or changes PageLayout does not affect this generation.
    const double bottom = printingArea().height() - footerHeight;

    QList<ReportPage> pages;
    ReportPage page;
    double y = 0;
    // The handler must run before placeBand copies the labels. y advances by the band's fixed
    // height, even if a label is taller.
    auto print = [&](ReportBand *band) {
        if (!band)
            return;
        if (band->BeforePrint)
            band->BeforePrint();
        placeBand(*band, y, page.items);
        y += band->height();
    };
    // The footer's handler runs when its page is complete, so it can show totals gathered from the
    // lines above.
    auto endPage = [&] {
        if (footer) {
            if (footer->BeforePrint)
                footer->BeforePrint();
            placeBand(*footer, 0, page.footer);
            page.footerHeight = footerHeight;
        }
        pages.append(std::move(page));
        page = ReportPage();
        y = 0;
    };

    if (BeforePrint)
        BeforePrint();
    print(title);
    print(header);
    // The next line is fetched before the fit is checked, so at a page break the footer's and
    // header's handlers already run with the new line's data current.
    while (OnNeedData && OnNeedData()) {
        // A detail line that does not fit above the footer starts the next page, unless the
        // page holds nothing else: a band taller than the page is printed as it is.
        if (detail && y > 0 && y + detail->height() > bottom) {
            // With bottom at 1000 and a detail of 20, a line at 980 still fits and one at 981
            // breaks. The title is not repeated.
            endPage();
            print(header);
        }
        print(detail);
        if (!progress.step())
            return false;
    }
    // The last page is closed even without any data, so an empty report still has one page.
    endPage();
    if (!progress.step())
        return false;
    // Pages are handed over only here; a cancel drops the local list and leaves m_pages empty.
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
    const double scale = device.logicalDpiY() / UnitsPerInch;
    // Taken from the device rather than PageLayout, so the footer sits at the bottom of the paper
    // actually used.
    const double areaHeight = device.height() / scale;
    for (int index = 0; index < PageCount(); ++index) {
        // Beginning the painter already opened the first page, so a new one is requested only
        // between pages.
        if (index > 0 && !device.newPage())
            throw Exception(QCoreApplication::translate("TQuickRep", "A new page could not be started."));
        DrawReportPage(painter, m_pages.at(index), scale, areaHeight);
        if (!step())
            return;
    }
}

bool TQuickRep::Print(QPrinter &printer) const
{
    ReportProgress progress(ProgressCaption,
                            QCoreApplication::translate("TQuickRep", "Printing report %1").arg(ReportTitle));
    printer.setDocName(ReportTitle);
    printer.setCopyCount(1);
    // Puts the painter's origin at the printing area's corner, from which the items are counted.
    printer.setFullPage(false);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("TQuickRep", "The printer could not be opened."));
    bool cancelled = false;
    // paintPages returns the same way when finished or stopped, so the callback records which it
    // was.
    paintPages(printer, painter, [&] {
        cancelled = !progress.step();
        return !cancelled;
    });
    if (cancelled) {
        // The job is aborted before the painter ends, since ending it would complete the job.
        printer.abort();
        painter.end();
        return false;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Exception(QCoreApplication::translate("TQuickRep", "The printer reported an error."));
    return true;
}

void TQuickRep::WritePdf(QIODevice &device, const QPageLayout &layout, const QString &creator) const
{
    QPdfWriter writer(&device);
    writer.setPageLayout(layout);
    // Gives paintPages a scale of 1200 / 96 = 12.5.
    writer.setResolution(1200);
    writer.setTitle(ReportTitle);
    writer.setCreator(creator);
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(QCoreApplication::translate("TQuickRep", "The PDF document could not be started."));
    paintPages(writer, painter, [] { return true; });
    painter.end();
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
