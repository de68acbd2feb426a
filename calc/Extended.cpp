// Classification, comparisons and the general routines of the four basic operations, which the
// inline paths (FastArithmetic.h) call for everything but normal operands with a normal result.
// Each handles its special operands first, then forms the exact result (or a truncation of it with
// a sticky bit) and leaves through RoundPack.

#include "calc/Extended.h"

#include "calc/Failures.h"
#include "calc/internal/ExtendedFormat.h"
#include "calc/internal/FastArithmetic.h"

#include <utility>

namespace calc {

using namespace internal;

namespace internal {

void RaiseInvalidOperation() { throw MathError("Invalid floating point operation"); }
void RaiseDivisionByZero() { throw MathError("Floating point division by zero"); }
void RaiseOverflow() { throw MathError("Floating point overflow"); }

} // namespace internal

namespace {

bool IsQuietNaN(Kind kind) { return kind == Kind::QuietNaN; }

// The processor's choice among quiet NaN operands: the one, or of two the one with the larger
// significand, and of two equal significands the positive one.
Extended PropagateNaN(const Extended& a, Kind kindA, const Extended& b, Kind kindB)
{
    if (!IsQuietNaN(kindB)) return a;
    if (!IsQuietNaN(kindA)) return b;
    if (a.Significand() != b.Significand()) return a.Significand() > b.Significand() ? a : b;
    return a.IsNegative() ? b : a;
}

Extended WithSign(const Extended& x, bool negative)
{
    return negative == x.IsNegative() ? x : -x;
}

// The image in its canonical form (a pseudo-subnormal becomes normal), as any result is.
Extended Canonical(const Unpacked& x)
{
    return RoundPack(x.negative, x.exponent, UInt128{x.significand, 0});
}

// x + y for finite nonzero operands.
Extended AddFinite(Unpacked x, Unpacked y)
{
    // 1. Order by magnitude, so that the difference of magnitudes is not negative and the
    //    result takes the sign of x.
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
    }
    // 2. Align y to x, one bit of headroom above both for the carry of a sum; the bits of y shifted
    //    out are kept as a sticky bit, which is all the rounding needs of them.
    const UInt128 big{x.significand >> 1, x.significand << 63};
    const UInt128 small = ShiftRightJam(UInt128{y.significand >> 1, y.significand << 63},
                                        x.exponent - y.exponent);
    // 3. Add or subtract the magnitudes; an exact cancellation is +0 under round to nearest.
    const UInt128 sum = x.negative == y.negative ? Add(big, small) : Subtract(big, small);
    if (IsZero(sum)) return SignedZero(false);
    return NormalizeRoundPack(x.negative, x.exponent + 1, sum);
}

Extended MultiplyFinite(const Unpacked& x, const Unpacked& y)
{
    // The 128-bit product of the significands is exact; it has its top bit at 126 or 127.
    const int exponent = x.exponent + y.exponent - kExponentBias + 1;
    return NormalizeRoundPack(x.negative != y.negative, exponent,
                              MultiplyWide(x.significand, y.significand));
}

Extended DivideFinite(const Unpacked& x, const Unpacked& y)
{
    // 1. Scale the dividend below 2^64 * divisor and at or above 2^63 * divisor, so that the first
    //    quotient word has its top bit set.
    const bool halve = x.significand >= y.significand;
    const UInt128 dividend = halve ? UInt128{x.significand >> 1, x.significand << 63}
                                   : UInt128{x.significand, 0};
    const int exponent = x.exponent - y.exponent + kExponentBias - (halve ? 0 : 1);
    // 2. Two quotient words: 64 bits of result and 64 more, the last made sticky by any
    //    remainder; a quotient is never exactly halfway, but this keeps the rounding uniform.
    const Division high = DivideWide(dividend, y.significand);
    const Division low = DivideWide(UInt128{high.remainder, 0}, y.significand);
    const std::uint64_t sticky = low.remainder != 0 ? 1u : 0u;
    return RoundPack(x.negative != y.negative, exponent, UInt128{high.quotient, low.quotient | sticky});
}

// Orders the magnitudes of two numbers that are not NaN.
std::strong_ordering CompareMagnitudes(const Extended& a, Kind kindA, const Extended& b, Kind kindB)
{
    auto rank = [](Kind kind) { return kind == Kind::Zero ? 0 : kind == Kind::Finite ? 1 : 2; };
    if (rank(kindA) != rank(kindB) || kindA != Kind::Finite) return rank(kindA) <=> rank(kindB);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? std::strong_ordering::less : std::strong_ordering::greater;
    return x.significand <=> y.significand;
}

} // namespace

