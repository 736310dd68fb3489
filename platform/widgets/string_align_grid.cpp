/*
 * Shows centred texts in a QTableWidget, with a delegate that paints the cells and a paintEvent()
 * that puts the grid lines over them. Both rely on one rule: a section is a pixel larger than its
 * cell, and that pixel belongs to the line. The grid holds heading counts and colours, which the
 * delegate asks for at each paint. A change of row or heading counts runs fillItems(), which gives
 * cells their items and flags. Mouse and key handlers keep the selection off the headings and send
 * click() after the base class has done its part.
 */
#include "platform/widgets/string_align_grid.h"

#include "platform/widgets/application.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Centres every text, paints the cell's background and gives fixed cells a raised edge; the
// current cell gets no focus rectangle, the selected cell's colours show where it is.
//
// It draws as Qt's styled item delegate does for a single-line text, but keeps each cell's
// text laid out: shaping and measuring the same texts on every paint cost most of a repaint.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(TStringAlignGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &viewOption, const QModelIndex &index) const override
    {
        // The view leaves no room for grid lines (the grid draws them itself): keep the cell off them.
        QStyleOptionViewItem option = viewOption;
        // The free pixel is at the bottom and on the trailing side, which is the left in a
        // right-to-left grid: a section of 76 by 20 leaves a cell of 75 by 19.
        option.rect = m_grid->isRightToLeft() ? option.rect.adjusted(1, 0, 0, -1) : option.rect.adjusted(0, 0, -1, -1);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!isSingleLine(text)) {
            // Several lines: the style's own layout places and elides them.
            QStyledItemDelegate::paint(painter, option, index);
        } else {
            paintLine(painter, option, index, text);
        }
        if (m_grid->isFixed(index.column(), index.row()))
            drawRaisedEdge(painter, option.rect, option.palette);
    }

protected:
    // Of the two ways through paint(), the one for several lines comes here, by way of the base
    // class. paintLine() sets centring and colours by itself, so a change to the look has to be
    // made in both.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // Goes first, as the item's own alignment and background would otherwise replace those set
        // below.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        option->state &= ~QStyle::State_HasFocus;
        option->backgroundBrush = m_grid->cellColor(index.column(), index.row());
    }

