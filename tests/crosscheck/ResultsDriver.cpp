// Prints the results of the calculation core for a fixed set of inputs, one per line: every cell
// of the round-log table with quantities 1 to 50, seeded random boards and beams, random texts for
// TextToDecimal with the 80-bit image they give and for TextToInteger, and random volumes for
// VolumeToText. The native
// build and the WebAssembly build must print the same bytes; a difference is a result that a user
// would see differently in the browser.
//
// Only the raw output of std::mt19937_64 is used: the standard fixes its sequence, whereas the
// distributions differ between standard libraries. Doubles are printed as their bits, never through
// the C library's formatting, so that nothing but the core decides the text.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "calc/Extended.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "calc/internal/BitCast.h"

namespace {

constexpr std::uint64_t kSeed = 0x63726F7373636865;
constexpr int kMaxLogQuantity = 50;
constexpr int kSawnTimberCases = 10'000;
constexpr int kDecimalTexts = 20'000;
constexpr int kIntegerTexts = 10'000;
constexpr int kVolumes = 20'000;

class Random {
public:
    std::uint64_t Bits() { return engine_(); }

    // lo..hi inclusive; the slight bias of the remainder does not matter here.
    std::int64_t Between(std::int64_t lo, std::int64_t hi)
    {
        return lo + static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(hi - lo + 1));
    }

    std::int32_t AnyInt32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits())); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    char Of(std::string_view characters)
    {
        return characters[static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(characters.size()) - 1))];
    }

private:
    std::mt19937_64 engine_{kSeed};
};

std::string Hex(std::uint64_t value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0 && value != 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 0xF];
    return text;
}

std::string Bits(double value) { return Hex(calc::internal::BitCast<std::uint64_t>(value), 16); }

std::string Image(const calc::Extended& value)
{
    return Hex(value.SignAndExponent(), 4) + ":" + Hex(value.Significand(), 16);
}

// The result of one case, or the message of the failure it raised.
std::string Outcome(const std::function<std::string()>& compute)
{
    try {
        return compute();
    } catch (const std::exception& failure) {
        return std::string("failure: ") + failure.what();
    }
}

class Printer {
public:
    void Line(const std::string& text)
    {
        buffer_ += text;
        buffer_ += '\n';
    }
    ~Printer() { std::fwrite(buffer_.data(), 1, buffer_.size(), stdout); }

private:
    std::string buffer_;
};

// A volume as the result label shows it, with the bits it came from.
std::string Shown(double volume) { return Bits(volume) + " " + calc::VolumeToText(volume); }

// Every cell, reached the handler's way: the length entry's text read with the comma.
void PrintLogTable(Printer& out)
{
    calc::SetDecimalMark(',');
    for (const double column : calc::LogVolumeTable.Lengths) {
        const std::string lengthText = calc::VolumeToText(column);
        const double length = calc::ToDouble(calc::TextToDecimal(lengthText, ','));
        for (int diameter = calc::TLogVolumeTable::kFirstDiameter;
             diameter < calc::TLogVolumeTable::kFirstDiameter + calc::TLogVolumeTable::kRowCount; ++diameter) {
            for (int quantity = 1; quantity <= kMaxLogQuantity; ++quantity) {
                const auto volume = calc::RoundLogVolume(length, diameter, quantity);
                out.Line("log " + lengthText + " " + std::to_string(diameter) + " " + std::to_string(quantity) +
                         " " + (volume ? Shown(*volume) : std::string("no entry")));
            }
        }
    }
}

