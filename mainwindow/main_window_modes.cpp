/*
 * Switches the window between its four calculations and fills the spread grid. A click on the
 * calculation group sets the mode, rearranges boxes and groups, writes a placeholder table and
 * then computes the real one. Both tables are built in m_calcState.table, and showTable copies
 * them to the grid, so the mode must be set before anything that picks headings, captions or hints
 * by it. RunSpread is given the window itself; the accessors at the end read the controls afresh
 * at each call.
 */
#include "mainwindow/main_window.h"

#include "calc/cell_loan.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/start_values.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/string_align_grid.h"
#include "platform/widgets/tab_chain.h"

#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr int EditLeft = 50;
// One top for each visible box, 25 pixels apart; the box of the calculated quantity gets no place.
constexpr std::array<int, 3> EditTops{21, 46, 71};
constexpr int GroupTop = 14;
constexpr int LeftGroupLeft = 284;
constexpr int RightGroupLeft = 451;
constexpr int PlaceholderColWidth = 75;

// The table CleanGrid writes: fixed text, not formatted from the inputs.
struct Placeholder
{
    // One less than the grid's rows, since row 0 holds the column headings; columnHeadings
    // likewise leaves out column 0.
    std::array<const char *, SpreadRows - 1> rowHeadings;
    std::array<const char *, SpreadColumns - 1> columnHeadings;
};

constexpr std::array<const char *, SpreadRows - 1> LoanHeadings{
    " $95,000", " $96,000", " $97,000", " $98,000", " $99,000", " $100,000",
    " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
constexpr std::array<const char *, SpreadColumns - 1> RateHeadings{
    "8.00%", "8.25%", "8.50%", "8.75%", "9.00%", "9.25%", "9.50%"};
constexpr std::array<const char *, SpreadColumns - 1> PaymentHeadings{
    "$650.00", "$700.00", "$750.00", "$800.00", "$850.00", "$900.00", "$950.00"};
// Payments down the side and rates across, as the loan-amount spread and its corner have them.
constexpr std::array<const char *, SpreadRows - 1> PaymentRowHeadings{
    " $550.00", " $600.00", " $650.00", " $700.00", " $750.00", " $800.00",
    " $850.00", " $900.00", " $950.00", " $1,000.00", " $1,050.00"};

// Indexed by ItemOf(mode), as GridHints is, so the entries must keep the order payments, loan
// amounts, rates, terms. The last two share their headings because both spread loans against
// payments.
constexpr std::array<Placeholder, CalcModeCount> Placeholders{{
    {LoanHeadings, RateHeadings},
    {PaymentRowHeadings, RateHeadings},
    {LoanHeadings, PaymentHeadings},
    {LoanHeadings, PaymentHeadings},
}};

// Kept untranslated here and passed through tr when shown. The leading blank is for the status
// line; the accessible description trims it.
constexpr std::array<const char *, CalcModeCount> GridHints{
    QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Payment Amounts"), QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Loan Amounts"),
    QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Interest Rates"), QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Term in Months")};

} // namespace

