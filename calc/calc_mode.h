#pragma once

#include <cstddef>
#include <optional>

// What the spread table shows; the values are the items of the "Calculate" radio group.
enum class CalcMode { Payments = 0, LoanAmounts = 1, Rates = 2, Terms = 3 };

inline constexpr int CalcModeCount = 4;

// The mode of a radio-group item, or none for an index outside the four.
inline std::optional<CalcMode> CalcModeOfItem(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= CalcModeCount)
        return std::nullopt;
    return static_cast<CalcMode>(itemIndex);
}

// The mode's place in the tables kept in item order.
inline std::size_t ItemOf(CalcMode mode)
{
    return static_cast<std::size_t>(mode);
}