// Sizes like the lists' for most cases, any 32-bit inputs for the rest.
void PrintSawnTimber(Printer& out, Random& random, const char* kind, std::int64_t minSide, std::int64_t maxSide)
{
    for (int i = 0; i < kSawnTimberCases; ++i) {
        const bool any = random.OneIn(5);
        const auto pick = [&](std::int64_t lo, std::int64_t hi) {
            return any ? random.AnyInt32() : static_cast<std::int32_t>(random.Between(lo, hi));
        };
        const std::int32_t length = pick(1, 12);
        const std::int32_t width = pick(minSide, maxSide);
        const std::int32_t thickness = pick(minSide / 4, maxSide);
        const std::int32_t quantity = pick(0, 100'000);
        out.Line(std::string(kind) + " " + std::to_string(length) + " " + std::to_string(width) + " " +
                 std::to_string(thickness) + " " + std::to_string(quantity) + " " +
                 Outcome([&] { return Shown(calc::SawnTimberVolume(length, width, thickness, quantity)); }));
    }
}

std::string Digits(Random& random, int most)
{
    std::string digits;
    for (auto count = random.Between(0, most); count > 0; --count)
        digits += random.Of("0123456789");
    return digits;
}

// A number as a person might type it: spaces, sign, digits, mark, digits, exponent, spaces.
std::string NumberLikeText(Random& random, char mark)
{
    std::string text(static_cast<std::size_t>(random.Between(0, 2)), ' ');
    if (random.OneIn(3)) text += random.Of("+-");
    text += Digits(random, 21);
    if (!random.OneIn(3)) text += mark;
    text += Digits(random, 21);
    if (random.OneIn(3)) {
        text += random.Of("Ee");
        if (random.OneIn(2)) text += random.Of("+-");
        text += Digits(random, 4);
    }
    text.append(static_cast<std::size_t>(random.Between(0, 2)), ' ');
    return text;
}

// Any short string of the characters that mean something to a conversion, and a few that do not.
std::string AnyText(Random& random)
{
    std::string text;
    for (auto count = random.Between(0, 12); count > 0; --count)
        text += random.Of("0123456789 +-,.eEx$\ta");
    return text;
}

void PrintDecimalTexts(Printer& out, Random& random)
{
    for (int i = 0; i < kDecimalTexts; ++i) {
        const char mark = random.Of(",.");
        const std::string text = random.OneIn(4) ? AnyText(random) : NumberLikeText(random, mark);
        out.Line(std::string("decimal ") + mark + " '" + text + "' " + Outcome([&] {
                     const calc::Extended value = calc::TextToDecimal(text, mark);
                     return Image(value) + " " + Outcome([&] { return Bits(calc::ToDouble(value)); });
                 }));
    }
}

// Decimal or hexadecimal digits around the 32-bit limits, with the spaces and signs that count.
std::string IntegerLikeText(Random& random)
{
    std::string text(static_cast<std::size_t>(random.Between(0, 1)), ' ');
    if (random.OneIn(3)) text += random.Of("+-");
    const bool hexadecimal = random.OneIn(3);
    if (hexadecimal) text += random.OneIn(4) ? std::string("0x") : std::string(1, random.Of("$xX"));
    for (auto count = random.Between(0, hexadecimal ? 10 : 11); count > 0; --count)
        text += random.Of(hexadecimal ? "0123456789ABCDEFabcdef" : "0123456789");
    if (random.OneIn(20)) text += ' ';
    return text;
}

void PrintIntegerTexts(Printer& out, Random& random)
{
    for (int i = 0; i < kIntegerTexts; ++i) {
        const std::string text = random.OneIn(4) ? AnyText(random) : IntegerLikeText(random);
        out.Line("integer '" + text + "' " + Outcome([&] { return std::to_string(calc::TextToInteger(text)); }));
    }
}

// Any 64 bits for some (NaNs, infinities, subnormals), else a volume-like magnitude of 1E-12 to 1E48.
double AnyVolume(Random& random)
{
    if (random.OneIn(8)) return calc::internal::BitCast<double>(random.Bits());
    const std::uint64_t sign = random.OneIn(10) ? std::uint64_t{1} << 63 : 0;
    const auto exponent = static_cast<std::uint64_t>(random.Between(1023 - 40, 1023 + 160));
    return calc::internal::BitCast<double>(sign | exponent << 52 | (random.Bits() >> 12));
}

void PrintVolumes(Printer& out, Random& random)
{
    for (int i = 0; i < kVolumes; ++i) {
        const char mark = random.Of(",.");
        const double volume = AnyVolume(random);
        calc::SetDecimalMark(mark);
        out.Line(std::string("volume ") + mark + " " + Bits(volume) + " " +
                 Outcome([&] { return calc::VolumeToText(volume); }));
    }
}

} // namespace

int main()
{
    Printer out;
    Random random;
    PrintLogTable(out);
    calc::SetDecimalMark(',');
    PrintSawnTimber(out, random, "board", 100, 500);
    PrintSawnTimber(out, random, "beam", 100, 200);
    PrintDecimalTexts(out, random);
    PrintIntegerTexts(out, random);
    PrintVolumes(out, random);
    return 0;
}
