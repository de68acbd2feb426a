/*
 * Converts between a ten-character date text and a TDate. Reading first checks the shape, then the
 * digits, then the calendar, and each step relies on the one before it.
 */
#include "order/OrderDate.h"

#include <string>

#include "order/OrderError.h"

namespace order {

namespace {

bool IsLeapYear(int year)
{
    // So 2028 and 2000 are leap years, 1900 and 2027 are not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; ReadDate tests that before calling.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number of the digits text[first, first + count), or -1 when one of them is no digit.
int Digits(std::string_view text, std::size_t first, std::size_t count)
{
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

TDate ReadDate(std::string_view text)
{
    const std::string quoted = "'" + std::string(text) + "' — ";
    // The length comes first: it keeps the two marks and the reads by Digits below inside the
    // text.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        throw OrderError(quoted + "дата пишется как ДД.ММ.ГГГГ, например 03.01.2027.");
    const TDate date{Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2)};
    if (date.Year < 0 || date.Month < 0 || date.Day < 0)
        throw OrderError(quoted + "дата пишется как ДД.ММ.ГГГГ, например 03.01.2027.");
    // "00.01.2027" gets here, since its zeros are digits, and is refused as no such date.
    if (date.Year < 1 || date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month))
        throw OrderError(quoted + "такой даты нет.");
    return date;
}

std::string DateText(const TDate& date)
{
    const auto padded = [](int value, std::size_t width) {
        std::string digits = std::to_string(value);
        // The comparison keeps the unsigned subtraction from wrapping; longer numbers are not cut.
        return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
    };
    return padded(date.Day, 2) + "." + padded(date.Month, 2) + "." + padded(date.Year, 4);
}

} // namespace order
