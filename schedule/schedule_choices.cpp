/*
 * Gives the schedule's choices their English texts: full names to pick from, and a short phrase
 * that follows an amount within a sentence. Each function is a plain lookup without state. The
 * texts are literals that do not pass through tr(), so a translated sentence built around one of
 * them still carries the English words.
 */
#include "schedule/schedule_choices.h"

QString FrequencyName(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return QStringLiteral("Monthly (12 a year)");
    case PaymentFrequency::Biweekly: return QStringLiteral("Every two weeks (26 a year)");
    case PaymentFrequency::Weekly: return QStringLiteral("Weekly (52 a year)");
    case PaymentFrequency::SemiMonthly: return QStringLiteral("Twice a month (24 a year)");
    case PaymentFrequency::Quarterly: return QStringLiteral("Quarterly (4 a year)");
    case PaymentFrequency::Yearly: return QStringLiteral("Yearly (1 a year)");
    case PaymentFrequency::AcceleratedBiweekly: return QStringLiteral("Accelerated every two weeks (half the monthly payment)");
    case PaymentFrequency::AcceleratedWeekly: return QStringLiteral("Accelerated weekly (a quarter of the monthly payment)");
    }
    // Reached only by a value that none of the cases names. The switch has no default label, which
    // lets compilers warn when an enumerator is added without a text.
    return QString();
}

QString CompoundingName(Compounding compounding)
{
    switch (compounding) {
    case Compounding::WithEachPayment: return QStringLiteral("With each payment (US loans)");
    case Compounding::Monthly: return QStringLiteral("Monthly");
    case Compounding::SemiAnnually: return QStringLiteral("Semi-annually (Canadian mortgages)");
    case Compounding::Annually: return QStringLiteral("Annually");
    }
    return QString();
}

QString TimingName(PaymentTiming timing)
{
    switch (timing) {
    case PaymentTiming::EndOfPeriod: return QStringLiteral("At the end of each period");
    case PaymentTiming::StartOfPeriod: return QStringLiteral("At the start, from the loan's date (as leases pay)");
    }
    return QString();
}

// The accelerated kinds share the wording of the ordinary ones, since only how often a payment
// falls matters here; FrequencyName is what tells them apart.
QString FrequencyPhrase(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return QStringLiteral("a month");
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly: return QStringLiteral("a week");
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly: return QStringLiteral("every two weeks");
    case PaymentFrequency::SemiMonthly: return QStringLiteral("twice a month");
    case PaymentFrequency::Quarterly: return QStringLiteral("a quarter");
    case PaymentFrequency::Yearly: return QStringLiteral("a year");
    }
    return QString();
}
