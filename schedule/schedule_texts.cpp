/*
 * Turns a loan's terms and its finished schedules into translated sentences, one function for a
 * line of the report or the window. The functions keep no state: amounts go through MoneyText,
 * dates through ShortDateText, and the caller's locale decides their form. No payments are worked
 * out here; beyond the schedules' own figures only the APR, the APRC, the effective rate and the
 * comparison of two schedules are asked of the calculating code. A function with nothing to report
 * returns an empty text, by which the window hides several of its labels.
 */
#include "schedule/schedule_texts.h"

#include "calc/apr.h"
#include "calc/aprc.h"
#include "calc/loan_choices.h"
#include "calc/money_text.h"
#include "calc/schedule_totals.h"
#include "platform/core/date_text.h"
#include "platform/core/number_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// The texts are the printed schedule's, and the window shows them too: one context in the
// translations for both.
class TQRSchedule
{
    // Gives the class a static tr() without making it a QObject. The context name has to match the
    // one in the QT_TRANSLATE_NOOP texts of TotalsText, or their translations are not found.
    Q_DECLARE_TR_FUNCTIONS(TQRSchedule)
};

// A schedule's rate has three decimals at most.
QString Percent(const QLocale &locale, double percent)
{
    return FormatPercentTrimmed(locale, percent, 3);
}

QString Months(int months)
{
    // The count is passed as tr()'s third argument, which both fills %Ln and picks the plural form
    // in the translation.
    return TQRSchedule::tr("%Ln month(s)", nullptr, months);
}

// Months for monthly payments, payments for the others; after "after" some languages take
// another case.
QString Payments(int payments, PaymentFrequency frequency, bool after = false)
{
    // The "after" given to tr() is not shown: it makes a second entry in the translations, so the
    // same English words can be put in another case there.
    if (frequency == PaymentFrequency::Monthly)
        return after ? TQRSchedule::tr("%Ln month(s)", "after", payments) : Months(payments);
    return after ? TQRSchedule::tr("%Ln payment(s)", "after", payments) : TQRSchedule::tr("%Ln payment(s)", nullptr, payments);
}

// "3 years, 2 months and 5 days".
QString SpanText(const DateSpan &span)
{
    // Parts that are zero are left out, so a span of 2 months and 0 days reads "2 months".
    QStringList parts;
    if (span.years)
        parts << TQRSchedule::tr("%Ln year(s)", nullptr, span.years);
    if (span.months)
        parts << TQRSchedule::tr("%Ln month(s)", nullptr, span.months);
    if (span.days)
        parts << TQRSchedule::tr("%Ln day(s)", nullptr, span.days);
    // An empty span gives an empty text and a single part stands alone. Below this point there are
    // at least two parts, which takeLast() relies on.
    if (parts.size() < 2)
        return parts.join(QString());
    // The last part is taken off the list before the rest is joined: "3 years", "2 months" and "5
    // days" become "3 years, 2 months" and then "and 5 days".
    const QString last = parts.takeLast();
    return TQRSchedule::tr("%1 and %2", "the last two parts of a span of time").arg(parts.join(QStringLiteral(", ")), last);
}

// A rate derived from the note rate, to the decimals its three give it: a periodic rate of n
// payments a year tells note rates 0.001 apart at 3 + log10(n) decimals, rounded up.
QString FinePercent(const QLocale &locale, long double percent, int paymentsPerYear = 1)
{
    // With 12 payments a year log10 is about 1.08, rounded up to 2, so the rate gets 5 decimals;
    // with the default of 1 it is 0 and 3 decimals remain. The count must be at least 1, as the
    // logarithm of 0 has no finite value.
    const int decimals = 3 + int(std::ceil(std::log10(double(paymentsPerYear))));
    return FormatPercentTrimmed(locale, double(percent), decimals);
}

} // namespace

