/*
 * Turns typed prices into whole kopecks, writes kopecks back as text and multiplies volumes by
 * prices. ReadPrice takes a text by its own digit scan and asks calc::TextToDecimal only once a
 * refusal is certain, to tell a non-number from a number that breaks the order's rules. Both
 * writers share FixedText and differ only in the thousands separator and the currency sign.
 */
#include "order/Money.h"

#include <cassert>
#include <string>

#include "calc/NumericText.h"
#include "order/OrderError.h"

namespace order {

namespace {

constexpr char kNoBreakSpace[] = "\u00A0";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void Reject(std::string_view text, const std::string& why)
{
    throw OrderError("'" + std::string(text) + "' — " + why);
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<TMoney> ReadPrice(std::string_view text)
{
    const std::string_view number = Trimmed(text);
    if (number.empty()) return std::nullopt;
    const char mark = calc::DecimalMark();
    // Step 1: roubles, then the mark and the digits of kopecks.
    std::uint64_t whole = 0;
    std::size_t i = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        // Digits are no longer added once the whole part exceeds the limit, so a very long text
        // cannot overflow 64 bits; the value kept still fails inLimit.
        if (whole <= kPriceLimitKopecks) whole = whole * 10 + static_cast<std::uint64_t>(number[i] - '0');
    }
    const std::size_t wholeDigits = i;
    std::uint64_t kopecks = 0;
    std::size_t fractionDigits = 0;
    if (i < number.size() && number[i] == mark) {
        for (++i; i < number.size() && IsDigit(number[i]); ++i, ++fractionDigits) {
            if (fractionDigits < 2) kopecks = kopecks * 10 + static_cast<std::uint64_t>(number[i] - '0');
        }
    }
    // Brings the fraction to two digits: ",5" has read 5 and becomes 50 kopecks, while "12500,"
    // keeps 0.
    for (std::size_t k = fractionDigits; k < 2; ++k) kopecks *= 10;
    const bool plain = i == number.size() && wholeDigits + fractionDigits > 0;
    const bool inLimit = whole <= kPriceLimitKopecks / 100 && whole * 100 + kopecks <= kPriceLimitKopecks;
    if (plain && fractionDigits <= 2 && inLimit) return TMoney::FromUnits(whole * 100 + kopecks);
    // Step 2: not taken. The core says whether it is a number at all; then the order's rule.
    calc::TextToDecimal(text);
    // The sign is tested first because "-5" is not plain either and would otherwise get the
    // message about digits.
    if (number[0] == '-') Reject(text, "цена не может быть отрицательной.");
    if (!plain) Reject(text, std::string("цена пишется цифрами: рубли, «") + mark + "» и копейки.");
    if (fractionDigits > 2) Reject(text, std::string("в цене не больше двух знаков после «") + mark + "».");
    Reject(text, "цена выше предела " + MoneyText(TMoney::FromUnits(kPriceLimitKopecks)) + " за м³.");
}

std::string PriceFieldText(const TMoney& price)
{
    return FixedText(price, calc::DecimalMark(), 2, "");
}

std::string MoneyText(const TMoney& money)
{
    return FixedText(money, calc::DecimalMark(), 2, kNoBreakSpace) + kNoBreakSpace + "₽";
}

TMoney CostOf(const TExactDecimal& volume, const TMoney& pricePerCubicMetre)
{
    assert(!volume.Negative || volume.Coefficient == 0);
    // Kopecks = coefficient x price in kopecks x 10^exponent: the product is exact in 128 bits
    // (below 10^19 x 10^9), then scaled once.
    const calc::internal::UInt128 product =
        calc::internal::MultiplyWide(volume.Coefficient, pricePerCubicMetre.Units().lo);
    // For 0,015 m³ at 1,00 ₽ the product is 15 x 100 = 1500 with exponent -3, so 1,5 kopecks are
    // rounded to 2.
    if (volume.Exponent < 0) return TMoney::FromUnits(internal::DivideByPowerOfTenHalfUp(product, -volume.Exponent));
    calc::internal::UInt128 scaled;
    const bool fits = internal::MultiplyByPowerOfTen(product, volume.Exponent, scaled);
    assert(fits);
    (void)fits;
    return TMoney::FromUnits(scaled);
}

} // namespace order
