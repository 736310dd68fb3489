#pragma once

#include "calc/payment_frequency.h"

#include <QString>

#include <array>

// The names of the schedule's choices as the window lists them, and the phrases its lines use.

inline constexpr std::array<PaymentFrequency, 8> FrequencyChoices{
    PaymentFrequency::Monthly,    PaymentFrequency::Biweekly,
    PaymentFrequency::Weekly,     PaymentFrequency::SemiMonthly,
    PaymentFrequency::Quarterly,  PaymentFrequency::Yearly,
    PaymentFrequency::AcceleratedBiweekly, PaymentFrequency::AcceleratedWeekly,
};

inline constexpr std::array<Compounding, 4> CompoundingChoices{
    Compounding::WithEachPayment, Compounding::Monthly, Compounding::SemiAnnually, Compounding::Annually};

inline constexpr std::array<PaymentTiming, 2> TimingChoices{PaymentTiming::EndOfPeriod, PaymentTiming::StartOfPeriod};

QString FrequencyName(PaymentFrequency frequency);
QString CompoundingName(Compounding compounding);
QString TimingName(PaymentTiming timing);

// How often a payment falls, after an amount: "every two weeks", "a month".
QString FrequencyPhrase(PaymentFrequency frequency);
