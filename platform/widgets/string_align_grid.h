#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QTableWidget>

// A cell rectangle by column and row, both ends included.
struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TGridRect &, const TGridRect &) = default;
};

// A text grid of a fixed number of cells: fixed heading columns and rows drawn as buttons, every
// text centred, one selectable cell at a time, background colours of the ordinary cells per
// column and per row, and a hint shown as the grid's tooltip and status tip. Each cell's text is its item's display role.
//
// Column widths and row heights count without the grid line, which takes one more pixel per
// cell, so a grid of 8 columns of 75 fits 612 pixels with its frame.
//
// The user cannot edit, select a range, scroll or select a fixed cell. click() follows every
// left click on an ordinary cell and every move of the current cell by key; mouseMove() every
// move of the mouse over the cells.
class TStringAlignGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit TStringAlignGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);

    // New rows come empty.
    void setRowCount(int rows);

    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);

    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    // The column width in which a cell shows the text on one line, uncut.
    int ColWidthFor(const QString &text) const;
    void setDefaultColWidth(int width);
    int RowHeights(int row) const;
    void setDefaultRowHeight(int height);

    TGridRect Selection() const;
    void selectCell(int col, int row);

    // An invalid colour takes the column's or row's own colour away.
    QColor ColorCol(int col) const { return m_colColors.value(col); }
    void setColorCol(int col, const QColor &color);
    QColor ColorRow(int row) const { return m_rowColors.value(row); }
    void setColorRow(int row, const QColor &color);
    // The background of a cell: a fixed cell's button face, else the row's colour before the
    // column's, else the window's base.
    QColor cellColor(int col, int row) const;
    void setSelectedColors(const QColor &text, const QColor &background);

    bool isFixed(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

    // The tooltip takes the short form of the hint; a change under the mouse reaches the status
    // line at once, as entering the grid would.
    const QString &Hint() const { return m_hint; }
    void setHint(const QString &hint);

signals:
    void click();
    void mouseMove(const QPoint &pos);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fillItems();

    int m_fixedCols = 0;
    int m_fixedRows = 0;
    QHash<int, QColor> m_colColors;
    QHash<int, QColor> m_rowColors;
    QString m_hint;
    bool m_pressedOnCell = false;
};