QString LoanSummaryText(const AmortizationTerms &terms, const AmortizationSchedule &plain, const QLocale &locale)
{
    // Each rate under the name of its law; the one the region's lenders quote comes first.
    const std::optional<double> apr = ScheduleApr(terms, plain);
    // Both rates come from the schedule without extras and are optional: where one cannot be
    // given, its text reads "none" instead of a number.
    const std::optional<double> aprc = ScheduleAprc(terms, plain);
    const QString aprText = TQRSchedule::tr("APR: %1").arg(apr ? AprText(*apr, locale) : TQRSchedule::tr("none"));
    const QString aprcText = TQRSchedule::tr("APRC: %1").arg(aprc ? AprcText(*aprc, locale) : TQRSchedule::tr("none"));
    // Only the order changes with the locale; both rates are shown in either case.
    const QString rates = AprcLeads(locale) ? aprcText + QStringLiteral("    ") + aprText
                                            : aprText + QStringLiteral("    ") + aprcText;
    // A monthly payment stands as a bare amount. For the other frequencies the phrase of how often
    // it falls due follows, since the amount alone would be taken for a monthly one.
    const QString payment = terms.frequency == PaymentFrequency::Monthly
                                ? MoneyText(locale, plain.startingPayment)
                                : TQRSchedule::tr("%1 %2", "a payment and how often it falls due")
                                      .arg(MoneyText(locale, plain.startingPayment), FrequencyPhrase(terms.frequency));
    QStringList parts{TQRSchedule::tr("Loan Amount: %1    Interest Rate: %2    %3    Term: %4    Payment: %5")
                          .arg(MoneyText(locale, ToCents(terms.principal)), Percent(locale, terms.annualPercent), rates,
                               Months(terms.months), payment)};
    // Shown only where the payment is worked out over longer than the term, such as 300 months
    // against a term of 60. An amortization of 0, meaning the term itself, fails this test too.
    if (terms.amortizationMonths > terms.months)
        parts << TQRSchedule::tr("Amortization: %1").arg(Months(terms.amortizationMonths));
    if (terms.interestOnlyMonths > 0)
        parts << TQRSchedule::tr("Interest only: %1").arg(Months(terms.interestOnlyMonths));
    return parts.join(QStringLiteral("    "));
}

QString TotalsText(const AmortizationSchedule &schedule, const QLocale &locale)
{
    QString text = TQRSchedule::tr("Total of payments: %1    Total interest: %2")
                       .arg(MoneyText(locale, schedule.totalPaid), MoneyText(locale, schedule.totalInterest));
    // Without a balloon the two totals are the whole line, and the last payment's difference is
    // not mentioned.
    if (schedule.balloon <= 0)
        return text;
    const QString balloon = MoneyText(locale, schedule.balloon);
    // The balloon stays as entered; what the payment's rounding leaves falls on the last payment.
    const Cents difference = schedule.lastPaymentDifference;
    // With no difference to explain, only the balloon is named, either as a payment of its own at
    // the end of the term or as part of the last payment.
    if (difference == 0)
        return text + QStringLiteral("    ")
               + (schedule.balloonOwnPayment ? TQRSchedule::tr("Balloon at the end of the term: %1")
                                             : TQRSchedule::tr("Balloon with the last payment: %1"))
                     .arg(balloon);
    // The amount is read from the last row, so a schedule that gets this far must have rows.
    const QString last = MoneyText(locale, schedule.rows.back().payment);
    // The sign is carried by the words "more" and "less" in the note, so the amount itself is
    // always printed as positive: a difference of -35 cents reads as 0.35 less.
    const QString by = MoneyText(locale, difference > 0 ? difference : -difference);
    // Four whole sentences rather than pieces put together, so that a translation can order the
    // words freely. QT_TRANSLATE_NOOP only marks them for the translators; the chosen one is
    // translated by tr(note) below, which could not be collected from a variable.
    const char *note = schedule.balloonOwnPayment
                           ? (difference > 0 ? QT_TRANSLATE_NOOP("TQRSchedule", "Balloon at the end of the term: %1 "
                                                                                "(the last payment of %2 is %3 more than the balloon)")
                                             : QT_TRANSLATE_NOOP("TQRSchedule", "Balloon at the end of the term: %1 "
                                                                                "(the last payment of %2 is %3 less than the balloon)"))
                           : (difference > 0 ? QT_TRANSLATE_NOOP("TQRSchedule", "Balloon with the last payment: %1 (the last "
                                                                                "payment of %2 is %3 more than the level payment "
                                                                                "and the balloon)")
                                             : QT_TRANSLATE_NOOP("TQRSchedule", "Balloon with the last payment: %1 (the last "
                                                                                "payment of %2 is %3 less than the level payment "
                                                                                "and the balloon)"));
    return text + QStringLiteral("    ") + TQRSchedule::tr(note).arg(balloon, last, by);
}

