// Texts across the module's imports from the page (WebLibrary.js), under node: every byte goes and
// comes back, whatever the text holds, and "none" stays apart from the empty text.

#include <gtest/gtest.h>

#include <string>

#include "ui/toolkit/Backend.h"
#include "ui/toolkit/web/WebFiles.h"

namespace {

using namespace std::string_literals;

TEST(PageImportsTest, TextsGoToThePageAndComeBackWhole)
{
    const auto backend = toolkit::backend::CreateBackend();
    const struct {
        const char* name;
        std::string text;
        std::string lower;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII", "ABC", "abc"},
        {"NUL inside and at the end", "A\0B\0"s, "a\0b\0"s},
        {"two bytes a character", "ЁЖИК", "ёжик"},
        {"three bytes", "€ №", "€ №"},
        {"four bytes, outside the BMP", "\U00010400 \U0001F600", "\U00010428 \U0001F600"},
        {"not UTF-8: the replacement character", "A\xff", "a\xef\xbf\xbd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backend->LowerCase(c.text), c.lower) << c.name;
}

TEST(PageImportsTest, NoAnswerIsNoneNotEmpty)
{
    // Under node the page holds no file and keeps nothing.
    EXPECT_EQ(toolkit::web::TakeDroppedFile("1/order.csv"), std::nullopt);
    EXPECT_EQ(toolkit::web::KeptText("kubaturnik-order"), std::nullopt);
    EXPECT_EQ(toolkit::web::KeepText("kubaturnik-order", "text"), "");
}

} // namespace
