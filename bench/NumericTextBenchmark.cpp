// The text conversions beside the standard library's: VolumeToText against snprintf("%.15g") and
// std::to_chars(general, 15) on the calculators' kinds of volumes; TextToDecimal against strtold on
// the round-log length list (strtold reading the same texts with '.').

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/NumericText.h"

namespace {

// Batch volumes of the kinds the three calculators write: list defaults, worked examples, a
// fifteen-digit quotient, a large batch, a negative one.
const std::vector<double>& Volumes()
{
    static const std::vector<double> volumes = {0.0132,       0.06,  0.84,       0.189, 0.576, 2.88,
                                                7.585,        2.0 / 3.0, 13.89760242542995, 133.038,
                                                16288663462.495, -0.8699999999999999, 322122547.05, 8.94,
                                                0.000012,     1200};
    return volumes;
}

void VolumeToText(benchmark::State& state)
{
    calc::SetDecimalMark(',');
    for (auto _ : state)
        for (double volume : Volumes())
            benchmark::DoNotOptimize(calc::VolumeToText(volume));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Volumes().size()));
}

void SnprintfG15(benchmark::State& state)
{
    char buffer[32];
    for (auto _ : state)
        for (double volume : Volumes()) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", volume));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Volumes().size()));
}

void ToCharsGeneral15(benchmark::State& state)
{
    char buffer[32];
    for (auto _ : state)
        for (double volume : Volumes()) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, volume,
                                                   std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Volumes().size()));
}

// The round-log length list as the window offers it, and in strtold's spelling.
const std::vector<std::string> ListTexts = {"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"};
const std::vector<std::string> PointTexts = {"3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8"};

void TextToDecimal(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : ListTexts)
            benchmark::DoNotOptimize(calc::TextToDecimal(text, ','));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ListTexts.size()));
}

void Strtold(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : PointTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(PointTexts.size()));
}

BENCHMARK(VolumeToText);
BENCHMARK(SnprintfG15);
BENCHMARK(ToCharsGeneral15);
BENCHMARK(TextToDecimal);
BENCHMARK(Strtold);

} // namespace