QString CapitalisedText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    // Interest is added to the loan only in some schedules; otherwise the empty text makes the
    // window hide the line.
    if (schedule.capitalisedInterest == 0)
        return QString();
    return TQRSchedule::tr("The interest from %1 to %2, before the first payment, is added to the loan: %3")
        .arg(ShortDateText(locale, terms.loanDate), ShortDateText(locale, schedule.capitalisedUntil),
             MoneyText(locale, schedule.capitalisedInterest));
}

QString DatesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    // The count comes from the schedule as given, so with extras it is the shortened one. The
    // final true asks for the wording that follows "after".
    return TQRSchedule::tr("First payment: %1    Paid off: %2, after %3")
        .arg(ShortDateText(locale, terms.firstDate), ShortDateText(locale, schedule.payoffDate()),
             Payments(schedule.months(), schedule.frequency, true));
}

QString RateText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    // The periodic rate is held as a fraction and multiplied by 100 here. It gets more decimals
    // the more payments there are in a year, while the effective annual rate keeps FinePercent's
    // default of three.
    return TQRSchedule::tr("Periodic rate: %1 %2    Effective annual rate: %3    Compounding: %4")
        .arg(FinePercent(locale, schedule.rate.value() * 100, PaymentsPerYear(terms.frequency)), FrequencyPhrase(terms.frequency),
             FinePercent(locale, EffectiveAnnualPercent(terms.annualPercent, terms.compounding, terms.frequency)),
             CompoundingName(terms.compounding));
}

QString RateChangesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    const bool monthly = terms.frequency == PaymentFrequency::Monthly;
    QStringList changes;
    // The changes are read from the rows and not from the terms, so a change planned for after the
    // payoff does not appear, and the payment shown is the one made in that row.
    for (const AmortizationRow &row : schedule.rows) {
        if (!row.rateChanged)
            continue;
        // The rate is kept in whole thousandths of a percent, so 7500 gives 7.5.
        const QString rate = Percent(locale, double(row.rateThousandths) / 1000);
        changes << (monthly ? TQRSchedule::tr("%1 from month %2, %3") : TQRSchedule::tr("%1 from payment %2, %3"))
                       .arg(rate, locale.toString(row.number), MoneyText(locale, row.payment));
    }
    if (changes.isEmpty())
        return QString();
    // The wording follows the rule chosen for the loan: anything other than KeepPayment is
    // described as a recalculated payment.
    return (terms.rateChangeRule == RateChangeRule::KeepPayment
                ? TQRSchedule::tr("Rate changes, the payment kept at each: %1")
                : TQRSchedule::tr("Rate changes, the payment recalculated at each: %1"))
        .arg(changes.join(QStringLiteral("; ")));
}

QString PaymentNoteText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    // Accelerated payments are told first, as they are a share of the monthly payment; the others
    // that are not monthly are worked out on their own and described at the end.
    if (IsAccelerated(terms.frequency)) {
        QString text = TQRSchedule::tr("%1 the monthly payment of %2 %3")
                           .arg(terms.frequency == PaymentFrequency::AcceleratedBiweekly ? TQRSchedule::tr("Half")
                                                                                           : TQRSchedule::tr("A quarter of"),
                                MoneyText(locale, schedule.monthlyPayment), FrequencyPhrase(terms.frequency));
        // How much sooner it ends the comparison with monthly payments says.
        if (schedule.months() < schedule.termPayments)
            text += TQRSchedule::tr(": paid off after %1 of the term's %2 payments")
                        .arg(locale.toString(schedule.months()), locale.toString(schedule.termPayments));
        // The full stop is added last because the part about an early payoff may or may not have
        // been put before it.
        return text + u'.';
    }
    if (terms.frequency == PaymentFrequency::Monthly)
        return QString();
    // The numbers show the share that the payment is not: with 26 payments a year it reads "not
    // 12/26 of the monthly one".
    return TQRSchedule::tr("The level payment of %1 at this rate: the true payment %2, not %3/%4 of the monthly one.")
        .arg(Payments(schedule.termPayments, terms.frequency), FrequencyPhrase(terms.frequency),
             locale.toString(12), locale.toString(PaymentsPerYear(terms.frequency)));
}

