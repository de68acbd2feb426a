// The text conversions beside the standard library's: VolumeToText and VolumeToChars against
// std::to_chars(general, 15), TextToDecimal against strtold (reading the same texts spelt with
// '.'), each on the input sets named in the figures.

#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCount = 4096;

// One generator serves all the random sets, so each set depends on the draws made before it:
// adding or moving a draw changes the sets built later. The fixed seed repeats the same values
// from run to run.
std::mt19937_64& Random()
{
    static std::mt19937_64 random(11);
    return random;
}

// The top 53 of the 64 random bits, which a double holds exactly, scaled to a multiple of 2^-53.
// The largest result is 1 - 2^-53, so 1 itself never comes up.
double Uniform() { return static_cast<double>(Random()() >> 11) * 0x1p-53; }

// The calculators' batches: a quantity from 1 to 1000 times a board, a beam or a log of the lists.
std::vector<double> RealisticVolumes()
{
    const int widths[] = {100, 150, 180, 200, 250, 300, 350, 400, 450, 500};
    const int thicknesses[] = {22, 25, 32, 40, 50, 100, 150, 180, 200};
    std::vector<double> volumes;
    while (volumes.size() < kCount) {
        const auto quantity = static_cast<std::int32_t>(1 + Random()() % 1000);
        switch (Random()() % 3) {
        case 0:
            volumes.push_back(calc::SawnTimberVolume(6 + static_cast<int>(Random()() % 2), widths[Random()() % 10],
                                                     thicknesses[Random()() % 9], quantity));
            break;
        default: {
            const double length = calc::LogVolumeTable.Lengths[Random()() % calc::TLogVolumeTable::kColumnCount];
            const auto diameter = static_cast<std::int32_t>(10 + Random()() % calc::TLogVolumeTable::kRowCount);
            // A length and diameter without a volume add nothing, and the outer loop draws again
            // until the set is full.
            if (const auto volume = calc::RoundLogVolume(length, diameter, quantity)) volumes.push_back(*volume);
        }
        }
    }
    return volumes;
}

std::vector<double> Generate(double (*one)())
{
    std::vector<double> values(kCount);
    std::generate(values.begin(), values.end(), one);
    return values;
}

// The exponent runs evenly from -9 to 45, so each power of ten is as likely as another: a
// Uniform() of 0.5 gives 10^(-9 + 27) = 10^18.
double LogUniform() { return std::pow(10.0, -9 + 54 * Uniform()); }

// Takes 64 random bits as a double, which can yield both signs, subnormals and the extremes of the
// exponent. Infinities and NaNs, the 1 pattern in 2048 whose exponent bits are all ones, are drawn
// again.
double AnyBits()
{
    for (;;) {
        const std::uint64_t bits = Random()();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) return value;
    }
}

void OursToText(benchmark::State& state, const std::vector<double>& volumes)
{
    // The mark is state of the whole process, so each benchmark that relies on it sets it for
    // itself, before the timed loop, and can run alone or in any order.
    calc::SetDecimalMark(',');
    for (auto _ : state)
        for (double volume : volumes) benchmark::DoNotOptimize(calc::VolumeToText(volume));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(volumes.size()));
}

void OursToChars(benchmark::State& state, const std::vector<double>& volumes)
{
    calc::SetDecimalMark(',');
    char buffer[calc::kLongestVolumeText];
    for (auto _ : state)
        for (double volume : volumes) {
            benchmark::DoNotOptimize(calc::VolumeToChars(volume, buffer));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(volumes.size()));
}

void BaselineToText(benchmark::State& state, const std::vector<double>& volumes)
{
    // The longest text needs 22 characters: a sign, 15 digits, a point and an exponent such as
    // e-308.
    char buffer[32];
    for (auto _ : state)
        for (double volume : volumes) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, volume,
                                                   std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(volumes.size()));
}

// Texts with the comma, and the same with the point for strtold.
struct Texts {
    std::vector<std::string> comma, point;
};

