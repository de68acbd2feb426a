// The printed order as data, for 1, 40 and 400 lines and a long note: the page count, nothing
// overlapping, nothing beyond the margins, every line on exactly one page, and the page numbers.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "order/OrderPages.h"
#include "tests/calc/WithDecimalMark.h"
#include "tests/order/SampleOrders.h"

namespace {

using order::TPlacedText;
using order::TPrintPage;

// A plain metric: every character half an em wide, bold a tenth wider.
int Width(std::string_view text, const order::TPrintFont& font)
{
    int characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const int em = font.Points * 3528 / 1000;  // a point is 0.3528 mm
    return characters * em * (font.Bold ? 11 : 10) / 20;
}

const order::TPageHeading kHeading{"Производство пиломатериалов\u00A0 +7 (000) 111-22-33", "04.01.2027"};

bool Overlap(const TPlacedText& a, const TPlacedText& b)
{
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// The layout's rules on every page; returns the page of each of the order's lines.
std::map<std::size_t, std::set<std::size_t>> CheckPages(const std::vector<TPrintPage>& pages)
{
    std::map<std::size_t, std::set<std::size_t>> pagesOfLine;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<TPlacedText>& texts = pages[p].Texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const TPlacedText& t = texts[i];
            EXPECT_GE(t.X, order::kPageMargin) << t.Text;
            EXPECT_LE(t.X + t.Width, order::kPageWidth - order::kPageMargin) << t.Text;
            EXPECT_GE(t.Y, order::kPageMargin) << t.Text;
            EXPECT_LE(t.Y + t.Height, order::kPageHeight - order::kPageMargin) << t.Text;
            EXPECT_EQ(t.Width, Width(t.Text, t.Font)) << "cut: " << t.Text;
            EXPECT_EQ(t.Height, order::LineHeight(t.Font));
            for (std::size_t k = i + 1; k < texts.size(); ++k)
                EXPECT_FALSE(Overlap(t, texts[k])) << "page " << p + 1 << ": '" << t.Text << "' and '" << texts[k].Text << "'";
            if (t.Line) pagesOfLine[*t.Line].insert(p);
        }
        const std::string number = "Страница " + std::to_string(p + 1) + " из " + std::to_string(pages.size());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const TPlacedText& t) { return t.Text == number; })) << number;
    }
    return pagesOfLine;
}

bool Holds(const TPrintPage& page, const std::string& text)
{
    return std::any_of(page.Texts.begin(), page.Texts.end(), [&](const TPlacedText& t) { return t.Text == text; });
}

TEST(OrderPagesTest, LaysOutOrdersOf1And40And400Lines)
{
    const kubaturnik_test::WithDecimalMark comma(',');
    const struct {
        std::size_t lines;
        std::size_t pages;
    } cases[] = {{1, 1}, {40, 2}, {400, 14}};
    for (const auto& c : cases) {
        const std::vector<TPrintPage> pages = order::OrderPages(order_test::OrderOfBoards(c.lines), kHeading, Width);
        EXPECT_EQ(pages.size(), c.pages) << c.lines << " lines";
        const auto pagesOfLine = CheckPages(pages);
        ASSERT_EQ(pagesOfLine.size(), c.lines);
        for (const auto& [line, on] : pagesOfLine) EXPECT_EQ(on.size(), 1u) << "line " << line + 1;
        // The title on the first page, the header row on every page, the amount to pay on the last.
        EXPECT_TRUE(Holds(pages.front(), kHeading.Title));
        EXPECT_TRUE(Holds(pages.front(), "Смета от 04.01.2027"));
        for (const TPrintPage& page : pages) EXPECT_TRUE(Holds(page, "Стоимость"));
        EXPECT_TRUE(std::any_of(pages.back().Texts.begin(), pages.back().Texts.end(),
                                [](const TPlacedText& t) { return t.Text.rfind("К оплате: ", 0) == 0; }));
    }
}

TEST(OrderPagesTest, WrapsLongTextsAndANoteOfManyLines)
{
    const kubaturnik_test::WithDecimalMark comma(',');
    order::TOrder order = order_test::SmallOrder();
    std::string note;
    for (int i = 0; i < 150; ++i) note += "строка " + std::to_string(i) + "\n";
    order.SetNote(note + std::string(400, 'x'));
    const std::vector<TPrintPage> pages = order::OrderPages(order, kHeading, Width);
    EXPECT_EQ(pages.size(), 3u);
    const auto pagesOfLine = CheckPages(pages);
    EXPECT_EQ(pagesOfLine.size(), 3u);
    EXPECT_TRUE(Holds(pages.front(), "Смета № 12 от 03.01.2027"));
    EXPECT_TRUE(Holds(pages.back(), "НДС 20 % сверху: 4\u00A0123,95\u00A0₽"));
}

} // namespace
