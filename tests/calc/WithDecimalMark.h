#pragma once
// Sets the process's decimal mark for one test and restores the former one afterwards.

#include "calc/NumericText.h"

namespace kubaturnik_test {

class WithDecimalMark {
public:
    explicit WithDecimalMark(char mark) : saved_(calc::DecimalMark()) { calc::SetDecimalMark(mark); }
    ~WithDecimalMark() { calc::SetDecimalMark(saved_); }
    WithDecimalMark(const WithDecimalMark&) = delete;
    WithDecimalMark& operator=(const WithDecimalMark&) = delete;

private:
    char saved_;
};

} // namespace kubaturnik_test
