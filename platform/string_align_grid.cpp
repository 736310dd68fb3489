/*
 * Turns a QTableWidget into a read-only grid of centred text without headers or scroll bars, in
 * which fixed cells serve as headings. The delegate asks cellColor() for each cell's background
 * while painting. Fixed cells are kept out of the selection in several places that must agree: the
 * item flags, selectionCommand(), and the mouse and key handlers. The methods here take the column
 * before the row, while Qt's own take the row first.
 */
#include "platform/string_align_grid.h"

#include "platform/application.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <qdrawutil.h>

#include <utility>

namespace {

// Centres every text, paints the cell's background and gives fixed cells a raised edge; the
// current cell gets no focus rectangle, the selected cell's colours show where it is.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(TStringAlignGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the base class has painted, or the cell's background would cover the edge.
        if (m_grid->isFixed(index.column(), index.row()))
            qDrawShadePanel(painter, option.rect, option.palette, false, 1);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        option->state &= ~QStyle::State_HasFocus;
        // Set after the base class has filled the option, so it overrides a background brush
        // carried by the item.
        option->backgroundBrush = m_grid->cellColor(index.column(), index.row());
    }

private:
    TStringAlignGrid *m_grid;
};

} // namespace

TStringAlignGrid::TStringAlignGrid(int colCount, int rowCount, QWidget *parent)
    : QTableWidget(rowCount, colCount, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // Otherwise the style's own minimum would keep columns and rows from being made very
        // small.
        header->setMinimumSectionSize(1);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves on to the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new CellDelegate(this));
    // Without tracking, move events come only while a button is held, and mouseMove() would miss
    // plain hovering.
    viewport()->setMouseTracking(true);
    fillItems();
}

// Gives each cell an item and sets its flags anew, leaving the text of existing items alone. It
// has to run after a change to the row count or the fixed area, since setCells() writes only where
// an item exists.
void TStringAlignGrid::fillItems()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem *cell = item(row, col);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(row, col, cell);
            }
            // Fixed cells stay enabled so that their text is not drawn greyed.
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
    // A position outside the grid has no item, so the text is dropped without an error.
    if (QTableWidgetItem *cell = item(row, col))
        cell->setText(text);
}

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
    // Qt's section size includes the grid line's pixel, while widths and heights here leave it
    // out: setColWidths(2, 64) makes a section of 65, and this gives 64 again.
    return columnWidth(col) - 1;
}

void TStringAlignGrid::setColWidths(int col, int width)
{
    setColumnWidth(col, width + 1);
}

void TStringAlignGrid::setDefaultColWidth(int width)
{
    // The default serves columns added later; the loop gives the present ones the same width.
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
    // setRowHeight() is Qt's own and knows nothing of the grid line, so the pixel is added here.
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height + 1);
}

// In single selection mode the rectangle covers one cell, so both its corners are the same; all
// four values are -1 when nothing is selected.
TGridRect TStringAlignGrid::Selection() const
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return {-1, -1, -1, -1};
    const QModelIndex &cell = selected.first();
    return {cell.column(), cell.row(), cell.column(), cell.row()};
}

void TStringAlignGrid::selectCell(int col, int row)
{
    setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

void TStringAlignGrid::setColorCol(int col, const QColor &color)
{
    m_colColors.insert(col, color);
    // The colours live outside the table's model, so no model signal would trigger this repaint.
    viewport()->update();
}

void TStringAlignGrid::setColorRow(int row, const QColor &color)
{
    m_rowColors.insert(row, color);
    viewport()->update();
}

QColor TStringAlignGrid::cellColor(int col, int row) const
{
    // Headings keep their button face; the colours mark ordinary cells only.
    if (isFixed(col, row))
        return palette().color(QPalette::Button);
    // A row's colour wins over a column's: with column 3 red and row 1 green, the cell where they
    // meet is green. Setting an invalid colour lets the next choice through again.
    if (const QColor color = m_rowColors.value(row); color.isValid())
        return color;
    if (const QColor color = m_colColors.value(col); color.isValid())
        return color;
    return palette().color(QPalette::Base);
}

void TStringAlignGrid::setSelectedColors(const QColor &text, const QColor &background)
{
    QPalette colors = palette();
    // Setting both groups keeps the selected cell's colours when the window loses the focus.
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
    // Qt sends the status tip only when the mouse enters, so a hint that changes under a resting
    // mouse must be sent by hand to reach the status line.
    if (underMouse()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(this, &tip);
    }
}

QItemSelectionModel::SelectionFlags TStringAlignGrid::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    // This also covers attempts that do not begin with a press on the cell, such as a drag across
    // a heading.
    if (index.isValid() && isFixed(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

void TStringAlignGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Remembers whether the press may become a click. Each press sets it anew, so a press on a
    // fixed cell or with another button clears it.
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
    // The base class goes first, so listeners find the selection settled. The flag is cleared
    // before the signal goes out, and it is the press that counts, not where the release lands.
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
    // With row 0 fixed, Up from row 1 lands on row 0 and is taken back to row 1, and no click() is
    // sent.
    if (isFixed(after.column(), after.row())) {
        // Keys keep to the ordinary cells.
        setCurrentIndex(before);
        return;
    }
    // A key that moves to another ordinary cell counts as a click, so listeners need only one
    // signal.
    emit click();
}
