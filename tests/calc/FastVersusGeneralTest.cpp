// The inline fast paths of the four operations (calc/internal/FastArithmetic.h) against the general
// routines they stand in for, bit for bit, on random and boundary operands. The fast paths round
// their own words instead of going through RoundPack; this is what holds them to it. It needs no
// x87 unit, so it runs on every build: native, the 32-bit Windows build and WebAssembly.

#include "calc/Extended.h"

#include "ExtendedBuilders.h"
#include "OperandSource.h"
#include "Outcome.h"
#include "calc/internal/FastArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace calc {
namespace {

using namespace calc::testing;
using kubaturnik_test::Outcome;
using kubaturnik_test::Software;

#if defined(KUBATURNIK_LONG_TESTS)
constexpr int kRandomCases = 4'000'000;
#else
constexpr int kRandomCases = 100'000;
#endif

struct Operation {
    const char* name;
    int direction;  // how a partner operand's exponent combines: 0 sums, 1 products, -1 quotients
    Extended (*inlined)(const Extended&, const Extended&);
    Extended (*general)(Extended, Extended);
    internal::Unpacked (*fast)(const Extended&, const Extended&);
};

const Operation kOperations[] = {
    {"Addition", 0, [](const Extended& a, const Extended& b) { return a + b; },
     [](Extended a, Extended b) { return internal::AddGeneral(a, b, false); },
     [](const Extended& a, const Extended& b) { return internal::AddNormal(a, b, false); }},
    {"Subtraction", 0, [](const Extended& a, const Extended& b) { return a - b; },
     [](Extended a, Extended b) { return internal::AddGeneral(a, b, true); },
     [](const Extended& a, const Extended& b) { return internal::AddNormal(a, b, true); }},
    {"Multiplication", 1, [](const Extended& a, const Extended& b) { return a * b; }, internal::MultiplyGeneral,
     [](const Extended& a, const Extended& b) { return internal::MultiplyNormal(a, b); }},
    {"Division", -1, [](const Extended& a, const Extended& b) { return a / b; }, internal::DivideGeneral,
     [](const Extended& a, const Extended& b) { return internal::DivideNormal(a, b); }},
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

// Whether the operator answers from its fast path for these operands.
bool TakesFastPath(const Operation& operation, const Extended& a, const Extended& b)
{
    return internal::IsNormal(a) && internal::IsNormal(b) && internal::IsNormal(operation.fast(a, b));
}

class FastVersusGeneral : public ::testing::TestWithParam<Operation> {
protected:
    // Compares one pair; true when the operator and the general routine agree.
    bool Agree(const Extended& a, const Extended& b)
    {
        const Operation& operation = GetParam();
        const Outcome inlined = Software([&] { return operation.inlined(a, b); });
        const Outcome general = Software([&] { return operation.general(a, b); });
        if (TakesFastPath(operation, a, b))
            ++fast_;
        else
            ++general_;
        if (inlined == general) return true;
        std::ostringstream operands;
        PrintTo(a, &operands);
        operands << ", ";
        PrintTo(b, &operands);
        ADD_FAILURE() << operation.name << " of " << operands.str() << ": inline " << inlined << ", general "
                      << general;
        return false;
    }

    int fast_ = 0;
    int general_ = 0;
};

TEST_P(FastVersusGeneral, RandomOperandsGiveTheSameBits)
{
    OperandSource source(kOperandSeed);
    int mismatches = 0;
    for (int i = 0; i < kRandomCases && mismatches < 10; ++i) {
        const Extended a = source.Any();
        const Extended b = source.Partner(a, GetParam().direction);
        mismatches += Agree(a, b) ? 0 : 1;
    }
    // Both sides of the operator's choice are exercised, the fast one most.
    EXPECT_GT(fast_, kRandomCases / 4);
    EXPECT_GT(general_, kRandomCases / 100);
}

// Significands that make ties, carries and exact results: the integer bit alone, one bit above
// it, all ones, a run ending early, and two bits 32 apart (exact products at the rounding bit).
const std::uint64_t kEdgeSignificands[] = {
    kTop, kTop | 1, kAllOnes, kAllOnes << 1, kTop | (kTop >> 1), kTop | (std::uint64_t{1} << 31), kTop | (std::uint64_t{1} << 32),
};

// Exponents at both ends of the normal range and round the bias, where sums, products and
// quotients leave it or just stay in it.
const int kEdgeExponents[] = {1, 2, 64, kBias - 66, kBias - 65, kBias - 64, kBias - 1, kBias, kBias + 1, kBias + 64,
                              0x7FFD, 0x7FFE};

std::vector<Extended> EdgeOperands()
{
    std::vector<Extended> operands;
    for (const std::uint64_t significand : kEdgeSignificands)
        for (const int exponent : kEdgeExponents)
            for (const std::uint16_t sign : {0, 0x8000})
                operands.push_back(Image(static_cast<std::uint16_t>(sign | exponent), significand));
    return operands;
}

TEST_P(FastVersusGeneral, EdgeOperandsGiveTheSameBits)
{
    const std::vector<Extended> operands = EdgeOperands();
    int mismatches = 0;
    for (const Extended& a : operands)
        for (const Extended& b : operands)
            if (mismatches < 10) mismatches += Agree(a, b) ? 0 : 1;
    EXPECT_GT(fast_, 0);
    EXPECT_GT(general_, 0);
}

// Every distance between the exponents up to past the significand's width, like and unlike signs:
// where the smaller operand stops mattering, and where one of them cancels the other.
TEST_P(FastVersusGeneral, EveryExponentDistanceGivesTheSameBits)
{
    int mismatches = 0;
    for (int distance = 0; distance <= 70; ++distance)
        for (const std::uint64_t x : kEdgeSignificands)
            for (const std::uint64_t y : kEdgeSignificands)
                for (const std::uint16_t sign : {0, 0x8000})
                    if (mismatches < 10)
                        mismatches += Agree(Image(kBias, x), Image(static_cast<std::uint16_t>(sign | (kBias - distance)), y)) ? 0 : 1;
}

INSTANTIATE_TEST_SUITE_P(Operations, FastVersusGeneral, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace calc