bool Extended::IsZero() const { return Classify(*this) == Kind::Zero; }
bool Extended::IsFinite() const { return (signAndExponent_ & kSpecialExponent) != kSpecialExponent; }
bool Extended::IsInfinite() const { return Classify(*this) == Kind::Infinite; }
bool Extended::IsNaN() const { return !IsFinite() && !IsInfinite(); }

Extended internal::AddGeneral(Extended a, Extended b, bool negateB)
{
    const Kind kindA = ClassifyOperand(a);
    const Kind kindB = ClassifyOperand(b);
    const bool negativeB = b.IsNegative() != negateB;
    if (IsQuietNaN(kindA) || IsQuietNaN(kindB)) return PropagateNaN(a, kindA, b, kindB);
    if (kindA == Kind::Infinite) {
        if (kindB == Kind::Infinite && negativeB != a.IsNegative()) RaiseInvalidOperation();
        return a;
    }
    if (kindB == Kind::Infinite) return WithSign(b, negativeB);
    if (kindB == Kind::Zero) {
        if (kindA == Kind::Zero) return SignedZero(a.IsNegative() && negativeB);
        return Canonical(Unpack(a));
    }
    Unpacked y = Unpack(b);
    y.negative = negativeB;
    if (kindA == Kind::Zero) return Canonical(y);
    return AddFinite(Unpack(a), y);
}

Extended internal::MultiplyGeneral(Extended a, Extended b)
{
    const Kind kindA = ClassifyOperand(a);
    const Kind kindB = ClassifyOperand(b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (IsQuietNaN(kindA) || IsQuietNaN(kindB)) return PropagateNaN(a, kindA, b, kindB);
    if (kindA == Kind::Infinite || kindB == Kind::Infinite) {
        if (kindA == Kind::Zero || kindB == Kind::Zero) RaiseInvalidOperation();
        return WithSign(kindA == Kind::Infinite ? a : b, negative);
    }
    if (kindA == Kind::Zero || kindB == Kind::Zero) return SignedZero(negative);
    return MultiplyFinite(Unpack(a), Unpack(b));
}

Extended internal::DivideGeneral(Extended a, Extended b)
{
    const Kind kindA = ClassifyOperand(a);
    const Kind kindB = ClassifyOperand(b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (IsQuietNaN(kindA) || IsQuietNaN(kindB)) return PropagateNaN(a, kindA, b, kindB);
    if (kindA == kindB && (kindA == Kind::Infinite || kindA == Kind::Zero)) RaiseInvalidOperation();
    if (kindA == Kind::Infinite) return WithSign(a, negative);
    if (kindB == Kind::Infinite || kindA == Kind::Zero) return SignedZero(negative);
    if (kindB == Kind::Zero) RaiseDivisionByZero();
    return DivideFinite(Unpack(a), Unpack(b));
}

bool operator==(const Extended& a, const Extended& b) { return (a <=> b) == 0; }

std::partial_ordering operator<=>(const Extended& a, const Extended& b)
{
    // As the unit's FUCOMI: a signaling NaN or an unsupported image is an invalid operation, a
    // quiet NaN is unordered without a fault.
    const Kind kindA = ClassifyOperand(a);
    const Kind kindB = ClassifyOperand(b);
    if (IsQuietNaN(kindA) || IsQuietNaN(kindB)) return std::partial_ordering::unordered;
    // Zeros have no sign here.
    const bool negativeA = a.IsNegative() && kindA != Kind::Zero;
    const bool negativeB = b.IsNegative() && kindB != Kind::Zero;
    if (negativeA != negativeB) return negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
    const std::strong_ordering magnitude = CompareMagnitudes(a, kindA, b, kindB);
    return negativeA ? 0 <=> magnitude : magnitude;
}

} // namespace calc
