#pragma once

#include "calc/payment_frequency.h"

#include <QString>

#include <array>
#include <utility>

// The loan's choices of frequency, compounding and timing: the order the windows list them in,
// the names and phrases they show, and the keys the files store, which no translation touches.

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

// The files' names of the choices: "accelerated biweekly", "semiannually", "start of period".
inline constexpr std::array<std::pair<PaymentFrequency, const char *>, 8> FrequencyKeys{{
    {PaymentFrequency::Monthly, "monthly"},
    {PaymentFrequency::Weekly, "weekly"},
    {PaymentFrequency::Biweekly, "biweekly"},
    {PaymentFrequency::SemiMonthly, "semimonthly"},
    {PaymentFrequency::Quarterly, "quarterly"},
    {PaymentFrequency::Yearly, "yearly"},
    {PaymentFrequency::AcceleratedBiweekly, "accelerated biweekly"},
    {PaymentFrequency::AcceleratedWeekly, "accelerated weekly"},
}};
inline constexpr std::array<std::pair<Compounding, const char *>, 4> CompoundingKeys{{
    {Compounding::WithEachPayment, "with each payment"},
    {Compounding::Monthly, "monthly"},
    {Compounding::SemiAnnually, "semiannually"},
    {Compounding::Annually, "annually"},
}};
inline constexpr std::array<std::pair<PaymentTiming, const char *>, 2> TimingKeys{{
    {PaymentTiming::EndOfPeriod, "end of period"},
    {PaymentTiming::StartOfPeriod, "start of period"},
}};

QString FrequencyKey(PaymentFrequency frequency);
QString CompoundingKey(Compounding compounding);
QString TimingKey(PaymentTiming timing);
