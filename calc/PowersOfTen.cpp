/*
 * Serves powers of ten by table lookup.
 */
#include "calc/Extended.h"

#include "calc/internal/PowersOfTen.h"

#include <cassert>

namespace calc {

Extended PowerOfTen(int n)
{
    // Cast below, a negative n would become a huge index.
    assert(n >= 0 && n <= internal::kLargestExactPowerOfTen);
    return internal::kPowersOfTen[static_cast<std::size_t>(n)].value;
}

} // namespace calc