// Both members start as the same texts and only the second is changed, so equal indexes hold the
// same number: "3,5" and "3.5".
Texts Spelt(std::vector<std::string> comma)
{
    Texts texts{comma, comma};
    for (std::string& text : texts.point) std::replace(text.begin(), text.end(), ',', '.');
    return texts;
}

std::string Digits(int count)
{
    std::string digits;
    for (int k = 0; k < count; ++k) digits += static_cast<char>('0' + Random()() % 10);
    return digits;
}

// The round-log length list as the window offers it.
Texts ListTexts() { return Spelt({"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"}); }

// One to four whole digits and none to three after the mark, as a user might type them.
Texts ShortDecimals()
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kCount; ++i) {
        // With 0, one time in four, the mark is left out too, so no text ends in a bare mark.
        const int fraction = static_cast<int>(Random()() % 4);
        std::string text = Digits(1 + static_cast<int>(Random()() % 4));
        if (fraction > 0) text.append(1, ',').append(Digits(fraction));
        texts.push_back(text);
    }
    return Spelt(texts);
}

// Nineteen significant digits with the mark somewhere among them.
Texts NineteenDigits()
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kCount; ++i) {
        const std::string digits = std::to_string(1 + Random()() % 9).append(Digits(18));
        // From 1 to 18, so at least one digit stands on either side of the mark: 3 turns
        // 1234567890123456789 into 123,4567890123456789.
        const std::size_t whole = 1 + Random()() % 18;
        texts.push_back(digits.substr(0, whole).append(1, ',').append(digits.substr(whole)));
    }
    return Spelt(texts);
}

void OursFromText(benchmark::State& state, const Texts& texts)
{
    for (auto _ : state)
        for (const std::string& text : texts.comma) benchmark::DoNotOptimize(calc::TextToDecimal(text, ','));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.comma.size()));
}

// strtold takes its mark from the C locale, which is '.' unless the program changes it, hence the
// second spelling.
void BaselineFromText(benchmark::State& state, const Texts& texts)
{
    for (auto _ : state)
        for (const std::string& text : texts.point) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.point.size()));
}

// VolumeToText returns a std::string, which allocates for texts over 15 characters; VolumeToChars
// writes into a buffer, as std::to_chars does.
void RegisterToText(const std::string& set, const std::vector<double>& volumes)
{
    // RegisterBenchmark stores its own copy of the set, so the temporaries that main passes need
    // not outlive the call.
    benchmark::RegisterBenchmark(("VolumeToText " + set + "/ours").c_str(), OursToText, volumes);
    benchmark::RegisterBenchmark(("VolumeToText " + set + "/baseline").c_str(), BaselineToText, volumes);
    benchmark::RegisterBenchmark(("VolumeToChars " + set + "/ours").c_str(), OursToChars, volumes);
    // The same baseline under a second name, because the reporter pairs results by the text before
    // the last slash.
    benchmark::RegisterBenchmark(("VolumeToChars " + set + "/baseline").c_str(), BaselineToText, volumes);
}

void RegisterFromText(const std::string& figure, const Texts& texts)
{
    benchmark::RegisterBenchmark((figure + "/ours").c_str(), OursFromText, texts);
    benchmark::RegisterBenchmark((figure + "/baseline").c_str(), BaselineFromText, texts);
}

} // namespace

// The sets are built during registration, before the arguments are read and outside the timed
// loops, so a filter on the command line leaves their values unchanged.
int main(int argc, char** argv)
{
    RegisterToText("realistic", RealisticVolumes());
    RegisterToText("uniform [0,1)", Generate(Uniform));
    RegisterToText("log-uniform", Generate(LogUniform));
    RegisterToText("random bits", Generate(AnyBits));
    RegisterFromText("TextToDecimal list texts", ListTexts());
    RegisterFromText("TextToDecimal short decimals", ShortDecimals());
    RegisterFromText("TextToDecimal 19 digits", NineteenDigits());
    return RunBenchmarksWithRatios(argc, argv);
}
