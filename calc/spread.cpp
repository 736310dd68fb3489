#include "calc/spread.h"

#include "calc/spread_profile.h"
#include "platform/number_text.h"

#include <QLatin1String>

#include <array>

namespace {

// The term box holds a double; the formulas want whole months. Going through the shortest
// text makes 360.5, or a term beyond 32 bits, a conversion error rather than a silent cut.
int wholeMonths(double term)
{
    return StrToInt(FormatGeneral(term, 15));
}

SpreadCentre readCentre(SpreadHost &host, const SpreadProfile &profile)
{
    SpreadCentre centre;
    for (const SpreadInput input : profile.centreInputs) {
        switch (input) {
        case SpreadInput::Loan:
            centre.loan = host.loanValue();
            break;
        case SpreadInput::Interest:
            centre.interest = host.interestValue();
            break;
        case SpreadInput::Term:
            centre.months = wholeMonths(host.termValue());
            break;
        case SpreadInput::Payment:
            centre.payment = host.paymentValue();
            break;
        }
    }
    return centre;
}

// The step of the group's item; an item outside the table steps by nothing and leaves the
// text as it was.
double lookUpIncrement(SpreadHost &host, const SpreadAxis &axis)
{
    const int index = (host.*axis.incrementIndex)();
    if (index < 0 || index >= static_cast<int>(axis.increments.size()))
        return 0;
    const Increment &increment = axis.increments[index];
    host.calcState().*axis.incrementText = QLatin1String(increment.text);
    return increment.step;
}

void runSpread(SpreadHost &host, const SpreadProfile &profile)
{
    CalcState &state = host.calcState();
    state.CalcMode = host.calculateIndex();

    // Every input is recorded, also those the mode hides; a failing read keeps the earlier ones.
    state.LastLoan = host.loanValue();
    state.LastInterest = host.interestValue();
    state.LastTerm = host.termValue();
    state.LastPayment = host.paymentValue();

    const SpreadCentre centre = readCentre(host, profile);

    const double rowStep = lookUpIncrement(host, profile.rows);
    const double columnStep = lookUpIncrement(host, profile.columns);

    std::array<double, SpreadRows> rowValue{};
    for (int row = 1; row < SpreadRows; ++row)
        rowValue[row] = centre.*profile.rows.centre + (row - SpreadCentreRow) * rowStep;
    std::array<double, SpreadColumns> columnValue{};
    for (int column = 1; column < SpreadColumns; ++column)
        columnValue[column] = centre.*profile.columns.centre + (column - SpreadCentreColumn) * columnStep;

    if (profile.corner)
        host.setCell(0, 0, QLatin1String(profile.corner));
    for (int column = 1; column < SpreadColumns; ++column)
        host.setCell(column, 0, QLatin1String("  ") + profile.columnHeading(columnValue[column]));
    for (int row = 1; row < SpreadRows; ++row)
        host.setCell(0, row, u' ' + profile.rowHeading(rowValue[row]));

    for (int column = 1; column < SpreadColumns; ++column) {
        const bool blank = !(profile.firstColumnWithoutBlank && column == 1);
        for (int row = 1; row < SpreadRows; ++row) {
            const QString text = profile.resultText(profile.result(centre, rowValue[row], columnValue[column]));
            host.setCell(column, row, blank ? u' ' + text : text);
        }
    }

    host.setSelection(SpreadCentreColumn, SpreadCentreRow);
    host.setColorCol(SpreadCentreColumn, Qt::yellow);
    host.setColorRow(SpreadCentreRow, Qt::yellow);
    host.AllowPrinting();
}

} // namespace

void PaymentSpread(SpreadHost &host)
{
    runSpread(host, PaymentProfile);
}

void LoanSpread(SpreadHost &host)
{
    runSpread(host, LoanProfile);
}

void RateSpread(SpreadHost &host)
{
    runSpread(host, RateProfile);
}

void TermSpread(SpreadHost &host)
{
    runSpread(host, TermProfile);
}
