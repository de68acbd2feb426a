#pragma once
// The order's tests expect failures by their type and their whole message.

#include <gtest/gtest.h>

#include <string>

namespace order_test {

template <class Failure, class Call>
void ExpectFailure(const Call& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no failure, expected: " << message;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), message);
    }
}

} // namespace order_test
