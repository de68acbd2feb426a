/*
 * Both failure functions hand their own message ending to one helper, which throws
 * ConversionError, so control never returns to the caller.
 */
#include "calc/internal/ConversionFailure.h"

#include <string>

#include "calc/Failures.h"

namespace calc::internal {

namespace {

[[noreturn]] void Fail(std::string_view text, std::string_view message)
{
    std::string quoted;
    // The 2 is for the quote marks, so appending never reallocates.
    quoted.reserve(text.size() + message.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    quoted += message;
    throw ConversionError(quoted);
}

} // namespace

void FailIntegerText(std::string_view text)
{
    Fail(text, " is not a valid integer value");
}

void FailDecimalText(std::string_view text)
{
    Fail(text, " is not a valid floating point value");
}

} // namespace calc::internal
