#pragma once
// The order's date, written and read as Russian documents write it: DD.MM.YYYY.

#include <compare>
#include <string>
#include <string_view>

namespace order {

struct TDate {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    friend bool operator==(const TDate&, const TDate&) = default;
};

// Two digits of day, a point, two of month, a point, four of year (0001..9999), a day that the
// month has (29.02 in leap years only). Throws OrderError quoting the text:
//   "'3.1.2027' — дата пишется как ДД.ММ.ГГГГ, например 03.01.2027.",
//   "'29.02.2027' — такой даты нет."
//   "03.01.2027" -> {2027, 1, 3}.
TDate ReadDate(std::string_view text);

//   {2027, 1, 3} -> "03.01.2027".
std::string DateText(const TDate& date);

} // namespace order
