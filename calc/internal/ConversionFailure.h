#pragma once
// The Conversion failures of the text-to-number conversions, with the whole text quoted unchanged.

#include <string_view>

namespace calc::internal {

[[noreturn]] void FailIntegerText(std::string_view text);
[[noreturn]] void FailDecimalText(std::string_view text);

} // namespace calc::internal