// Lists the boxes from top to bottom with the hidden one last, and the groups as left, right,
// hidden. AppOnException counts on this order too: it resets the first three boxes and focuses the
// first. Captions come back untranslated, and arrange translates them.
TfrmMain::Arrangement TfrmMain::arrangement(CalcMode mode) const
{
    switch (mode) {
    case CalcMode::Payments:
        return {{edtLoan, edtTerm, edtInterest, edtPayment}, {QT_TR_NOOP("Loan"), QT_TR_NOOP("Months"), QT_TR_NOOP("Rate")},
                {rgLoan, rgInterest, rgPayments}, QT_TR_NOOP("Increment Loan Amounts By"), QT_TR_NOOP("Increment Interest Rates By")};
    case CalcMode::LoanAmounts:
        return {{edtPayment, edtTerm, edtInterest, edtLoan}, {QT_TR_NOOP("PMT"), QT_TR_NOOP("Months"), QT_TR_NOOP("Rate")},
                {rgPayments, rgInterest, rgLoan}, QT_TR_NOOP("Increment Payments By"), QT_TR_NOOP("Increment Interest Rates By")};
    case CalcMode::Rates:
        return {{edtLoan, edtTerm, edtPayment, edtInterest}, {QT_TR_NOOP("Loan"), QT_TR_NOOP("Months"), QT_TR_NOOP("PMT")},
                {rgLoan, rgPayments, rgInterest}, QT_TR_NOOP("Increment Loan Amounts By"), QT_TR_NOOP("Increment Payments By")};
    case CalcMode::Terms:
        return {{edtLoan, edtInterest, edtPayment, edtTerm}, {QT_TR_NOOP("Loan"), QT_TR_NOOP("Rate"), QT_TR_NOOP("PMT")},
                {rgLoan, rgPayments, rgInterest}, QT_TR_NOOP("Increment Loan Amounts By"), QT_TR_NOOP("Increment Payments By")};
    }
    // A new mode needs its own case above, as reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

void TfrmMain::rgCalculateClick()
{
    // An item that stands for no mode leaves mode and layout alone, but the table is still rebuilt
    // below.
    if (const auto mode = CalcModeOfItem(rgCalculate->ItemIndex())) {
        m_calcState.table.mode = *mode;
        arrange(arrangement(*mode));
        // The status line names the new mode at once, not only after the mouse moves.
        showGridHint();
    }
    // Comes before the calculation so that a refused term, which makes ChooseMirelton return
    // early, leaves placeholders on the grid and not the numbers of the previous mode.
    CleanGrid();
    ChooseMirelton();
}

void TfrmMain::arrange(const Arrangement &arrangement)
{
    const auto &[top, middle, bottom, hidden] = arrangement.edits;
    hidden->hide();
    lbl1->setText(tr(arrangement.captions[0]));
    lbl2->setText(tr(arrangement.captions[1]));
    lbl3->setText(tr(arrangement.captions[2]));
    // Runs over the three tops, so the fourth, hidden box is neither moved nor shown.
    for (std::size_t i = 0; i < EditTops.size(); ++i) {
        arrangement.edits[i]->move(EditLeft, EditTops[i]);
        arrangement.edits[i]->show();
    }
    // The hidden box can stay in the chain because Qt passes over hidden widgets when tabbing.
    ChainTabOrder({top, middle, bottom, hidden, rgInterest->Buttons().first()});

    const auto &[left, right, hiddenGroup] = arrangement.groups;
    left->move(LeftGroupLeft, GroupTop);
    left->show();
    right->move(RightGroupLeft, GroupTop);
    right->show();
    hiddenGroup->hide();
    lblLeft->setText(tr(arrangement.leftCaption));
    // The label is placed by hand, so without this a longer caption would be cut off at the old
    // width.
    lblLeft->adjustSize();
    lblRight->setText(tr(arrangement.rightCaption));
    lblRight->adjustSize();

    top->setFocus();
}

void TfrmMain::ChooseMirelton()
{
    // A term its box refused never reaches the table: the box keeps the focus and its message,
    // and the table stays that of the last accepted inputs.
    if (termRefused())
        return;
    // The grid shows what the spread wrote, also when it stops at a failure.
    const auto show = qScopeGuard([this] { showTable(); });
    // If this throws, the two lines below are skipped but the guard still shows the table;
    // AppOnException then disables printing.
    RunSpread(m_calcState.table.mode, *this, m_calcState, m_locale);
    markCentre();
    AllowPrinting();
}

bool TfrmMain::termRefused() const
{
    // Here the term is the result and its box is hidden, so its content must not block the
    // calculation.
    if (m_calcState.table.mode == CalcMode::Terms)
        return false;
    try {
        const double months = edtTerm->Value();
        // Both limits are accepted. Written as a negation so that a NaN, which fails every
        // comparison, counts as refused.
        return !(months >= MinTermMonths && months <= MaxTermMonths);
    } catch (const EConvertError &) {
        // Text that is no number is a refusal like any other, not an error to report from here.
        return true;
    }
}

void TfrmMain::showTable()
{
    // The headings' column grows just enough for the corner's caption in the language shown; the
    // last column gives up that room, so the grid still shows every column whole.
    const int headings = std::max(PlaceholderColWidth, grdLS->ColWidthFor(m_calcState.table.cell(0, 0)));
    grdLS->setColWidths(0, headings);
    // The two widths add up to 150: a caption needing 90 leaves the last column 2 * 75 - 90 = 60,
    // and one that fits in 75 leaves both at 75.
    grdLS->setColWidths(SpreadColumns - 1, 2 * PlaceholderColWidth - headings);
    for (int col = 0; col < SpreadColumns; ++col) {
        for (int row = 0; row < SpreadRows; ++row)
            grdLS->setCells(col, row, m_calcState.table.cell(col, row));
    }
    offerCentreSchedule();
}

void TfrmMain::markCentre()
{
    grdLS->selectCell(SpreadCentreColumn, SpreadCentreRow);
    grdLS->setColorCol(SpreadCentreColumn, Qt::yellow);
    grdLS->setColorRow(SpreadCentreRow, Qt::yellow);
}

void TfrmMain::CleanGrid()
{
    grdLS->setRowCount(SpreadRows);
    SpreadTable &table = m_calcState.table;
    // Only heading cells are written after this, so no result of an earlier calculation stays
    // beside the new headings.
    table.clearCells();
    markCentre();

    const Placeholder &placeholder = Placeholders[ItemOf(table.mode)];
    for (int col = 0; col < SpreadColumns; ++col)
        grdLS->setColWidths(col, PlaceholderColWidth);
    // Looked up in the SpreadTable context, not the window's own, and written before showTable,
    // which measures this cell to size the first column.
    table.setCell(0, 0, QCoreApplication::translate("SpreadTable", CornerCaptions[ItemOf(table.mode)]));
    int row = 1;
    for (const char *heading : placeholder.rowHeadings)
        table.setCell(0, row++, QLatin1String(heading));
    int col = 1;
    for (const char *heading : placeholder.columnHeadings)
        table.setCell(col++, 0, QLatin1String(heading));
    showTable();
}

void TfrmMain::grdLSMouseMove(const QPoint &pos)
{
    // Over a cell without a number the hint says why it has none.
    const QModelIndex cell = grdLS->indexAt(pos);
    // Outside the cells the index is invalid; the empty text then brings back the general hint for
    // the mode.
    const QString why = cell.isValid() ? NoAnswerText(m_calcState, cell.column(), cell.row(), m_locale) : QString();
    if (why.isEmpty())
        showGridHint();
    else
        grdLS->setHint(u' ' + why);
}

void TfrmMain::showGridHint()
{
    grdLS->setHint(tr(GridHints[ItemOf(m_calcState.table.mode)]));
}

int TfrmMain::calculateIndex() const
{
    return rgCalculate->ItemIndex();
}

// The cast brings the box's own value type to double, as paymentValue does for the payment.
double TfrmMain::loanValue()
{
    return static_cast<double>(edtLoan->Value());
}

double TfrmMain::interestValue()
{
    return edtInterest->Value();
}

// Reading the box can throw EConvertError, which is why ChooseMirelton asks termRefused before it
// starts the spread.
double TfrmMain::termValue()
{
    return edtTerm->Value();
}

double TfrmMain::paymentValue()
{
    return static_cast<double>(edtPayment->Value());
}

int TfrmMain::loanIncrementIndex() const
{
    return rgLoan->ItemIndex();
}

// A hidden group keeps its chosen item, so this gives an index also in the modes that do not show
// the rate increments.
int TfrmMain::rateIncrementIndex() const
{
    return rgInterest->ItemIndex();
}

int TfrmMain::paymentIncrementIndex() const
{
    return rgPayments->ItemIndex();
}

