#pragma once

#include <QScrollArea>

class TQuickRep;

// The report's preview control: the current page of a generated report at a zoom in percent,
// on a grey desk, scrolled by both scroll bars (the page follows a dragged thumb). The page is
// drawn by the report's own routine at the screen's resolution, so it stays crisp at any zoom
// and pixel ratio.
class TQRPreview : public QScrollArea
{
    Q_OBJECT

public:
    explicit TQRPreview(QWidget *parent = nullptr);

    void setReport(const TQuickRep *report);
    int PageCount() const;

    int PageNumber() const { return m_pageNumber; }
    // Numbers below 1 or above the page count are ignored; a change scrolls back to the top left.
    void setPageNumber(int page);

    int Zoom() const { return m_zoom; }
    void setZoom(int percent);
    // The whole page in the window, and the page's width across the window.
    void ZoomToFit();
    void ZoomToWidth();

    int HorzScrollPos() const;
    int VertScrollPos() const;
    // Kept within the scroll bars' ranges.
    void setHorzScrollPos(int position);
    void setVertScrollPos(int position);

    // The page's rectangle in the page widget, in pixels at the current zoom.
    QRect pageRect() const;

private:
    class PageWidget;

    void updatePageSize();
    QSizeF paperSize() const;

    const TQuickRep *m_report = nullptr;
    PageWidget *m_page;
    int m_pageNumber = 1;
    int m_zoom = 100;
};
