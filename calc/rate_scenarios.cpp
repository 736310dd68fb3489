#include "calc/rate_scenarios.h"

#include <cmath>

AmortizationTerms FixedThenVariable(AmortizationTerms terms, int years, double fixedPercent, double thenPercent)
{
    terms.annualPercent = fixedPercent;
    terms.rateChanges = {RateChange(2, thenPercent, LoanStart(terms).addYears(years))};
    return terms;
}

AmortizationTerms RisingRates(AmortizationTerms terms, double points, int everyYears, double capPercent)
{
    terms.rateChanges.clear();
    const AmortizationSchedule plain = Amortize(WithoutExtras(terms));
    // A change dated on or after the last payment but one would begin after the payoff.
    const QDate lastDay = plain.months() > 1 ? plain.rows[std::size_t(plain.months() - 2)].date : QDate();
    const QDate start = LoanStart(terms);
    // Counted in thousandths of a percent, as the rate box holds rates, so that steps add exactly.
    const long long step = std::llround(points * 1000);
    const long long cap = std::llround(capPercent * 1000);
    long long rate = std::llround(terms.annualPercent * 1000);
    if (step <= 0 || everyYears < 1)
        return terms;
    for (int years = everyYears; rate < cap; years += everyYears) {
        const QDate date = start.addYears(years);
        if (!lastDay.isValid() || date > lastDay)
            break;
        rate = std::min(rate + step, cap);
        terms.rateChanges.push_back(RateChange(2, double(rate) / 1000, date));
    }
    return terms;
}
