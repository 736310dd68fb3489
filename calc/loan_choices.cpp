/*
 * Turns a loan's choices into text of two kinds. Names and phrases are for people and go through
 * the translator at each call; keys are for files and come unchanged from the tables in the
 * header, which the JSON reader searches in the other direction. Changing a key therefore makes
 * files already written unreadable, while changing a name does not.
 */
#include "calc/loan_choices.h"

#include <QCoreApplication>

namespace {

// The reverse of the reader's ParseChoice. A choice without a row gives an empty key, which
// matches no table word when read back, so a new enumerator needs its row.
template <typename Choice, std::size_t N>
QString ChoiceKey(Choice choice, const std::array<std::pair<Choice, const char *>, N> &keys)
{
    for (const auto &[each, name] : keys)
        if (each == choice)
            return QLatin1String(name);
    return QString();
}

} // namespace

QString FrequencyName(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return QCoreApplication::translate("ScheduleChoices", "Monthly (12 a year)");
    case PaymentFrequency::Biweekly: return QCoreApplication::translate("ScheduleChoices", "Every two weeks (26 a year)");
    case PaymentFrequency::Weekly: return QCoreApplication::translate("ScheduleChoices", "Weekly (52 a year)");
    case PaymentFrequency::SemiMonthly: return QCoreApplication::translate("ScheduleChoices", "Twice a month (24 a year)");
    case PaymentFrequency::Quarterly: return QCoreApplication::translate("ScheduleChoices", "Quarterly (4 a year)");
    case PaymentFrequency::Yearly: return QCoreApplication::translate("ScheduleChoices", "Yearly (1 a year)");
    case PaymentFrequency::AcceleratedBiweekly: return QCoreApplication::translate("ScheduleChoices", "Accelerated every two weeks (half the monthly payment)");
    case PaymentFrequency::AcceleratedWeekly: return QCoreApplication::translate("ScheduleChoices", "Accelerated weekly (a quarter of the monthly payment)");
    }
    // Reached only by a value without a case above. With no default label, a compiler can warn
    // when an enumerator is left out.
    return QString();
}

QString CompoundingName(Compounding compounding)
{
    switch (compounding) {
    case Compounding::WithEachPayment: return QCoreApplication::translate("ScheduleChoices", "With each payment (US loans)");
    case Compounding::Monthly: return QCoreApplication::translate("ScheduleChoices", "Monthly");
    case Compounding::SemiAnnually: return QCoreApplication::translate("ScheduleChoices", "Semi-annually (Canadian mortgages)");
    case Compounding::Annually: return QCoreApplication::translate("ScheduleChoices", "Annually");
    }
    return QString();
}

QString TimingName(PaymentTiming timing)
{
    switch (timing) {
    case PaymentTiming::EndOfPeriod: return QCoreApplication::translate("ScheduleChoices", "At the end of each period");
    case PaymentTiming::StartOfPeriod: return QCoreApplication::translate("ScheduleChoices", "At the start, from the loan's date (as leases pay)");
    }
    return QString();
}

// Accelerated payments share the phrase of the plain ones, as they fall equally often. Where the
// two must be told apart, FrequencyName does it.
QString FrequencyPhrase(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return QCoreApplication::translate("ScheduleChoices", "a month");
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly: return QCoreApplication::translate("ScheduleChoices", "a week");
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly: return QCoreApplication::translate("ScheduleChoices", "every two weeks");
    case PaymentFrequency::SemiMonthly: return QCoreApplication::translate("ScheduleChoices", "twice a month");
    case PaymentFrequency::Quarterly: return QCoreApplication::translate("ScheduleChoices", "a quarter");
    case PaymentFrequency::Yearly: return QCoreApplication::translate("ScheduleChoices", "a year");
    }
    return QString();
}

// The three key functions differ only in the table they search; the tables' order does not matter
// here.
QString FrequencyKey(PaymentFrequency frequency)
{
    return ChoiceKey(frequency, FrequencyKeys);
}

QString CompoundingKey(Compounding compounding)
{
    return ChoiceKey(compounding, CompoundingKeys);
}

QString TimingKey(PaymentTiming timing)
{
    return ChoiceKey(timing, TimingKeys);
}
