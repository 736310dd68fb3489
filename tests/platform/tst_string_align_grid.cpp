/*
 * Compares a grid widget's own drawing with that of Qt's item view, and checks how much it
 * repaints and what it tells accessibility clients. The drawing test builds two equal grids, gives
 * one of them a reference delegate, puts both through the same changes and compares their images.
 * The repaint test watches the viewport through an event filter. Cell calls on the grid take
 * column before row, while Qt's item, index and table calls take row before column, so the same
 * cell appears with its numbers swapped.
 */
#include "platform/widgets/string_align_grid.h"
#include "tests/support/test_main.h"

#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>
#include <qdrawutil.h>

#include <memory>

namespace {

// The grid as Qt's own item view draws it: the styled delegate with the cell's colours and
// centred text, the view's grid lines, a raised edge on the headings.
class StyledDelegate : public QStyledItemDelegate
{
public:
    // The grid is borrowed for its colours and fixed cells. It must outlive the delegate's
    // painting, which holds here because the grid is also passed as the parent.
    explicit StyledDelegate(TStringAlignGrid *colours, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_colours(colours)
    {
    }

    // The edge is drawn after the base class has painted, since the cell's background would
    // otherwise cover it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (m_colours->isFixed(index.column(), index.row()))
            qDrawShadePanel(painter, option.rect, option.palette, false, 1);
    }

protected:
    // The base paint calls this to fill in the option. The overrides follow the base call because
    // that call would set the same fields from the model.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        option->state &= ~QStyle::State_HasFocus;
        option->backgroundBrush = m_colours->cellColor(index.column(), index.row());
    }

private:
    TStringAlignGrid *m_colours;
};

// Records the region of each paint of a widget.
class PaintRecorder : public QObject
{
public:
    // Union of the regions painted since the test last reset it.
    QRegion painted;
    int paints = 0;

protected:
    // Passes on the base class's result, which is false, so the widget still receives the event
    // and paints.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

std::unique_ptr<TStringAlignGrid> makeGrid()
{
    auto grid = std::make_unique<TStringAlignGrid>(4, 5);
    grid->setFixedCols(1);
    grid->setFixedRows(1);
    grid->setDefaultColWidth(75);
    grid->setDefaultRowHeight(20);
    grid->setSelectedColors(Qt::red, Qt::yellow);
    // Allows each 75 by 20 cell one more pixel both ways, plus a small rest: 308 by 110 in all.
    grid->resize(4 * 76 + 4, 5 * 21 + 5);
    return grid;
}

} // namespace

class tst_StringAlignGrid : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheStyledDelegate_data();
    void drawsAsTheStyledDelegate();
    void repaintsOnlyWhatChanged();
    void staysAnAccessibleTable();
};

void tst_StringAlignGrid::drawsAsTheStyledDelegate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Zero keeps the grid's font; the test sets a new one only for sizes above zero.
    QTest::addColumn<int>("pointSize");

    QTest::newRow("amount") << QStringLiteral(" $786.70") << Qt::LeftToRight << 0;
    QTest::newRow("too wide: an ellipsis") << QStringLiteral(" $123,456,789,012.34") << Qt::LeftToRight << 0;
    QTest::newRow("empty") << QString() << Qt::LeftToRight << 0;
    // Right-to-left characters in a left-to-right grid, so the order of the text is tested apart
    // from the layout's direction.
    QTest::newRow("native digits") << QStringLiteral(" \u0667\u0668\u0666\u066B\u0667\u0660 \u062C.\u0645.\u200F")
                                   << Qt::LeftToRight << 0;
    QTest::newRow("two lines") << QStringLiteral("one\ntwo") << Qt::LeftToRight << 0;
    QTest::newRow("right to left") << QStringLiteral(" 8,750%") << Qt::RightToLeft << 0;
    QTest::newRow("larger font") << QStringLiteral(" $786.70") << Qt::LeftToRight << 14;
}

// Cell texts, selection, colours, headings and grid lines come out pixel for pixel as Qt's
// styled delegate and grid lines draw them, also after the texts and the font change.
void tst_StringAlignGrid::drawsAsTheStyledDelegate()
{
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, pointSize);

    auto grid = makeGrid();
    auto reference = makeGrid();
    reference->setShowGrid(true);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted.
    reference->setItemDelegate(new StyledDelegate(reference.get(), reference.get()));
    for (TStringAlignGrid *g : {grid.get(), reference.get()}) {
        g->setLayoutDirection(direction);
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 5; ++row)
                g->setCells(col, row, QStringLiteral("%1 %2").arg(col).arg(row));
        g->setColorCol(2, Qt::yellow);
        g->setColorRow(3, Qt::cyan);
        // The selected cell is also where the yellow column and the cyan row cross, so the image
        // shows which of the three wins.
        g->selectCell(2, 3);
        g->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // Laid out once for the first texts, then again where they change.
    QCOMPARE(grid->grab().toImage(), reference->grab().toImage());

    for (TStringAlignGrid *g : {grid.get(), reference.get()}) {
        // The three cells are of different kinds: the selected one, a heading in the fixed column,
        // and an ordinary one.
        g->setCells(2, 3, text);
        g->setCells(0, 2, text);
        g->setCells(1, 1, text);
        if (pointSize > 0) {
            QFont font = g->font();
            font.setPointSize(pointSize);
            g->setFont(font);
        }
    }
    QCOMPARE(grid->grab().toImage(), reference->grab().toImage());
}

void tst_StringAlignGrid::repaintsOnlyWhatChanged()
{
    auto grid = makeGrid();
    grid->setColorCol(2, Qt::yellow);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    PaintRecorder recorder;
    // An item view paints its cells on the viewport, so the filter belongs there and not on the
    // grid.
    grid->viewport()->installEventFilter(&recorder);
    // Lets paints still pending from the show go by before recording starts.
    QCoreApplication::processEvents();

    recorder.painted = QRegion();
    grid->setCells(2, 3, QStringLiteral("new"));
    QTRY_VERIFY(!recorder.painted.isEmpty());
    // item takes row 3, column 2: the cell that setCells addressed as 2, 3.
    QCOMPARE(recorder.painted, QRegion(grid->visualItemRect(grid->item(3, 2))));

    // The same text, the same colour: nothing to draw.
    recorder.paints = 0;
    grid->setCells(2, 3, QStringLiteral("new"));
    grid->setColorCol(2, Qt::yellow);
    // An invalid colour means none, and row 1 had none, so this too changes nothing.
    grid->setColorRow(1, QColor());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.paints, 0);

    // A new colour repaints its column alone.
    recorder.painted = QRegion();
    grid->setColorCol(1, Qt::cyan);
    QTRY_VERIFY(!recorder.painted.isEmpty());
    // The expected strip runs the full height of the viewport, below the last row as well.
    const QRect column(grid->columnViewportPosition(1), 0, grid->columnWidth(1), grid->viewport()->height());
    QCOMPARE(recorder.painted, QRegion(column));
}

void tst_StringAlignGrid::staysAnAccessibleTable()
{
    auto grid = makeGrid();
    grid->setCells(2, 3, QStringLiteral(" $786.70"));
    grid->show();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid.get());
    QVERIFY(table);
    QVERIFY(table->tableInterface());
    // The five rows include the heading row, which is an ordinary row of the table.
    QCOMPARE(table->tableInterface()->rowCount(), 5);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(3, 2);
    QVERIFY(cell);
    // The leading blank of the cell's text is kept in the accessible name.
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral(" $786.70"));
}

MRT_TEST_MAIN(tst_StringAlignGrid)
#include "tst_string_align_grid.moc"
