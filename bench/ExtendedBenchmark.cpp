// Each software extended operation beside the same operation of the processor's long double, on
// the same varied operands of ordinary magnitude.

#include "calc/Extended.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using calc::Extended;

constexpr std::size_t kCount = 1024;

struct Operands {
    std::vector<Extended> a, b;
    std::vector<long double> x, y;  // the same values for the hardware, where it has the format
};

long double AsLongDouble(const Extended& value)
{
    long double result = 0;
    if constexpr (sizeof(long double) >= 10) {
        const std::uint64_t significand = value.Significand();
        const std::uint16_t signAndExponent = value.SignAndExponent();
        std::memcpy(&result, &significand, 8);
        std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    }
    return result;
}

const Operands& Samples()
{
    static const Operands operands = [] {
        Operands result;
        std::mt19937_64 random(7);
        auto any = [&] {
            const auto exponent = static_cast<std::uint16_t>(0x3FFF - 40 + random() % 80);
            const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
            return Extended::FromImage(sign | exponent, random() | (std::uint64_t{1} << 63));
        };
        for (std::size_t i = 0; i < kCount; ++i) {
            result.a.push_back(any());
            result.b.push_back(any());
            result.x.push_back(AsLongDouble(result.a.back()));
            result.y.push_back(AsLongDouble(result.b.back()));
        }
        return result;
    }();
    return operands;
}

template <typename Value, typename Operation>
void Run(benchmark::State& state, const std::vector<Value>& a, const std::vector<Value>& b, Operation operation)
{
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(operation(a[i], b[i]));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

void Software(benchmark::State& state, auto operation) { Run(state, Samples().a, Samples().b, operation); }
void Hardware(benchmark::State& state, auto operation) { Run(state, Samples().x, Samples().y, operation); }

long double HardwareRound(long double x)
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    __asm__("frndint" : "+t"(x));
    return x;
#else
    return std::nearbyint(x);
#endif
}

void ExtendedMultiply(benchmark::State& s) { Software(s, [](auto& a, auto& b) { return a * b; }); }
void LongDoubleMultiply(benchmark::State& s) { Hardware(s, [](auto a, auto b) { return a * b; }); }
void ExtendedDivide(benchmark::State& s) { Software(s, [](auto& a, auto& b) { return a / b; }); }
void LongDoubleDivide(benchmark::State& s) { Hardware(s, [](auto a, auto b) { return a / b; }); }
void ExtendedAdd(benchmark::State& s) { Software(s, [](auto& a, auto& b) { return a + b; }); }
void LongDoubleAdd(benchmark::State& s) { Hardware(s, [](auto a, auto b) { return a + b; }); }
void ExtendedToDouble(benchmark::State& s) { Software(s, [](auto& a, auto&) { return calc::ToDouble(a); }); }
void LongDoubleToDouble(benchmark::State& s) { Hardware(s, [](auto a, auto) { return static_cast<double>(a); }); }
void ExtendedRoundToInteger(benchmark::State& s) { Software(s, [](auto& a, auto&) { return a.RoundToInteger(); }); }
void LongDoubleRoundToInteger(benchmark::State& s) { Hardware(s, [](auto a, auto) { return HardwareRound(a); }); }

BENCHMARK(ExtendedMultiply);
BENCHMARK(LongDoubleMultiply);
BENCHMARK(ExtendedDivide);
BENCHMARK(LongDoubleDivide);
BENCHMARK(ExtendedAdd);
BENCHMARK(LongDoubleAdd);
BENCHMARK(ExtendedToDouble);
BENCHMARK(LongDoubleToDouble);
BENCHMARK(ExtendedRoundToInteger);
BENCHMARK(LongDoubleRoundToInteger);

} // namespace
