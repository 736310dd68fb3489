#pragma once

#include <QtGlobal>

#include <array>

// The increments offered by the three radio groups, in item order: the item's caption, the
// step, and for a rate the step as a fraction of a point. The caption the chart's header prints
// is made from them in the locale's form: "$1000", "1/2%". A rate's caption is words, translated
// where it is shown.
struct Increment
{
    const char *item;
    double step;
    const char *fraction = nullptr; // rates only
};

inline constexpr std::array<Increment, 9> LoanIncrements{{
    {"100", 100},
    {"250", 250},
    {"500", 500},
    {"1000", 1000},
    {"2000", 2000},
    {"2500", 2500},
    {"3000", 3000},
    {"4000", 4000},
    {"5000", 5000},
}};

inline constexpr std::array<Increment, 8> RateIncrements{{
    {QT_TRANSLATE_NOOP("Increment", "1/8's"), 0.125, "1/8"},
    {QT_TRANSLATE_NOOP("Increment", "1/4's"), 0.25, "1/4"},
    {QT_TRANSLATE_NOOP("Increment", "3/8's"), 0.375, "3/8"},
    {QT_TRANSLATE_NOOP("Increment", "1/2's"), 0.5, "1/2"},
    {QT_TRANSLATE_NOOP("Increment", "5/8's"), 0.625, "5/8"},
    {QT_TRANSLATE_NOOP("Increment", "3/4's"), 0.75, "3/4"},
    {QT_TRANSLATE_NOOP("Increment", "7/8's"), 0.875, "7/8"},
    {QT_TRANSLATE_NOOP("Increment", "1 %"), 1.0, "1"},
}};

inline constexpr std::array<Increment, 9> PaymentIncrements{{
    {"10", 10},
    {"25", 25},
    {"50", 50},
    {"75", 75},
    {"100", 100},
    {"125", 125},
    {"150", 150},
    {"175", 175},
    {"200", 200},
}};

// Every group starts on its fourth item: 1000, half a point, 75.
inline constexpr int DefaultIncrementIndex = 3;
