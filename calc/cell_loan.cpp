#include "calc/cell_loan.h"

#include "platform/core/number_text.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A term as whole months; beyond the int range it is simply too long for any schedule.
int WholeMonths(double term)
{
    if (!std::isfinite(term) || term > MaxScheduleMonths + 1.0)
        return MaxScheduleMonths + 1;
    if (term < 0)
        return 0;
    return int(std::ceil(term - 1e-9));
}

} // namespace

std::optional<AmortizationTerms> LoanOfCell(const CalcState &state, int column, int row)
{
    if (column < 1 || column >= SpreadColumns || row < 1 || row >= SpreadRows)
        return std::nullopt;
    const SpreadTable &table = state.table;
    const auto &rowNumber = table.number(0, row);
    const auto &columnNumber = table.number(column, 0);
    const auto &result = table.number(column, row);
    if (!rowNumber || !columnNumber || !result)
        return std::nullopt;
    const double v = rowNumber->value;
    const double w = columnNumber->value;
    const double x = result->value;

    AmortizationTerms terms;
    terms.months = WholeMonths(state.LastTerm);
    switch (table.mode) {
    case CalcMode::Payments: // rows loans, columns rates
        terms.principal = v;
        terms.annualPercent = w;
        break;
    case CalcMode::LoanAmounts: // rows payments, columns rates
        terms.payment = v;
        terms.annualPercent = w;
        terms.principal = x;
        break;
    case CalcMode::Rates: // rows loans, columns payments
        terms.principal = v;
        terms.payment = w;
        // The schedule counts the rate to the rate box's three places, as the cell shows it.
        terms.annualPercent = result->shown;
        break;
    case CalcMode::Terms: // rows loans, columns payments
        terms.principal = v;
        terms.payment = w;
        terms.annualPercent = state.LastInterest;
        terms.months = WholeMonths(x);
        break;
    }
    return terms;
}

std::optional<AmortizationTerms> LoanOfCentre(const CalcState &state)
{
    return LoanOfCell(state, SpreadCentreColumn, SpreadCentreRow);
}

QString NoAnswerText(const CalcState &state, int column, int row, const QLocale &locale)
{
    if (column < 1 || column >= SpreadColumns || row < 1 || row >= SpreadRows)
        return QString();
    const SpreadTable &table = state.table;
    const QString nothing = FormatCurrency(locale, 0, AllDigits, 0);
    switch (table.noAnswer(column, row)) {
    case NoAnswer::None:
        break;
    case NoAnswer::NoTerm:
        return QCoreApplication::translate("SpreadTable", "A term of less than one month has no payments.");
    case NoAnswer::NoLoan:
        return QCoreApplication::translate("SpreadTable", "A loan amount of %1 or less has nothing to repay.").arg(nothing);
    case NoAnswer::NoPayment:
        return QCoreApplication::translate("SpreadTable", "A monthly payment of %1 or less never pays a loan off.").arg(nothing);
    case NoAnswer::NeverRepaid: {
        // The term mode: the row's loan and the column's payment at the entered rate, told as
        // the schedule tells it, in its cents. A given payment is checked before the term, so
        // no term is needed and no schedule is made.
        const auto &loan = table.number(0, row);
        const auto &payment = table.number(column, 0);
        if (!loan || !payment)
            break;
        AmortizationTerms terms;
        terms.principal = loan->value;
        terms.payment = payment->value;
        terms.annualPercent = state.LastInterest;
        try {
            Amortize(terms);
        } catch (const EScheduleError &error) {
            return ScheduleErrorText(error, locale);
        }
        break;
    }
    }
    return QString();
}
