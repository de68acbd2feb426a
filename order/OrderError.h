#pragma once
// The failure of the order's own rules. Each carries its user-facing Russian message as what(),
// quoting the rejected text: "'12,345' — в цене не больше двух знаков после «,»." Texts that are no
// number at all fail with the core's calc::ConversionError instead.

#include <stdexcept>

namespace order {

class OrderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace order
