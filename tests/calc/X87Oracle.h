#pragma once
// The processor's own x87 unit as the oracle of the extended arithmetic. The unit runs with 64-bit
// precision, rounding to nearest and every fault masked; the flags an operation raised are read
// back as the MathError that the core's control word (invalid operation, division by zero and
// overflow unmasked) would have raised instead. Operands and results travel as bit images.

#include <cfloat>

// 32-bit x86 is left out although its long double is the same format: doubles travel there
// through x87 registers, which quiets signaling NaNs on the way.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && LDBL_MANT_DIG == 64
#define KUBATURNIK_HAVE_X87 1
#endif

#ifdef KUBATURNIK_HAVE_X87

#include <cfenv>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "ExtendedBuilders.h"
#include "Oracles.h"
#include "Outcome.h"
#include "calc/Extended.h"
#include "calc/Failures.h"
#include "calc/internal/ExtendedFormat.h"

namespace kubaturnik_test {

// The fault the core's control word makes of the flags that the unit raised, the first of
// invalid operation, division by zero and overflow.
inline std::optional<std::string> FaultOfFlags()
{
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (flags & FE_INVALID) return "Invalid floating point operation";
    if (flags & FE_DIVBYZERO) return "Floating point division by zero";
    if (flags & FE_OVERFLOW) return "Floating point overflow";
    return std::nullopt;
}

inline Outcome Hardware(const std::function<long double()>& operation)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile long double result = operation();
    const std::optional<std::string> fault = FaultOfFlags();
    return {fault ? calc::Extended() : FromHardware(result), fault};
}

inline std::uint16_t X87ControlWord()
{
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void SetX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

// For its lifetime: the core's precision and rounding, and all faults masked so that the unit
// reports them as flags.
class MaskedX87 {
public:
    MaskedX87() : saved_(X87ControlWord())
    {
        using namespace calc::internal;
        SetX87ControlWord(static_cast<std::uint16_t>((saved_ & ~kPrecisionRoundingMask) |
                                                     (kCoreControlWord & kPrecisionRoundingMask) | kFaultsMask));
    }
    ~MaskedX87() { SetX87ControlWord(saved_); }
    MaskedX87(const MaskedX87&) = delete;
    MaskedX87& operator=(const MaskedX87&) = delete;

private:
    std::uint16_t saved_;
};

} // namespace kubaturnik_test

#endif
