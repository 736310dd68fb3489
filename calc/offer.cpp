#include "calc/offer.h"

#include "calc/rate_scenarios.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The fees' whole cents, those added to the loan and those that are finance charges.
struct FeeSums
{
    Cents financed = 0;
    Cents paid = 0;
    Cents financeCharges = 0;
};

// A fee can count twice here: one that is both financed and a finance charge raises the note and
// is taken off again in the amount financed.
FeeSums SumFees(const std::vector<OfferFee> &fees)
{
    FeeSums sums;
    for (const OfferFee &fee : fees) {
        const Cents cents = ToCents(fee.amount);
        (fee.financed ? sums.financed : sums.paid) += cents;
        if (fee.financeCharge)
            sums.financeCharges += cents;
    }
    return sums;
}

// The largest points a lender charges are a few percent; beyond the loan itself they are a typing slip.
constexpr double MaxPointsPercent = 100;
constexpr double MaxFee = 1e9;

QString Problem(const Offer &offer)
{
    if (!std::isfinite(offer.pointsPercent) || offer.pointsPercent < 0 || offer.pointsPercent > MaxPointsPercent)
        return QCoreApplication::translate("Offer", "The points must be from 0 to 100 % of the loan.");
    for (const OfferFee &fee : offer.fees) {
        if (fee.amount < 0)
            return QCoreApplication::translate("Offer", "A fee cannot be negative.");
        if (!std::isfinite(fee.amount) || fee.amount > MaxFee)
            return QCoreApplication::translate("Offer", "A fee is too large for a loan.");
    }
    if (!offer.loanDate.isValid() || !offer.firstDate.isValid())
        return QCoreApplication::translate("Offer", "The offer needs the loan's date and the first payment's date.");
    if (offer.firstDate < offer.loanDate)
        return QCoreApplication::translate("Offer", "The first payment cannot come before the loan's date.");
    // Years that reach the term's end leave no payment at the rate after them; a rate fixed for
    // the whole term is a fixed offer, of 0 years.
    if (offer.fixedYears < 0 || (offer.variable() && offer.fixedYears * 12 >= offer.months))
        return QCoreApplication::translate("Offer", "The years at the fixed rate must end before the term does.");
    return QString();
}

} // namespace

// A month past the end gives the last month's cost, since nothing changes after the payoff; this
// lets loans of different length be compared.
Cents OfferFigures::costAt(int months) const
{
    if (costByMonth.empty())
        return 0;
    return costByMonth[std::size_t(std::clamp(months, 0, int(costByMonth.size()) - 1))];
}

