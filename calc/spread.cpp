#include "calc/spread.h"

#include "calc/spread_profile.h"
#include "platform/core/number_text.h"

#include <QCoreApplication>
#include <QLatin1String>


namespace {

// The term box holds a double; the formulas want whole months. Going through the shortest
// text makes 360.5, or a term beyond 32 bits, a conversion error rather than a silent cut.
int wholeMonths(double term)
{
    return StrToInt(FormatGeneral(QLocale::c(), term, GeneralDigits));
}

SpreadCentre readCentre(SpreadInputs &inputs, const SpreadProfile &profile)
{
    SpreadCentre centre;
    for (const SpreadInput input : profile.centreInputs) {
        switch (input) {
        case SpreadInput::Loan:
            centre.loan = inputs.loanValue();
            break;
        case SpreadInput::Interest:
            centre.interest = inputs.interestValue();
            break;
        case SpreadInput::Term:
            centre.months = wholeMonths(inputs.termValue());
            break;
        case SpreadInput::Payment:
            centre.payment = inputs.paymentValue();
            break;
        }
    }
    return centre;
}

// What a result cell without a number shows.
const QString Dash(QChar(0x2014));

// The caption of an increment as the chart's header prints it, in the locale's form: an amount
// in its currency form without grouping ("$1000"), a rate as a fraction of a point with the
// percent sign ("1/2%").
QString IncrementCaption(const Increment &increment, const NumberFormatter &formatter)
{
    if (increment.fraction)
        return formatter.localise(increment.fraction) + formatter.locale().percent();
    return formatter.currencyUngrouped(increment.step, AllDigits, 0);
}

// The step of the group's item; an item outside the table steps by nothing and leaves the
// text as it was.
double lookUpIncrement(SpreadInputs &inputs, SpreadTable &table, const SpreadAxis &axis,
                       const NumberFormatter &formatter)
{
    const int index = (inputs.*axis.incrementIndex)();
    if (index < 0 || index >= static_cast<int>(axis.increments.size()))
        return 0;
    const Increment &increment = axis.increments[static_cast<std::size_t>(index)];
    table.*axis.incrementText = IncrementCaption(increment, formatter);
    return increment.step;
}

void runSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale, const SpreadProfile &profile)
{
    SpreadTable &table = state.table;
    if (const auto mode = CalcModeOfItem(inputs.calculateIndex()))
        table.mode = *mode;

    // Every input is recorded, also those the mode hides; a failing read keeps the earlier ones.
    state.LastLoan = inputs.loanValue();
    state.LastInterest = inputs.interestValue();
    state.LastTerm = inputs.termValue();
    state.LastPayment = inputs.paymentValue();

    const SpreadCentre centre = readCentre(inputs, profile);

    // The locale's symbols are read once for the whole table.
    const NumberFormatter formatter(locale);
    const double rowStep = lookUpIncrement(inputs, table, profile.rows, formatter);
    const double columnStep = lookUpIncrement(inputs, table, profile.columns, formatter);

    const auto rowValue = [&](int row) { return centre.*profile.rows.centre + (row - SpreadCentreRow) * rowStep; };
    const auto columnValue = [&](int column) {
        return centre.*profile.columns.centre + (column - SpreadCentreColumn) * columnStep;
    };

    if (profile.corner)
        table.setCell(0, 0, QCoreApplication::translate("SpreadTable", profile.corner));
    for (int column = 1; column < SpreadColumns; ++column) {
        const double shown = profile.columnHeading.shownValue(columnValue(column));
        table.setCell(column, 0, QLatin1String("  ") + profile.columnHeading(formatter, shown),
                      profile.columnHeading.number(columnValue(column), shown));
    }
    for (int row = 1; row < SpreadRows; ++row) {
        const double shown = profile.rowHeading.shownValue(rowValue(row));
        table.setCell(0, row, u' ' + profile.rowHeading(formatter, shown), profile.rowHeading.number(rowValue(row), shown));
    }

    for (int column = 1; column < SpreadColumns; ++column) {
        const bool blank = !(profile.firstColumnWithoutBlank && column == 1);
        for (int row = 1; row < SpreadRows; ++row) {
            const SpreadResult result = profile.result(centre, rowValue(row), columnValue(column));
            if (result.noAnswer != NoAnswer::None) {
                table.setNoAnswer(column, row, blank ? u' ' + Dash : Dash, result.noAnswer);
                continue;
            }
            const QString text = profile.resultText(formatter, result.shown);
            table.setCell(column, row, blank ? u' ' + text : text,
                          profile.resultText.number(result.value, result.shown));
        }
    }
}

} // namespace

void PaymentSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale)
{
    runSpread(inputs, state, locale, PaymentProfile);
}

void LoanSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale)
{
    runSpread(inputs, state, locale, LoanProfile);
}

void RateSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale)
{
    runSpread(inputs, state, locale, RateProfile);
}

void TermSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale)
{
    runSpread(inputs, state, locale, TermProfile);
}

void RunSpread(CalcMode mode, SpreadInputs &inputs, CalcState &state, const QLocale &locale)
{
    switch (mode) {
    case CalcMode::Payments:
        PaymentSpread(inputs, state, locale);
        break;
    case CalcMode::LoanAmounts:
        LoanSpread(inputs, state, locale);
        break;
    case CalcMode::Rates:
        RateSpread(inputs, state, locale);
        break;
    case CalcMode::Terms:
        TermSpread(inputs, state, locale);
        break;
    }
}
