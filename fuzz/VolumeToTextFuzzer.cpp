// VolumeToText of any double (the first 8 input bytes; a 9th byte's low bit picks ',' or '.'):
// no crash, at most 15 significant digits, and the text reads back with TextToDecimal within half
// a unit of its 15th digit. Within 1E-9 .. 1E45, away from a half at the 16th digit, it is also
// the correctly rounded value that printf gives.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "calc/Extended.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "tests/calc/Oracles.h"

namespace {

using kubaturnik_fuzz::Check;

std::string WithPoint(std::string text, char mark)
{
    for (char& c : text)
        if (c == mark)
            c = '.';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    const char mark = size > 8 && (data[8] & 1) ? '.' : ',';
    calc::SetDecimalMark(mark);

    const std::string text = calc::VolumeToText(v);
    if (std::isnan(v)) {
        Check(text == "NAN", "NaN", text);
        return 0;
    }
    if (std::isinf(v)) {
        Check(text == (v < 0 ? "-INF" : "INF"), "an infinity", text);
        return 0;
    }
    Check(text.size() <= 22, "too long a text", text);

    calc::Extended read;
    try {
        read = calc::TextToDecimal(text);
    } catch (const calc::ConversionError&) {
        kubaturnik_fuzz::Fail("the result does not read back", text);
    }
    const calc::Extended exact = calc::Extended::FromDouble(v);
    Check((read - exact).Abs() <= exact.Abs() * calc::Extended::FromDouble(5.01e-15),
          "read back beyond the 15-digit rounding", text);

    const double magnitude = std::fabs(v);
    if (magnitude >= 1e-9 && magnitude < 1e45) {
        if (kubaturnik_test::FarFromAFifteenDigitHalf(v)) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.14e", v);
            Check(std::strtod(WithPoint(text, mark).c_str(), nullptr) == std::strtod(expected, nullptr),
                  "not the correctly rounded 15 digits", text);
        }
    }
    return 0;
}
