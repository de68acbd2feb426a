#pragma once
// The failure of the order's own rules. Each carries its user-facing Russian message as what(),
// quoting the rejected text: "'12,345' — в цене не больше двух знаков после «,»." Texts that are no
// number at all fail with the core's calc::ConversionError instead.

#include <stdexcept>
#include <string>
#include <string_view>

namespace order {

class OrderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start of a refusal, "'<text>' — ", quoting the text whole.
inline std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 8);
    quoted += '\'';
    quoted.append(text);
    quoted += "' — ";
    return quoted;
}

} // namespace order