private:
    static bool isSingleLine(const QString &text)
    {
        return !text.contains(u'\n') && !text.contains(QChar::LineSeparator) && !text.contains(QChar::ParagraphSeparator);
    }

    // The pixels of qDrawShadePanel(raised, one pixel wide) in fills, which the raster engine
    // draws several times faster than lines.
    static void drawRaisedEdge(QPainter *painter, const QRect &r, const QPalette &palette)
    {
        // The fills match the panel where a logical pixel is one device pixel and the cell has
        // room for both edges; otherwise Qt draws it.
        if (r.width() < 2 || r.height() < 2 || painter->device()->devicePixelRatio() != 1) {
            qDrawShadePanel(painter, r, palette, false, 1);
            return;
        }
        const QColor light = palette.light().color();
        const QColor dark = palette.dark().color();
        // The two corners where light meets dark come out dark: in a cell of 75 by 19 the top line
        // covers x 0 to 73 and the left one y 0 to 17.
        painter->fillRect(r.x(), r.y(), r.width() - 1, 1, light);
        painter->fillRect(r.x(), r.y(), 1, r.height() - 1, light);
        painter->fillRect(r.x(), r.bottom(), r.width(), 1, dark);
        painter->fillRect(r.right(), r.y(), 1, r.height() - 1, dark);
    }

    // A text laid out for one cell size, font and direction, and where it is drawn in the cell.
    struct CellLayout
    {
        QString text;
        QFont font;
        QRect textRect;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::TextElideMode elideMode = Qt::ElideRight;
        QTextLayout layout;
        // Counted from the cell's top left corner, so a cell that moves in the viewport keeps its
        // layout.
        QPointF position;

        bool fits(const QString &t, const QFont &f, const QRect &r, Qt::LayoutDirection d, Qt::TextElideMode e) const
        {
            return text == t && textRect == r && direction == d && elideMode == e && font == f;
        }
    };

    void paintLine(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                   const QString &text) const
    {
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const bool selected = option.state & QStyle::State_Selected;
        QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;

        // Without icon or check box the text takes the whole cell, less the focus frame's margin.
        if (selected && style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &option, widget)) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        } else {
            painter->fillRect(option.rect, m_grid->cellColor(index.column(), index.row()));
            if (selected)
                painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        }
        if (text.isEmpty())
            return;

        // With a style margin of 2 this gives 3 on either side, so a cell of 75 has 69 for its
        // text. ColWidthFor() adds the same margin and has to change with this.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = QRect(QPoint(), option.rect.size()).adjusted(margin, 0, -margin, 0);
        // The reference holds until this cell is laid out anew; growth of m_cells moves the
        // pointers, not the layouts.
        const CellLayout &cell = layoutOf(index, text, option.font, textRect, option.direction, option.textElideMode);
        const QPen pen = painter->pen();
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        cell.layout.draw(painter, option.rect.topLeft() + cell.position);
        painter->setPen(pen);
    }

    // Returns the kept layout of a cell, or makes a new one when something it was made from has
    // changed. Slots count row by row: with 8 columns, column 3 of row 2 is slot 19. After a
    // change of the column count a slot may stand for another cell; fits() then decides by content
    // whether its layout still serves.
    const CellLayout &layoutOf(const QModelIndex &index, const QString &text, const QFont &font, const QRect &textRect,
                               Qt::LayoutDirection direction, Qt::TextElideMode elideMode) const
    {
        // A valid index has a row and a column of 0 or more.
        const auto slot = static_cast<std::size_t>(qsizetype(index.row()) * m_grid->columnCount() + index.column());
        if (slot >= m_cells.size())
            m_cells.resize(slot + 1);
        std::unique_ptr<CellLayout> &cell = m_cells[slot];
        if (cell && cell->fits(text, font, textRect, direction, elideMode))
            return *cell;

        cell = std::make_unique<CellLayout>();
        cell->text = text;
        cell->font = font;
        cell->textRect = textRect;
        cell->direction = direction;
        cell->elideMode = elideMode;
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(direction);
        textOption.setAlignment(QStyle::visualAlignment(direction, Qt::AlignCenter));

        // The height of the whole text centres it; a text wider than the cell ends in an ellipsis.
        QTextLayout &layout = cell->layout;
        layout.setCacheEnabled(true);
        layout.setFont(font);
        layout.setTextOption(textOption);
        layout.setText(text);
        const qreal naturalWidth = layOut(layout, textRect.width());
        const QSize size = layout.boundingRect().size().toSize();
        const QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, textRect);
        // The line spans the whole text width and centres itself across it, so just the height is
        // placed here. A text 13 high in a cell of 19 starts at y 3: 9 less 6, each half rounded
        // down.
        cell->position = QPointF(textRect.x(), placed.top());
        if (naturalWidth > textRect.width()) {
            // cell->text keeps the full text, so the next paint finds this layout instead of
            // eliding again. New text needs a new line, hence the second layOut().
            layout.setText(QFontMetrics(font).elidedText(text, elideMode, textRect.width()));
            layOut(layout, textRect.width());
        }
        return *cell;
    }

    // One line of the given width; returns the width the text needs.
    static qreal layOut(QTextLayout &layout, int width)
    {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        // Not bounded by the line's width: a text of 90 in a line of 69 gives 90, which tells
        // layoutOf() to elide it.
        const qreal natural = line.naturalTextWidth();
        layout.endLayout();
        return natural;
    }

    TStringAlignGrid *m_grid;
    mutable std::vector<std::unique_ptr<CellLayout>> m_cells;
};

} // namespace

TStringAlignGrid::TStringAlignGrid(int colCount, int rowCount, QWidget *parent)
    : QTableWidget(rowCount, colCount, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The user cannot drag the sections, and the minimum of 1 keeps Qt from widening a narrow
    // column.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new CellDelegate(this));
    // Without tracking, moves would arrive while a button is held and at no other time.
    viewport()->setMouseTracking(true);
    fillItems();
}

// Can run again and again: an item already there keeps its text and gets its flags anew. It has to
// follow a change of row or heading counts, as setCells() writes to existing items alone and the
// flags depend on isFixed().
void TStringAlignGrid::fillItems()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem *cell = item(row, col);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(row, col, cell);
            }
            // A heading stays enabled, so it is painted in the normal colours, but cannot be
            // selected.
            cell->setFlags(isFixed(col, row) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

QString TStringAlignGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringAlignGrid::setCells(int col, int row, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, col))
        cell->setText(text);
}

// Hides the base's method, which is not virtual: called through a QTableWidget pointer, new rows
// would get no items and setCells() would pass them over.
void TStringAlignGrid::setRowCount(int rows)
{
    QTableWidget::setRowCount(rows);
    fillItems();
}

void TStringAlignGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    fillItems();
}

void TStringAlignGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    fillItems();
}

int TStringAlignGrid::ColWidths(int col) const
{
    return columnWidth(col) - 1;
}

void TStringAlignGrid::setColWidths(int col, int width)
{
    // A width of 75 makes a section of 76; ColWidths() takes the pixel off again.
    setColumnWidth(col, width + 1);
}

int TStringAlignGrid::ColWidthFor(const QString &text) const
{
    // As the cells draw it: within the focus frame's margin on either side, the text's width
    // rounded up, as a fraction of a pixel short elides it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a style margin of 2, a text 40.2 wide gives 41 + 6 = 47.
    return int(std::ceil(QFontMetricsF(font(), this).horizontalAdvance(text))) + 2 * margin;
}

void TStringAlignGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width + 1);
    for (int col = 0; col < columnCount(); ++col)
        setColWidths(col, width);
}

int TStringAlignGrid::RowHeights(int row) const
{
    return rowHeight(row) - 1;
}

void TStringAlignGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + 1);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height + 1);
}

TGridRect TStringAlignGrid::Selection() const
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return {-1, -1, -1, -1};
    const QModelIndex &cell = selected.first();
    return {cell.column(), cell.row(), cell.column(), cell.row()};
}

// The command is given outright, so selectionCommand() is not asked. No click() follows, as that
// signal comes from the mouse and key handlers.
void TStringAlignGrid::selectCell(int col, int row)
{
    setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

void TStringAlignGrid::setColorCol(int col, const QColor &color)
{
    // A column without an entry yields an invalid colour, so taking away a colour that was not set
    // ends here.
    if (m_colColors.value(col) == color)
        return;
    m_colColors.insert(col, color);
    viewport()->update(columnViewportPosition(col), 0, columnWidth(col), viewport()->height());
}

void TStringAlignGrid::setColorRow(int row, const QColor &color)
{
    if (m_rowColors.value(row) == color)
        return;
    m_rowColors.insert(row, color);
    viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
}

QColor TStringAlignGrid::cellColor(int col, int row) const
{
    // Headings keep their button face; the colours mark ordinary cells only.
    if (isFixed(col, row))
        return palette().color(QPalette::Button);
    if (const QColor color = m_rowColors.value(row); color.isValid())
        return color;
    if (const QColor color = m_colColors.value(col); color.isValid())
        return color;
    return palette().color(QPalette::Base);
}

void TStringAlignGrid::setSelectedColors(const QColor &text, const QColor &background)
{
    QPalette colors = palette();
    // The inactive group too, so the selected cell keeps its colours when the window is not the
    // active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::HighlightedText, text);
        colors.setColor(group, QPalette::Highlight, background);
    }
    setPalette(colors);
}

void TStringAlignGrid::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    setToolTip(GetShortHint(hint));
    setStatusTip(hint);
    if (underMouse()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(this, &tip);
    }
}

void TStringAlignGrid::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    // The grid lines where the view would draw them, in one-pixel fills: Qt's line rasteriser
    // took a quarter of a repaint.
    if (rowCount() == 0 || columnCount() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    // The last pixel the cells reach: 8 sections of 76, not scrolled, give 607. From right to left
    // it is the full 608, which the viewport's width less this turns into the leftmost pixel.
    const int right = horizontalHeader()->length() - horizontalHeader()->offset() - (rightToLeft ? 0 : 1);
    const int bottom = verticalHeader()->length() - verticalHeader()->offset() - 1;
    QPainter painter(viewport());
    for (QRect area : event->region()) {
        area.setBottom(std::min(area.bottom(), bottom));
        if (rightToLeft)
            area.setLeft(std::max(area.left(), viewport()->width() - right));
        else
            area.setRight(std::min(area.right(), right));
        if (!area.isValid())
            continue;
        for (int row = 0; row < rowCount(); ++row) {
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            // Cut to the area, so a row outside it gives an empty rectangle and draws nothing.
            painter.fillRect(QRect(area.left(), y, area.width(), 1) & area, color);
        }
        for (int col = 0; col < columnCount(); ++col) {
            const int x = columnViewportPosition(col) + (rightToLeft ? 0 : columnWidth(col) - 1);
            painter.fillRect(QRect(x, area.top(), 1, area.height()) & area, color);
        }
    }
}

// A drag or key that reaches a heading leaves the selected cell selected.
QItemSelectionModel::SelectionFlags TStringAlignGrid::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    if (index.isValid() && isFixed(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

void TStringAlignGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Set at each press, so a press on a heading or with another button clears what an earlier one
    // left.
    m_pressedOnCell = event->button() == Qt::LeftButton && index.isValid() && !isFixed(index.column(), index.row());
    if (index.isValid() && isFixed(index.column(), index.row())) {
        // A fixed cell takes no part in the selection; the grid still takes the focus.
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TStringAlignGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableWidget::mouseMoveEvent(event);
    emit mouseMove(event->position().toPoint());
}

void TStringAlignGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    // The place of release does not matter: the press decides. exchange() clears the mark, so one
    // press gives at most one click().
    if (event->button() == Qt::LeftButton && std::exchange(m_pressedOnCell, false))
        emit click();
}

void TStringAlignGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after == before)
        return;
    // With one fixed column, Left from column 1 lands on column 0 and is taken back, without a
    // click().
    if (isFixed(after.column(), after.row())) {
        // Keys keep to the ordinary cells.
        setCurrentIndex(before);
        return;
    }
    // Sent after the move, so a receiver finds the new current cell.
    emit click();
}
