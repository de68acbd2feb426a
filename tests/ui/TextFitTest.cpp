// What a one-line text shows in a room, with widths of a fixed-advance face (digits 6 px, the
// comma 3 px, "…" 10 px), so that each row can be checked by hand.

#include <gtest/gtest.h>

#include <string>

#include "ui/toolkit/rules/TextFit.h"
#include "ui/toolkit/rules/Utf8.h"

namespace {

int Width(std::string_view text)
{
    int width = 0;
    for (char32_t character : toolkit::DecodeUtf8(text))
        width += character == U',' ? 3 : character == U'\u2026' ? 10 : 6;
    return width;
}

struct FitCase {
    const char* name;
    std::string text;
    int room;
    std::string shown;
};

class TextFit : public testing::TestWithParam<FitCase> {};

TEST_P(TextFit, ShowsTheWholeTextOrABeginningWithAnEllipsis)
{
    const FitCase& c = GetParam();
    const std::string shown = toolkit::FittedText(c.text, c.room, Width);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(Width(shown) <= c.room || shown == "\u2026") << Width(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TextFit,
    testing::Values(
        // "758492,415" is 57 px.
        FitCase{"FitsExactly", "758492,415", 57, "758492,415"},
        FitCase{"OnePixelShort", "758492,415", 56, "758492,4\u2026"},
        // 51 px held "758492,4" (45 px) cut at the edge; with the ellipsis only "758492," fits.
        FitCase{"CutWhereTheFrameEnded", "758492,415", 51, "758492,\u2026"},
        FitCase{"CommaAtTheEnd", "758492,415", 49, "758492,\u2026"},
        FitCase{"BeforeTheComma", "758492,415", 48, "758492\u2026"},
        FitCase{"OneCharacter", "758492,415", 16, "7\u2026"},
        FitCase{"NotEvenOneCharacter", "758492,415", 15, "\u2026"},
        FitCase{"NoRoomAtAll", "0,06", -5, "\u2026"},
        FitCase{"EmptyTextFitsAnywhere", "", 0, ""},
        FitCase{"CyrillicByWholeCharacters", "Объём", 27, "Об\u2026"}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

} // namespace