QString ComparisonText(const AmortizationSchedule &schedule, const AmortizationSchedule &monthly, const QLocale &locale)
{
    // An empty monthly schedule is how the window says that there is nothing to compare with,
    // either because the loan is paid monthly already or because it has no sound monthly schedule.
    if (monthly.rows.empty())
        return QString();
    const ScheduleComparison comparison = CompareSchedules(schedule, monthly);
    // Interest saved can be negative, and the sign is then turned into the words "more interest".
    const QString interest = comparison.interestSaved >= 0
                                 ? TQRSchedule::tr("%1 less interest").arg(MoneyText(locale, comparison.interestSaved))
                                 : TQRSchedule::tr("%1 more interest").arg(MoneyText(locale, -comparison.interestSaved));
    // With both spans empty the two schedules end on the same day, and a phrase of sooner or later
    // would have no length to name.
    if (comparison.sooner.isEmpty() && comparison.later.isEmpty())
        return TQRSchedule::tr("Against monthly payments: %1, paid off on the same day.").arg(interest);
    const QString when = !comparison.sooner.isEmpty()
                             ? TQRSchedule::tr("paid off %1 sooner").arg(SpanText(comparison.sooner))
                             : TQRSchedule::tr("paid off %1 later").arg(SpanText(comparison.later));
    return TQRSchedule::tr("Against monthly payments: %1, %2 (%3 instead of %4).")
        .arg(interest, when, ShortDateText(locale, schedule.paidUntil()), ShortDateText(locale, monthly.paidUntil()));
}

QString OneOffText(const OneOffExtra &extra, bool monthly, const QLocale &locale)
{
    const QString amount = MoneyText(locale, ToCents(extra.amount));
    // A valid date decides how the extra is named; its month is then not shown, since
    // btnAddOneOffClick fills it with a mere 1.
    if (extra.date.isValid())
        return TQRSchedule::tr("%1 on %2").arg(amount, ShortDateText(locale, extra.date));
    return (monthly ? TQRSchedule::tr("%1 in month %2") : TQRSchedule::tr("%1 with payment %2"))
        .arg(amount, locale.toString(extra.month));
}

QString MonthlyExtraText(const AmortizationTerms &terms, const QLocale &locale)
{
    const bool monthly = terms.frequency == PaymentFrequency::Monthly;
    return (monthly ? TQRSchedule::tr("%1 a month from month %2") : TQRSchedule::tr("%1 with each payment from payment %2"))
        .arg(MoneyText(locale, ToCents(terms.monthlyExtra)), locale.toString(terms.monthlyExtraFrom));
}

QString ExtrasText(const AmortizationTerms &terms, const QLocale &locale)
{
    QStringList parts;
    const bool monthly = terms.frequency == PaymentFrequency::Monthly;
    // The test is made in cents, so an amount that comes to no cents counts as no extra. The
    // one-off extras below are listed without such a test, in the order they have in the terms.
    if (ToCents(terms.monthlyExtra) > 0)
        parts << MonthlyExtraText(terms, locale);
    if (ToCents(terms.yearlyExtra) > 0)
        parts << TQRSchedule::tr("%1 every year in %2")
                     .arg(MoneyText(locale, ToCents(terms.yearlyExtra)), locale.standaloneMonthName(terms.yearlyExtraMonth));
    for (const OneOffExtra &extra : terms.oneOffExtras)
        parts << OneOffText(extra, monthly, locale);
    if (parts.isEmpty())
        return TQRSchedule::tr("Extra payments: none");
    return TQRSchedule::tr("Extra payments: %1").arg(parts.join(QStringLiteral("; ")));
}

QString SavingsText(const AmortizationSchedule &schedule, const AmortizationSchedule &plain, const QLocale &locale)
{
    // Where neither the total paid nor the number of payments differs, the extras have changed
    // nothing and the text is empty.
    if (schedule.totalPaid == plain.totalPaid && schedule.months() == plain.months())
        return QString();
    // Both figures are the plain schedule minus the one with extras: 300 payments against 262
    // gives 38 saved. Both schedules must be of the same frequency, or the two counts would not
    // measure the same thing.
    return TQRSchedule::tr("The extras save %1 and %2 of interest against the plain schedule.")
        .arg(Payments(plain.months() - schedule.months(), schedule.frequency),
             MoneyText(locale, plain.totalInterest - schedule.totalInterest));
}

QString LoanTitleText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    // Uses the starting payment, so a loan whose rate changes later is still named by the payment
    // it begins with.
    return TQRSchedule::tr("%1 at %2 over %3, %4 %5")
        .arg(MoneyText(locale, ToCents(terms.principal)), Percent(locale, terms.annualPercent), Months(terms.months),
             MoneyText(locale, schedule.startingPayment), FrequencyPhrase(terms.frequency));
}
