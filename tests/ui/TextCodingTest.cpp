// UTF-8 by characters and the ANSI code page of typed characters (Windows-1251), and the icon's
// XPM reader.

#include <gtest/gtest.h>

#include <iterator>

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/rules/Utf8.h"
#include "ui/toolkit/rules/XpmImage.h"

namespace {

// The four characters take 1, 2, 3 and 4 bytes, 10 in all, so each UTF-8 length is covered.
// Character 2 begins after 1 + 2 = 3 bytes, and an index past the end gives the end of the text.
TEST(Utf8, CountsAndFindsCharacters)
{
    std::string text = "aЖ€😀";
    EXPECT_EQ(toolkit::Utf8Length(text), 4);
    EXPECT_EQ(toolkit::Utf8Offset(text, 2), 3u);
    EXPECT_EQ(toolkit::Utf8Offset(text, 4), text.size());
    EXPECT_EQ(toolkit::Utf8Offset(text, 9), text.size());
    EXPECT_EQ(toolkit::EncodeUtf8(toolkit::DecodeUtf8(text)), text);
}

TEST(Utf8, StrayBytesCountOneEach)
{
    // A lone continuation byte, a cut sequence and an overlong form: each byte stands alone.
    std::string text = "\x80z\xD0\xC0\x80";
    // Five bytes, five characters: 0xD0 is cut short because 0xC0 is no continuation byte, and
    // 0xC0 0x80 is an overlong form. Only the z survives decoding.
    EXPECT_EQ(toolkit::Utf8Length(text), 5);
    EXPECT_EQ(toolkit::DecodeUtf8(text), (std::u32string{0xFFFD, U'z', 0xFFFD, 0xFFFD, 0xFFFD}));
}

// Each pair is checked in both directions, so the two conversions cannot drift apart.
TEST(AnsiCodePage, MapsCyrillicAndSigns)
{
    struct { char32_t character; unsigned char byte; } cases[] = {
        {U'0', '0'}, {U'z', 'z'}, {U'\b', 8}, {U'А', 0xC0}, {U'я', 0xFF}, {U'Ё', 0xA8}, {U'ё', 0xB8},
        {U'№', 0xB9}, {U'€', 0x88}, {U'\u00A0', 0xA0}, {U'—', 0x97}};
    for (auto c : cases) {
        EXPECT_EQ(static_cast<unsigned char>(toolkit::ToAnsi(c.character)), c.byte) << int(c.character);
        EXPECT_EQ(toolkit::FromAnsi(static_cast<char>(c.byte)), c.character) << int(c.byte);
    }
}

// The loss goes one way: an unknown character becomes '?', while the unassigned byte 0x98 decodes
// to the replacement character U+FFFD.
TEST(AnsiCodePage, CharactersItLacksBecomeQuestionMarks)
{
    EXPECT_EQ(toolkit::ToAnsi(U'ß'), '?');
    EXPECT_EQ(toolkit::ToAnsi(U'😀'), '?');
    EXPECT_EQ(toolkit::ToAnsi(0xFFFD), '?');
    EXPECT_EQ(toolkit::FromAnsi(static_cast<char>(0x98)), 0xFFFDu);
}

// The header gives width 3, height 2, 3 colours and 1 character per pixel. Pixels come row by row
// as 0xAARRGGBB: named colours get alpha FF, None becomes 0, and hex digits may be in either case.
TEST(XpmImage, ReadsColoursAndTransparency)
{
    const char* const xpm[] = {"3 2 3 1", "  c None", "a c #FF0000", "b c #00ff80", "ab ", " ba"};
    auto image = toolkit::DecodeXpm(xpm, static_cast<int>(std::size(xpm)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 3);
    EXPECT_EQ(image->Height, 2);
    EXPECT_EQ(image->Pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF80, 0, 0, 0xFF00FF80, 0xFFFF0000}));
}

// Each image breaks one thing: a row shorter than its width, a pixel with no colour entry, a
// colour that is not in hex, and fewer rows than the height says. A null pointer with no lines is
// refused as well.
TEST(XpmImage, RejectsMalformedText)
{
    const char* const shortRow[] = {"2 1 1 1", "a c #000000", "a"};
    const char* const unknownPixel[] = {"1 1 1 1", "a c #000000", "b"};
    const char* const badColour[] = {"1 1 1 1", "a c red", "a"};
    const char* const missingRows[] = {"1 2 1 1", "a c #000000", "a"};
    EXPECT_FALSE(toolkit::DecodeXpm(shortRow, 3));
    EXPECT_FALSE(toolkit::DecodeXpm(unknownPixel, 3));
    EXPECT_FALSE(toolkit::DecodeXpm(badColour, 3));
    EXPECT_FALSE(toolkit::DecodeXpm(missingRows, 3));
    EXPECT_FALSE(toolkit::DecodeXpm(nullptr, 0));
}

} // namespace
