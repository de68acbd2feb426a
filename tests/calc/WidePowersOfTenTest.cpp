// The 128-bit powers of ten of the volume text, recomputed exactly with integers of any size:
// each lies at or below its power, by less than 2^-118 of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calc/internal/WidePowersOfTen.h"

namespace {

// A natural number in 32-bit digits, the lowest first.
using Natural = std::vector<std::uint32_t>;

Natural Times(Natural x, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& digit : x) {
        carry += std::uint64_t{digit} * factor;
        digit = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
    return x;
}

Natural ShiftedLeft(const Natural& x, int bits)
{
    Natural result(static_cast<std::size_t>(bits / 32), 0);
    std::uint64_t carry = 0;
    for (std::uint32_t digit : x) {
        carry |= std::uint64_t{digit} << (bits % 32);
        result.push_back(static_cast<std::uint32_t>(carry));
        carry >>= 32;
    }
    result.push_back(static_cast<std::uint32_t>(carry));
    return result;
}

Natural Trimmed(Natural x)
{
    while (!x.empty() && x.back() == 0) x.pop_back();
    return x;
}

bool Less(Natural a, Natural b)
{
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size()) return a.size() < b.size();
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// a - b for b <= a.
Natural Minus(Natural a, const Natural& b)
{
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        std::int64_t digit = std::int64_t{a[k]} - borrow - (k < b.size() ? std::int64_t{b[k]} : 0);
        borrow = digit < 0 ? 1 : 0;
        a[k] = static_cast<std::uint32_t>(digit + (borrow << 32));
    }
    return a;
}

Natural FromSignificand(calc::internal::UInt128 x)
{
    return {static_cast<std::uint32_t>(x.lo), static_cast<std::uint32_t>(x.lo >> 32),
            static_cast<std::uint32_t>(x.hi), static_cast<std::uint32_t>(x.hi >> 32)};
}

// Both sides of significand x 2^e ~ 10^k as integers: for k >= 0 the two sides shifted left until
// whole, for k < 0 significand x 10^-k against 2^-e.
struct Sides {
    Natural table;
    Natural exact;
};

Sides Compared(const calc::internal::WidePowerOfTen& entry, int k, const Natural& tenToTheAbsK)
{
    const Natural significand = FromSignificand(entry.significand);
    if (k >= 0)
        return {ShiftedLeft(significand, std::max(entry.exponent, 0)), ShiftedLeft(tenToTheAbsK, std::max(-entry.exponent, 0))};
    Natural product = significand;
    for (int n = 0; n < -k; ++n) product = Times(product, 10);
    return {product, ShiftedLeft({1}, -entry.exponent)};
}

TEST(WidePowersOfTen, LieJustBelowTheirPowers)
{
    using namespace calc::internal;
    Natural tenToTheK = {1};
    for (int k = 0; k <= std::max(kHighestWidePowerOfTen, -kLowestWidePowerOfTen); ++k) {
        for (const int scale : {k, -k}) {
            if (scale < kLowestWidePowerOfTen || scale > kHighestWidePowerOfTen) continue;
            SCOPED_TRACE(scale);
            const WidePowerOfTen& entry = WidePowerOfTenFor(scale);
            ASSERT_EQ(entry.significand.hi >> 63, 1u);
            const Sides sides = Compared(entry, scale, tenToTheK);
            ASSERT_FALSE(Less(sides.exact, sides.table));
            // (exact - table) x 2^118 < exact
            ASSERT_TRUE(Less(ShiftedLeft(Trimmed(Minus(sides.exact, sides.table)), 118), sides.exact));
        }
        tenToTheK = Times(tenToTheK, 10);
    }
}

} // namespace
