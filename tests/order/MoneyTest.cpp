// Prices as typed, a line's cost rounded half up to a kopeck, money's text and the VAT line.

#include <gtest/gtest.h>

#include <string>

#include "ExpectFailure.h"
#include "calc/Failures.h"
#include "order/ExactDecimal.h"
#include "order/Money.h"
#include "order/OrderError.h"
#include "order/Vat.h"
#include "tests/calc/WithDecimalMark.h"

namespace {

using order::TMoney;

// A single digit after the mark means tens of kopecks: '12500,5' is 1250050, '12500,05' is
// 1250005. Digits may be missing on one side of the mark, and the limit of 10 000 000 roubles is
// itself still accepted.
TEST(Price, ReadsRoublesAndAtMostTwoDigitsOfKopecks)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    struct Row { const char* text; std::uint64_t kopecks; };
    const Row rows[] = {
        {"12500", 1250000},   {"12500,5", 1250050}, {"12500,05", 1250005}, {" 12500,00 ", 1250000},
        {",5", 50},           {"12500,", 1250000},  {"0", 0},              {"10000000", 1000000000},
        {"10000000,00", 1000000000}, {"0009,99", 999},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(order::ReadPrice(row.text), TMoney::FromUnits(row.kopecks)) << row.text;
    }
    // A blank field is no price and no error, unlike '0', which is a price of zero.
    EXPECT_FALSE(order::ReadPrice("").has_value());
    EXPECT_FALSE(order::ReadPrice("   ").has_value());
}

// OrderError carries the order's own messages, ConversionError that of the number conversion. The
// sign alone does not decide between them: '-5' gets the first, '-x' the second. The long row of
// nines does not fit in 64 bits and must still be reported as above the limit.
TEST(Price, RejectsWhatTheOrderDoesNotTakeQuotingTheText)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    struct Row { const char* text; const char* message; };
    const Row orderRules[] = {
        {"-5", "'-5' — цена не может быть отрицательной."},
        {"12,345", "'12,345' — в цене не больше двух знаков после «,»."},
        {"1E3", "'1E3' — цена пишется цифрами: рубли, «,» и копейки."},
        {"+5", "'+5' — цена пишется цифрами: рубли, «,» и копейки."},
        {",", "',' — цена пишется цифрами: рубли, «,» и копейки."},
        {"10000000,01", "'10000000,01' — цена выше предела 10\u00A0000\u00A0000,00\u00A0₽ за м³."},
        {"99999999999999999999999", "'99999999999999999999999' — цена выше предела 10\u00A0000\u00A0000,00\u00A0₽ за м³."},
    };
    for (const Row& row : orderRules) {
        order_test::ExpectFailure<order::OrderError>([&] { order::ReadPrice(row.text); }, row.message);
    }
    // Under the comma '12.5' is not a number, and a space between digits is refused although
    // spaces around a price are accepted.
    for (const char* text : {"12a", "12.5", "12 500", "₽", "-x"}) {
        order_test::ExpectFailure<calc::ConversionError>([&] { order::ReadPrice(text); },
                                                         "'" + std::string(text) + "' is not a valid floating point value");
    }
}

TEST(Price, FollowsTheDecimalMark)
{
    const kubaturnik_test::WithDecimalMark mark('.');
    EXPECT_EQ(order::ReadPrice("12500.5"), TMoney::FromUnits(1250050));
    EXPECT_THROW(order::ReadPrice("12500,5"), calc::ConversionError);
    // The field's text has no group separators or currency sign, so it has a form that ReadPrice
    // accepts; MoneyText adds both.
    EXPECT_EQ(order::PriceFieldText(TMoney::FromUnits(1250050)), "12500.50");
    EXPECT_EQ(order::MoneyText(TMoney::FromUnits(1250050)), "12\u00A0500.50\u00A0₽");
}

// The product is rounded once, from its exact value: 0,015 x 100 is 1.5 kopecks and gives 2, while
// 0,0149999999999999 x 100 stays just under the half and gives 1. Binary doubles cannot hold 0,015
// exactly, which could tip such a half either way.
TEST(Money, CostIsTheShownVolumeTimesThePriceHalfUpToAKopeck)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    struct Row { const char* volume; std::uint64_t priceKopecks; const char* cost; };
    const Row rows[] = {
        {"0,45", 1250000, "5\u00A0625,00\u00A0₽"},
        {"0,0132", 37, "0,00\u00A0₽"},      // 0,4884 kopeck
        {"0,015", 100, "0,02\u00A0₽"},      // 1,5 kopecks: the half goes up
        {"0,0149999999999999", 100, "0,01\u00A0₽"},
        {"0,045", 1, "0,00\u00A0₽"},        // 0,045 kopeck
        {"1200", 99, "1\u00A0188,00\u00A0₽"},
        {"1E15", 1, "10\u00A0000\u00A0000\u00A0000\u00A0000,00\u00A0₽"},
        {"9,999E-5", 1000000000, "999,90\u00A0₽"},
        {"2,88", 1250000, "36\u00A0000,00\u00A0₽"},
        {"0", 1250000, "0,00\u00A0₽"},
    };
    for (const Row& row : rows) {
        const order::TExactDecimal volume = *order::ReadShownDecimal(row.volume, ',');
        EXPECT_EQ(order::MoneyText(order::CostOf(volume, TMoney::FromUnits(row.priceKopecks))), row.cost) << row.volume;
    }
}

// Included takes a sixth of the total, 10000 / 6 = 1666.67 -> 1667, and OnTop adds a fifth.
// Rounding line by line would differ: three lines of 1 kopeck would each include 0, but their
// total of 3 includes 0.5, rounded to 1.
TEST(Vat, TakenOnceFromTheTotalHalfUp)
{
    struct Row { order::TVatChoice choice; std::uint64_t total; std::optional<std::uint64_t> vat; std::uint64_t toPay; };
    using enum order::TVatChoice;
    const Row rows[] = {
        {None, 10000, std::nullopt, 10000},   {Included, 10000, 1667, 10000}, {OnTop, 10000, 2000, 12000},
        {Included, 3, 1, 3},                  // 0,005 ₽ goes up
        {Included, 2, 0, 2},                  {OnTop, 3, 1, 4},  // 0,006 -> 0,01
        {OnTop, 2, 0, 2},                     // 0,004 -> 0
        {Included, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const order::TVatFigures figures = order::ComputeVat(row.choice, TMoney::FromUnits(row.total));
        EXPECT_EQ(figures.Vat.has_value(), row.vat.has_value());
        // None has to give no figure at all, which differs from the zero VAT of a zero total. Vat
        // is compared as an optional, so a missing one fails the check without being dereferenced.
        if (row.vat) {
            EXPECT_EQ(figures.Vat, TMoney::FromUnits(*row.vat)) << row.total;
        }
        EXPECT_EQ(figures.TotalToPay, TMoney::FromUnits(row.toPay)) << row.total;
    }
    EXPECT_EQ(order::VatChoiceText(None), "без НДС");
    EXPECT_EQ(order::VatChoiceText(Included), "в т. ч. НДС 20 %");
    EXPECT_EQ(order::VatChoiceText(OnTop), "НДС 20 % сверху");
}

} // namespace
