#pragma once

#include "platform/core/clock.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;

// A small banded report: bands of labels and shapes laid out in layout units of 1/96 inch,
// generated into pages that one routine draws onto any painter.

// A font by its height in layout units: the full line (ascent and descent) of Arial, the way a
// design measured on screen gives it.
struct ReportFont
{
    double height = 11;
    bool bold = false;
};

enum class ReportAlignment { Left, Right, Center };

// A text in a band. A label that sizes itself grows from its anchor: a left-aligned one to the
// right, a right-aligned one to the left from its right edge, a centred one both ways. A label of
// fixed size keeps its box unless its text would not fit, then grows in the same way just
// enough: no text is ever cut. A wrapping label keeps its width and breaks its text at blanks
// onto as many lines of its height as it takes; its band grows by the lines added, and what lies
// below the label moves down with them.
struct ReportLabel
{
    QRectF rect; // in the band
    QString text;
    ReportFont font;
    ReportAlignment alignment = ReportAlignment::Left;
    bool autoSize = true;
    // The print-date field: its text is "Printed at " and the generation's date and time.
    bool printDate = false;
    bool wordWrap = false;
};

// A label at `rect` in `font`; its text is given here or set later by the report's handlers.
ReportLabel MakeReportLabel(QRectF rect, ReportFont font, ReportAlignment alignment = ReportAlignment::Left,
                            bool autoSize = true, QString text = QString());
// A label of the width of `rect` that wraps its text.
ReportLabel MakeWrappingLabel(QRectF rect, ReportFont font, ReportAlignment alignment = ReportAlignment::Left);

// A picture drawn by its own routine into its box, given in layout units on a painter scaled to
// them, so the same routine serves the screen and the page.
using ReportDrawing = std::function<void(QPainter &painter, const QRectF &box)>;

struct ReportShape
{
    // A horizontal line is drawn thin through the middle of its box.
    enum class Kind { Rectangle, HorizontalLine };
    Kind kind = Kind::Rectangle;
    QRectF rect; // in the band
    QColor color = Qt::black;
};

class ReportBand
{
public:
    // The summary follows the last detail line, on a page of its own where it does not fit.
    enum class Type { Title, PageHeader, Detail, Summary, PageFooter };

    ReportBand(Type type, double height);

    Type type() const { return m_type; }
    double height() const { return m_height; }

    // The returned label stays at its address as long as the band lives.
    ReportLabel *addLabel(const ReportLabel &label);
    void addShape(const ReportShape &shape);
    void addDrawing(const QRectF &rect, ReportDrawing draw);

    const std::vector<std::unique_ptr<ReportLabel>> &labels() const { return m_labels; }
    const QList<ReportShape> &shapes() const { return m_shapes; }
    const QList<std::pair<QRectF, ReportDrawing>> &drawings() const { return m_drawings; }

    // Called before each printing of the band, so it can fill its labels.
    std::function<void()> BeforePrint;

private:
    Type m_type;
    double m_height;
    std::vector<std::unique_ptr<ReportLabel>> m_labels;
    QList<ReportShape> m_shapes;
    QList<std::pair<QRectF, ReportDrawing>> m_drawings;
};

// One thing placed on a generated page, in layout units from the printing area's top-left corner.
struct ReportItem
{
    enum class Kind { Text, Rectangle, HorizontalLine, Drawing };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    ReportFont font;
    ReportAlignment alignment = ReportAlignment::Left;
    QColor color = Qt::black;
    ReportDrawing draw = {};
};

struct ReportPage
{
    QList<ReportItem> items;
    // The page footer sits at the bottom of whatever printing area the page is drawn on; its
    // items count from the band's top.
    QList<ReportItem> footer;
    double footerHeight = 0;
};

// "Printed at " with the locale's short date and long time, the time left out at exactly
// midnight. The time is written without the time-zone name that Qt's long format adds.
QString ReportDateTimeText(const QLocale &locale, const QDateTime &when);

// The width of a text in layout units.
double ReportTextWidth(const QString &text, const ReportFont &font);
// The Qt font of a report font for a painter scaled to layout units on `device`.
QFont ReportPainterFont(const ReportFont &font, const QPaintDevice &device);
// A text broken at blanks into lines no wider than `width` where its words allow.
QStringList WrapReportText(const QString &text, const ReportFont &font, double width);

// Draws one page with its printing area's top-left corner at the painter's origin. `scale` is
// device units per layout unit (the device's resolution / 96 at 100 %); `areaHeight` is the
// printing area's height in layout units, for the page footer.
void DrawReportPage(QPainter &painter, const ReportPage &page, double scale, double areaHeight);

class TQuickRep
{
public:
    explicit TQuickRep(Clock clock);
    ~TQuickRep();
    TQuickRep(const TQuickRep &) = delete;
    TQuickRep &operator=(const TQuickRep &) = delete;

    // Shown after the engine's progress texts and used as the print job's name.
    QString ReportTitle;
    // The caption of the engine's progress windows, for generating and for printing.
    QString ProgressCaption;
    // The paper and the printing area the pages are generated for and previewed on.
    QPageLayout PageLayout;
    // The print-date field's locale and clock.
    QLocale Locale;
    Clock PrintClock;

    // Called once when generation begins.
    std::function<void()> BeforePrint;
    // Called before each detail line; answers whether there is one more.
    std::function<bool()> OnNeedData;
    // Shows the generated pages in place of a preview of the engine's own.
    std::function<void()> OnPreview;

    ReportBand &addBand(ReportBand::Type type, double height);

    // Generates the pages under the engine's progress window; false when it was cancelled there,
    // which leaves no pages.
    bool Prepare();
    // Prepare, then the preview request unless the generation was cancelled.
    void Preview();

    int PageCount() const { return int(m_pages.size()); }
    const ReportPage &page(int index) const { return m_pages.at(index); }
    const QList<ReportPage> &pages() const { return m_pages; }
    // Pages from elsewhere, in place of generated ones.
    void setPages(QList<ReportPage> pages) { m_pages = std::move(pages); }

    // The paper of PageLayout in layout units, and the printing area on it.
    QSizeF paperSize() const;
    QRectF printingArea() const;

    // Prints every page once on the printer, under the engine's progress window. Throws an
    // Exception when the printer cannot be opened or reports an error; false when the user
    // cancelled in the progress window.
    bool Print(QPrinter &printer) const;

    // Writes every page as a PDF document on the paper and within the margins of PageLayout,
    // which the pages were generated for. Throws an Exception when the device cannot be written.
    void WritePdf(QIODevice &device, const QString &creator) const;

private:
    void paintPages(QPagedPaintDevice &device, QPainter &painter, const std::function<bool()> &step) const;
    // Places the band's contents from the band's top and answers the height they took.
    double placeBand(const ReportBand &band, QList<ReportItem> &items) const;

    std::vector<std::unique_ptr<ReportBand>> m_bands;
    QList<ReportPage> m_pages;
};