OfferFigures FiguresOf(const Offer &offer, const QLocale &locale)
{
    OfferFigures figures;
    figures.problem = Problem(offer);
    if (!figures.sound())
        return figures;

    const FeeSums fees = SumFees(offer.fees);
    const Cents loan = ToCents(offer.loanAmount);
    figures.noteAmount = loan + fees.financed;
    figures.points = Cents(std::llround(double(loan) * offer.pointsPercent / 100));
    figures.paidAtClosing = figures.points + fees.paid;
    figures.amountFinanced = figures.noteAmount - figures.points - fees.financeCharges;

    AmortizationTerms terms;
    terms.principal = double(figures.noteAmount) / 100;
    terms.annualPercent = offer.annualPercent;
    terms.months = offer.months;
    terms.firstDate = offer.firstDate;
    terms.loanDate = offer.loanDate;
    terms.frequency = offer.frequency;
    terms.compounding = offer.compounding;
    if (offer.variable())
        terms = FixedThenVariable(terms, offer.fixedYears, offer.annualPercent, offer.thenPercent);
    try {
        figures.schedule = Amortize(terms);
    } catch (const EScheduleError &error) {
        figures.problem = ScheduleErrorText(error, locale);
        return figures;
    }
    const AmortizationSchedule &schedule = figures.schedule;
    figures.payment = schedule.levelPayment;
    // A recast leaves the schedule with the payment after the change; the one before it is that
    // of the payments in the fixed years.
    const auto change = std::find_if(schedule.rows.begin(), schedule.rows.end(),
                                     [](const AmortizationRow &row) { return row.rateChanged; });
    if (change != schedule.rows.end()) {
        figures.payment = std::prev(change)->payment;
        figures.paymentAfter = schedule.levelPayment;
        figures.changePayment = change->number;
    }
    figures.totalOfPayments = schedule.totalPaid;
    figures.totalInterest = schedule.totalInterest;
    figures.financeCharge = figures.totalOfPayments - figures.amountFinanced;
    try {
        figures.apr = ScheduleAnnualPercentageRate(figures.amountFinanced, schedule, offer.loanDate);
    } catch (const EAprError &error) {
        figures.aprProblem = error.message();
    }
    try {
        figures.aprc = ScheduleAnnualPercentageRateOfCharge(figures.amountFinanced, schedule, offer.loanDate);
    } catch (const EAprcError &error) {
        figures.aprcProblem = error.message();
    }

    // Month by month from the loan's date until the month of the payoff.
    int year, month, day;
    offer.loanDate.getDate(&year, &month, &day);
    const QDate payoff = schedule.payoffDate();
    int lastMonth = (payoff.year() - year) * 12 + payoff.month() - month;
    while (MonthsLater(year, month, day, lastMonth) < payoff)
        ++lastMonth;
    figures.costByMonth.reserve(std::size_t(lastMonth) + 1);
    std::size_t next = 0;
    Cents paid = figures.paidAtClosing;
    Cents balance = figures.noteAmount;
    // Before the first payment the balance owing grows by the interest run since the loan's
    // date, as the schedule charges it: a deferred start is no cheaper for its wait.
    const UnitPeriod unit = UnitPeriodOf(offer.frequency);
    const long double rate = schedule.rate.value();
    auto owedBeforeFirst = [&](QDate until) {
        const PeriodTime time = PeriodsBetween(offer.loanDate, until, unit, until.day());
        const long double grown = (1 + time.fraction * rate) * std::pow(1 + rate, static_cast<long double>(time.periods));
        return Cents(std::llround(static_cast<long double>(figures.noteAmount) * grown));
    };
    for (int m = 0; m <= lastMonth; ++m) {
        const QDate until = MonthsLater(year, month, day, m);
        for (; next < schedule.rows.size() && schedule.rows[next].date <= until; ++next) {
            paid += schedule.rows[next].payment + schedule.rows[next].extra;
            balance = schedule.rows[next].balance;
        }
        figures.costByMonth.push_back(paid + (next == 0 ? owedBeforeFirst(until) : balance));
        if (figures.changePayment > 0 && figures.changeMonth == 0 && int(next) >= figures.changePayment)
            figures.changeMonth = m;
    }
    return figures;
}

std::vector<std::size_t> CheapestAt(const std::vector<OfferFigures> &figures, int months)
{
    std::optional<Cents> least;
    for (const OfferFigures &offer : figures)
        if (offer.sound() && (!least || offer.costAt(months) < *least))
            least = offer.costAt(months);
    std::vector<std::size_t> cheapest;
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (figures[i].sound() && figures[i].costAt(months) == least)
            cheapest.push_back(i);
    return cheapest;
}

BreakEven BreakEvenOf(const std::vector<OfferFigures> &figures, std::size_t a, std::size_t b)
{
    const OfferFigures &first = figures[a];
    const OfferFigures &second = figures[b];
    const int end = int(std::max(first.costByMonth.size(), second.costByMonth.size())) - 1;
    // The dearer is the one that costs more in the first month the two differ.
    int differ = 0;
    while (differ <= end && first.costAt(differ) == second.costAt(differ))
        ++differ;
    if (differ > end)
        return BreakEven{a, b, std::nullopt, true};
    const bool firstDearer = first.costAt(differ) > second.costAt(differ);
    BreakEven breakEven{firstDearer ? a : b, firstDearer ? b : a, std::nullopt, false};
    const OfferFigures &dearer = figures[breakEven.dearer];
    const OfferFigures &other = figures[breakEven.other];
    int lastNotCheaper = end;
    while (lastNotCheaper >= 0 && dearer.costAt(lastNotCheaper) < other.costAt(lastNotCheaper))
        --lastNotCheaper;
    if (lastNotCheaper < end)
        breakEven.month = lastNotCheaper + 1;
    return breakEven;
}
