// Each software extended operation beside the same operation of the processor's x87 long double
// (the baseline), on the same varied operands of ordinary magnitude. A chain feeds each result
// into the next operation, as a running sum of products does, so it measures the latency; the
// independent operations measure the throughput.

#include "calc/Extended.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using calc::Extended;

constexpr std::size_t kCount = 16384;  // too many for the branch predictor to learn the operands
constexpr std::size_t kChainLength = 1024;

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

// Magnitudes from 2^-40 to 2^40 of either sign: a chain of 1024 products or quotients of them
// stays far inside the format's range.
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

template <typename Value>
const std::vector<Value>& First()
{
    if constexpr (std::is_same_v<Value, Extended>) return Samples().a;
    else return Samples().x;
}

template <typename Value>
const std::vector<Value>& Second()
{
    if constexpr (std::is_same_v<Value, Extended>) return Samples().b;
    else return Samples().y;
}

template <typename Value>
void Independent(benchmark::State& state, auto operation)
{
    const std::vector<Value>& a = First<Value>();
    const std::vector<Value>& b = Second<Value>();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(operation(a[i], b[i]));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

template <typename Value>
void Chain(benchmark::State& state, auto operation)
{
    const std::vector<Value>& a = First<Value>();
    const std::vector<Value>& b = Second<Value>();
    for (auto _ : state) {
        for (std::size_t start = 0; start < kCount; start += kChainLength) {
            Value running = a[start];
            for (std::size_t i = start; i < start + kChainLength; ++i) running = operation(running, b[i]);
            // A copy is kept from the optimiser, so that the running value itself can stay in
            // registers through the chain, as it would in a caller's own loop.
            Value result = running;
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

constexpr auto kMultiply = [](const auto& a, const auto& b) { return a * b; };
constexpr auto kDivide = [](const auto& a, const auto& b) { return a / b; };
constexpr auto kAdd = [](const auto& a, const auto& b) { return a + b; };
constexpr auto kSubtract = [](const auto& a, const auto& b) { return a - b; };

void Register(const char* figure, void (*ours)(benchmark::State&), void (*baseline)(benchmark::State&))
{
    benchmark::RegisterBenchmark((std::string(figure) + "/ours").c_str(), ours);
    benchmark::RegisterBenchmark((std::string(figure) + "/baseline").c_str(), baseline);
}

// A chain and independent operations of one operation, in that order.
template <auto kOperation>
void RegisterChainAndIndependent(const std::string& name)
{
    Register((name + " chain").c_str(), [](auto& s) { Chain<Extended>(s, kOperation); },
             [](auto& s) { Chain<long double>(s, kOperation); });
    Register((name + " independent").c_str(), [](auto& s) { Independent<Extended>(s, kOperation); },
             [](auto& s) { Independent<long double>(s, kOperation); });
}

void RegisterAll()
{
    // The chain of products first: the figure a running sum of products waits on.
    RegisterChainAndIndependent<kMultiply>("multiply");
    RegisterChainAndIndependent<kDivide>("divide");
    RegisterChainAndIndependent<kAdd>("add");
    RegisterChainAndIndependent<kSubtract>("subtract");
    Register("ToDouble", [](auto& s) { Independent<Extended>(s, [](auto& a, auto&) { return calc::ToDouble(a); }); },
             [](auto& s) { Independent<long double>(s, [](auto a, auto) { return static_cast<double>(a); }); });
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    return RunBenchmarksWithRatios(argc, argv);
}
