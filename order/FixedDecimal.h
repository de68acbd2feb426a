#pragma once
// The one fixed-point decimal of the order's money and volume sums: a non-negative whole number of
// units of 10^-Scale in 128 bits (up to about 3.4 * 10^38 units), the same on every build.
//   TMoney (Scale 2) counts kopecks: the largest line, 1,6 * 10^10 m³ at 10 000 000,00 ₽, is
//   about 1,6 * 10^19 kopecks, and 10 000 of them 1,6 * 10^23.
//   TCubicMetres (Scale 18) counts 10^-18 m³: every shown volume from 0,0001 m³ up has its last
//   digit there, and 10 000 of the largest lines are about 1,6 * 10^32 units.
// Sums and differences must stay in range (asserted); within the order's limits they always do.

#include <cassert>
#include <compare>
#include <cstdint>
#include <string>

#include "calc/internal/UInt128.h"
#include "order/internal/WideArithmetic.h"

namespace order {

template <int Scale>
class TFixedDecimal {
public:
    static constexpr int kScale = Scale;

    constexpr TFixedDecimal() = default;
    static constexpr TFixedDecimal FromUnits(calc::internal::UInt128 units) { return TFixedDecimal(units); }
    static constexpr TFixedDecimal FromUnits(std::uint64_t units) { return TFixedDecimal({0, units}); }
    constexpr calc::internal::UInt128 Units() const { return units_; }

    friend constexpr bool operator==(const TFixedDecimal&, const TFixedDecimal&) = default;
    friend constexpr std::strong_ordering operator<=>(const TFixedDecimal& a, const TFixedDecimal& b)
    {
        if (a.units_ == b.units_) return std::strong_ordering::equal;
        return calc::internal::Less(a.units_, b.units_) ? std::strong_ordering::less : std::strong_ordering::greater;
    }

    constexpr TFixedDecimal& operator+=(const TFixedDecimal& other)
    {
        const calc::internal::UInt128 sum = calc::internal::Add(units_, other.units_);
        assert(!calc::internal::Less(sum, units_));
        units_ = sum;
        return *this;
    }
    constexpr TFixedDecimal& operator-=(const TFixedDecimal& other)
    {
        assert(!calc::internal::Less(units_, other.units_));
        units_ = calc::internal::Subtract(units_, other.units_);
        return *this;
    }
    friend constexpr TFixedDecimal operator+(TFixedDecimal a, const TFixedDecimal& b) { return a += b; }

private:
    constexpr explicit TFixedDecimal(calc::internal::UInt128 units) : units_(units) {}

    calc::internal::UInt128 units_{};
};

using TMoney = TFixedDecimal<2>;
using TCubicMetres = TFixedDecimal<18>;

// The value's digits with the mark before the last Scale of them, its trailing zeros after the
// mark cut down to minFraction digits (and the mark dropped with no digit after it), and with
// groupSeparator (when not empty) between the thousands of the whole part.
//   (TMoney 1250000, ',', 2, " ") -> "12 500,00";   (TCubicMetres 45 * 10^16, '.', 0, "") -> "0.45".
template <int Scale>
std::string FixedText(const TFixedDecimal<Scale>& value, char mark, int minFraction, const std::string& groupSeparator)
{
    std::string digits = internal::DecimalDigits(value.Units());
    if (digits.size() <= static_cast<std::size_t>(Scale)) digits.insert(0, Scale + 1 - digits.size(), '0');
    const std::size_t whole = digits.size() - Scale;
    std::string fraction = digits.substr(whole);
    while (fraction.size() > static_cast<std::size_t>(minFraction) && fraction.back() == '0') fraction.pop_back();
    std::string text;
    for (std::size_t i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % 3 == 0) text += groupSeparator;
        text += digits[i];
    }
    if (!fraction.empty()) {
        text += mark;
        text += fraction;
    }
    return text;
}

} // namespace order
