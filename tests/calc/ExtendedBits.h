#pragma once
// Extended values compared by their bits in the conversion tests, and the oracles beside them.

#include <gtest/gtest.h>

#include "ExtendedBuilders.h"
#include "Oracles.h"
#include "calc/Extended.h"

namespace kubaturnik_test {

inline testing::AssertionResult HaveSameBits(const calc::Extended& actual, const calc::Extended& expected)
{
    if (calc::SameImage(actual, expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

} // namespace kubaturnik_test
