#pragma once
// What an extended operation gave, a value or the fault it raised, so that two ways of computing
// it compare in one step.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "ExtendedBuilders.h"
#include "calc/Extended.h"
#include "calc/Failures.h"

namespace kubaturnik_test {

// What an operation gave: a value, or the message of the fault it raised.
struct Outcome {
    calc::Extended value;
    std::optional<std::string> fault;
};

inline bool operator==(const Outcome& a, const Outcome& b)
{
    return a.fault == b.fault && (a.fault || calc::SameImage(a.value, b.value));
}

inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    if (outcome.fault) return out << '"' << *outcome.fault << '"';
    calc::PrintTo(outcome.value, &out);
    return out;
}

inline Outcome Software(const std::function<calc::Extended()>& operation)
{
    try {
        return {operation(), std::nullopt};
    } catch (const calc::MathError& error) {
        return {calc::Extended(), error.what()};
    }
}

} // namespace kubaturnik_test
