// The window font's bitmap strikes: which one draws a font height, and the one-strike copies.

#include "ui/toolkit/qt/BitmapFontStrikes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(FittingStrike, TheStrikeWithinOnePixelOfTheDesignTextHeight)
{
    const std::vector<int> wine = {13, 16, 20};
    struct Case { int em; std::optional<int> strike; };
    const std::vector<Case> cases = {
        {11, 13}, {12, 13},           // 96 dpi, and a little more
        {13, 16}, {14, 16},           // 120 dpi: -11 * 120 / 96 = -13.75
        {15, std::nullopt},           // 17.7 px wanted: no strike near
        {16, 20}, {17, 20}, {18, 20}, // 144 dpi: -16.5
        {19, std::nullopt}, {22, std::nullopt}, // 192 dpi and beyond: outline face
        {9, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolkit::FittingStrike(c.em, wine), c.strike) << "em " << c.em;
    EXPECT_EQ(toolkit::FittingStrike(11, {}), std::nullopt);
    EXPECT_EQ(toolkit::FittingStrike(14, {16, 17}), 17); // the nearer of two
}

void PutU32(std::string& data, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A font file of one table, EBLC, with a record per strike: ascent, descent and a marker byte.
std::string FontWithStrikes(const std::vector<std::pair<int, int>>& strikes)
{
    const std::size_t table = 12 + 16;
    std::string file(table + 8 + 48 * strikes.size(), '\0');
    file[5] = 1; // one table
    file.replace(12, 4, "EBLC");
    PutU32(file, 12 + 8, table);
    PutU32(file, 12 + 12, static_cast<std::uint32_t>(file.size() - table));
    PutU32(file, table, 0x20000);
    PutU32(file, table + 4, static_cast<std::uint32_t>(strikes.size()));
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        const std::size_t record = table + 8 + 48 * i;
        file[record] = static_cast<char>('A' + i);
        file[record + 16] = static_cast<char>(strikes[i].first);
        file[record + 17] = static_cast<char>(strikes[i].second);
    }
    return file;
}

TEST(SingleStrikeCopies, EachCopyListsOneStrikeFirst)
{
    const std::string font = FontWithStrikes({{11, -2}, {13, -3}, {16, -4}});
    const auto copies = toolkit::SingleStrikeCopies(font);
    ASSERT_EQ(copies.size(), 3u);
    const std::size_t table = 28;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].TextHeight, std::vector<int>({13, 16, 20})[i]);
        ASSERT_EQ(copies[i].FontFile.size(), font.size());
        EXPECT_EQ(copies[i].FontFile.substr(table + 4, 4), std::string("\0\0\0\1", 4));
        EXPECT_EQ(copies[i].FontFile[table + 8], static_cast<char>('A' + i));
    }
}

TEST(SingleStrikeCopies, NoneFromWhatIsNoBitmapFont)
{
    EXPECT_TRUE(toolkit::SingleStrikeCopies("").empty());
    EXPECT_TRUE(toolkit::SingleStrikeCopies("not a font at all, only text").empty());
    std::string font = FontWithStrikes({{11, -2}});
    PutU32(font, 28 + 4, 1000); // more strikes than the table holds
    EXPECT_TRUE(toolkit::SingleStrikeCopies(font).empty());
    std::string cut = FontWithStrikes({{11, -2}});
    EXPECT_TRUE(toolkit::SingleStrikeCopies(cut.substr(0, 40)).empty()); // the table runs past the end
}

} // namespace
