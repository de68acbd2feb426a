#pragma once
// The failures the calculation core raises. Each carries its user-facing message as what().

#include <stdexcept>
#include <string>

namespace calc {

// A text that is no number: "'12a' is not a valid integer value",
// "'3.5' is not a valid floating point value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An arithmetic fault of the extended-precision unit with its unmasked exceptions:
// "Floating point overflow", "Floating point division by zero", "Invalid floating point operation".
class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace calc
