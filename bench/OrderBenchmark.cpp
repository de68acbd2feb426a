// The order's rules beside the core alone. "recompute 10 000 lines": an order built from 10 000
// lines' texts (sizes, counts in pieces, prices) against computing the same 10 000 volumes and
// their texts as the main window does (reading its lists and quantity, the volume, its text); the
// limit is 2x. "add one line to 10 000": one line added to an order of 10 000 and its new totals
// and VAT read (then the line removed again, to keep the order's size), against one volume of the
// main window; the limit is well under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "calc/Extended.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "calc/TimberSizes.h"
#include "order/Order.h"

namespace {

constexpr std::size_t kLines = 10'000;

// Lines of every kind over the lists' entries; counts 1 .. 1000, prices up to 99 999,99 ₽.
std::vector<order::TLineInput> RealisticLines()
{
    std::mt19937_64 random(17);
    const auto any = [&](const std::vector<std::string>& list) { return list[random() % list.size()]; };
    std::vector<order::TLineInput> lines;
    while (lines.size() < kLines) {
        order::TLineInput line;
        const auto kind = static_cast<order::TTimberKind>(random() % 3);
        if (kind == order::TTimberKind::RoundLog) {
            line.Size = {kind, any(calc::RoundLogSizes().Lengths), "", "", any(calc::RoundLogSizes().Diameters)};
            if (line.Size.Length == "8" && line.Size.Diameter == "100") continue;
        } else {
            const calc::TSawnSizes& sizes = kind == order::TTimberKind::Beam ? calc::BeamSizes() : calc::EdgedBoardSizes();
            line.Size = {kind, any(sizes.Lengths), any(sizes.Widths), any(sizes.Thicknesses), ""};
        }
        line.Count = std::to_string(1 + random() % 1000);
        line.Price = std::to_string(random() % 100000) + ",99";
        lines.push_back(line);
    }
    return lines;
}

// The main window's own computation of a line's volume and its text.
std::string MainWindowVolume(const order::TLineInput& line)
{
    if (line.Size.Kind == order::TTimberKind::RoundLog) {
        const double length = calc::ToDouble(calc::TextToDecimal(line.Size.Length, ','));
        const std::int32_t diameter = calc::TextToInteger(line.Size.Diameter);
        const std::int32_t quantity = calc::TextToInteger(line.Count);
        return calc::VolumeToText(*calc::RoundLogVolume(length, diameter, quantity));
    }
    const std::int32_t width = calc::TextToInteger(line.Size.Width);
    const std::int32_t thickness = calc::TextToInteger(line.Size.Thickness);
    const std::int32_t length = calc::TextToInteger(line.Size.Length);
    const std::int32_t quantity = calc::TextToInteger(line.Count);
    return calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity));
}

order::TOrder OrderOf(const std::vector<order::TLineInput>& lines)
{
    order::TOrder order;
    for (const order::TLineInput& line : lines) order.Add(line);
    return order;
}

void RecomputeOurs(benchmark::State& state, const std::vector<order::TLineInput>& lines)
{
    OrderOf(lines);  // the pieces' figures of every size, kept for the program's life, come first
    for (auto _ : state) benchmark::DoNotOptimize(OrderOf(lines).Totals());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

void RecomputeBaseline(benchmark::State& state, const std::vector<order::TLineInput>& lines)
{
    for (auto _ : state)
        for (const order::TLineInput& line : lines) benchmark::DoNotOptimize(MainWindowVolume(line));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

void AddOneOurs(benchmark::State& state, const std::vector<order::TLineInput>& lines)
{
    order::TOrder order = OrderOf(std::vector(lines.begin(), lines.end() - 1));
    for (auto _ : state) {
        order.Add(lines.back());
        benchmark::DoNotOptimize(order.Totals());
        benchmark::DoNotOptimize(order.Vat());
        order.Remove(order.LineCount() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void AddOneBaseline(benchmark::State& state, const std::vector<order::TLineInput>& lines)
{
    for (auto _ : state) benchmark::DoNotOptimize(MainWindowVolume(lines.back()));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    calc::SetDecimalMark(',');
    const std::vector<order::TLineInput> lines = RealisticLines();
    benchmark::RegisterBenchmark("recompute 10 000 lines/ours", RecomputeOurs, lines);
    benchmark::RegisterBenchmark("recompute 10 000 lines/baseline", RecomputeBaseline, lines);
    benchmark::RegisterBenchmark("add one line to 10 000/ours", AddOneOurs, lines);
    benchmark::RegisterBenchmark("add one line to 10 000/baseline", AddOneBaseline, lines);
    return RunBenchmarksWithRatios(argc, argv);
}
