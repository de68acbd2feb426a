#include "order/PieceCount.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "calc/NumericText.h"
#include "order/OrderError.h"

namespace order {

namespace {

bool IsDigitsOnly(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double Approximately(const TExactDecimal& value)
{
    return static_cast<double>(value.Coefficient) * std::pow(10.0, static_cast<double>(std::clamp<std::int64_t>(value.Exponent, -400, 400)));
}

// The least n in [1, upper] for which reaches(n) holds, for a reaches that is monotone (false,
// then true) and taken to hold at upper, which is never asked. hint, where the answer is expected,
// only saves steps: from it the search gallops to a bracket, then halves it.
template <class Reaches>
std::int64_t LeastWith(const Reaches& reaches, double hint, std::int64_t upper)
{
    std::int64_t guess = upper;
    if (hint >= 1 && hint < static_cast<double>(upper)) guess = static_cast<std::int64_t>(hint);
    if (hint < 1) guess = 1;
    std::int64_t lo = 0, hi = upper;  // reaches(lo) is false (0 reaches nothing), reaches(hi) true
    std::int64_t step = 1;
    if (guess == upper || reaches(guess)) {
        hi = guess;
        while (hi - step >= 1 && reaches(hi - step)) {
            hi -= step;
            step *= 2;
        }
        lo = std::max<std::int64_t>(0, hi - step);
    } else {
        lo = guess;
        while (lo + step < upper && !reaches(lo + step)) {
            lo += step;
            step *= 2;
        }
        hi = std::min(upper, lo + step);
    }
    while (hi - lo > 1) {
        const std::int64_t middle = lo + (hi - lo) / 2;
        (reaches(middle) ? hi : lo) = middle;
    }
    return hi;
}

} // namespace

std::int32_t ReadPositiveWhole(std::string_view text, std::string_view what)
{
    const std::int32_t value = calc::TextToInteger(text);
    if (!IsDigitsOnly(text)) throw OrderError("'" + std::string(text) + "' — " + std::string(what) + " пишется только цифрами.");
    if (value < 1) throw OrderError("'" + std::string(text) + "' — " + std::string(what) + " не может быть меньше 1.");
    return value;
}

TExactDecimal ShownBatchVolume(const TSize& size, std::int32_t count)
{
    const std::optional<double> volume = BatchVolume(size, count);
    assert(volume.has_value());
    return ShownDecimalOf(*volume);
}

TExactDecimal ShownDecimalOf(double volume)
{
    char text[calc::kLongestVolumeText];
    const char* end = calc::VolumeToChars(volume, text);
    const std::optional<TExactDecimal> shown = ReadShownDecimal({text, static_cast<std::size_t>(end - text)}, calc::DecimalMark());
    assert(shown.has_value());  // every finite volume's text reads
    return *shown;
}

std::optional<std::int32_t> LeastPiecesReaching(const TSize& size, const TExactDecimal& wanted)
{
    const auto reaches = [&](std::int64_t n) {
        return Compare(ShownBatchVolume(size, static_cast<std::int32_t>(n)), wanted) >= 0;
    };
    if (!reaches(kMostPieces)) return std::nullopt;
    const double piece = Approximately(ShownBatchVolume(size, 1));
    return static_cast<std::int32_t>(LeastWith(reaches, std::ceil(Approximately(wanted) / piece), kMostPieces));
}

std::int32_t MostPiecesWithin(const TSize& size, const TExactDecimal& limit)
{
    const auto exceeds = [&](std::int64_t n) {
        return Compare(ShownBatchVolume(size, static_cast<std::int32_t>(n)), limit) > 0;
    };
    const double piece = Approximately(ShownBatchVolume(size, 1));
    // The least count beyond the limit, one past the last count, kMostPieces + 1, standing for "none".
    return static_cast<std::int32_t>(LeastWith(exceeds, std::floor(Approximately(limit) / piece) + 1,
                                               std::int64_t{kMostPieces} + 1) - 1);
}

} // namespace order
