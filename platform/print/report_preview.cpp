/*
 * Shows one page of a report inside a scroll area. A new report or zoom goes through
 * updatePageSize(), which resizes the inner page widget and so gives the scroll bars new ranges,
 * while a new page number only scrolls back and repaints. Sizing and painting both take the
 * sheet's place from pageRect(), so they agree. The report is held by plain pointer and read again
 * at each paint, so it must stay alive until setReport() replaces it.
 */
#include "platform/print/report_preview.h"

#include "platform/print/report.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The desk's border around the page, in pixels.
constexpr int Desk = 10;

} // namespace

class TQRPreview::PageWidget : public QWidget
{
public:
    explicit PageWidget(TQRPreview *preview)
        : QWidget(preview)
        , m_preview(preview)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect page = m_preview->pageRect();
        // The shadow is the page's rectangle moved 3 pixels right and down. It goes first so that
        // the white sheet covers all but its edge, and it fits within the 10 pixel desk.
        painter.fillRect(page.translated(3, 3), Qt::black);
        painter.fillRect(page, Qt::white);
        const TQuickRep *report = m_preview->m_report;
        const int index = m_preview->m_pageNumber - 1;
        // setReport() leaves the page number alone, so a shorter report may not reach it; the
        // sheet then stays blank.
        if (!report || index < 0 || index >= report->PageCount())
            return;
        const double scale = m_preview->m_zoom / 100.0;
        const QRectF area = report->printingArea();
        // The origin moves to the printing area's corner. At 50 percent an area starting at 48, 48
        // on the paper begins 24 pixels inside the sheet, at 34, 34 in the widget.
        painter.translate(QPointF(page.topLeft()) + area.topLeft() * scale);
        DrawReportPage(painter, report->page(index), scale, area.height());
    }

private:
    TQRPreview *m_preview;
};

TQRPreview::TQRPreview(QWidget *parent)
    : QScrollArea(parent)
    , m_page(new PageWidget(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_page);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    updatePageSize();
}

void TQRPreview::setReport(const TQuickRep *report)
{
    m_report = report;
    updatePageSize();
}

int TQRPreview::PageCount() const
{
    return m_report ? m_report->PageCount() : 0;
}

void TQRPreview::setPageNumber(int page)
{
    if (page < 1 || page > PageCount() || page == m_pageNumber)
        return;
    m_pageNumber = page;
    setHorzScrollPos(0);
    setVertScrollPos(0);
    m_page->update();
}

void TQRPreview::setZoom(int percent)
{
    // The fit methods can arrive at zero or less in a very small window, hence the lower limit.
    m_zoom = std::max(1, percent);
    updatePageSize();
}

void TQRPreview::ZoomToFit()
{
    const QSizeF paper = paperSize();
    const QSize room = viewport()->size() - QSize(2 * Desk, 2 * Desk);
    // The tighter direction decides, rounded down so the page does not outgrow the room. A room of
    // 600 by 500 for 816 by 1056 paper gives 0.735 and 0.473, so 47 percent.
    setZoom(int(std::floor(std::min(room.width() / paper.width(), room.height() / paper.height()) * 100)));
}

void TQRPreview::ZoomToWidth()
{
    // The vertical scroll bar the taller page brings takes its width from the room.
    const int room = viewport()->width() + (verticalScrollBar()->isVisible() ? 0 : -verticalScrollBar()->sizeHint().width())
                     - 2 * Desk;
    setZoom(int(std::floor(room / paperSize().width() * 100)));
}

int TQRPreview::HorzScrollPos() const
{
    return horizontalScrollBar()->value();
}

int TQRPreview::VertScrollPos() const
{
    return verticalScrollBar()->value();
}

void TQRPreview::setHorzScrollPos(int position)
{
    horizontalScrollBar()->setValue(position);
}

void TQRPreview::setVertScrollPos(int position)
{
    verticalScrollBar()->setValue(position);
}

QSizeF TQRPreview::paperSize() const
{
    // Letter until a report tells its paper.
    return m_report ? m_report->paperSize() : QSizeF(816, 1056);
}

QRect TQRPreview::pageRect() const
{
    const QSizeF paper = paperSize() * (m_zoom / 100.0);
    return QRect(Desk, Desk, int(std::lround(paper.width())), int(std::lround(paper.height())));
}

void TQRPreview::updatePageSize()
{
    const QRect page = pageRect();
    m_page->resize(page.width() + 2 * Desk, page.height() + 2 * Desk);
    // A resize to the same size repaints nothing, as when a new report has the same paper, so the
    // repaint is asked for here.
    m_page->update();
}
