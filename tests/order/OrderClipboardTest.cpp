// The clipboard's copies of lines: tab-separated cells with a header row and the current mark, and
// an HTML table in which no text of an order becomes markup.

#include <gtest/gtest.h>

#include <string>

#include "order/OrderClipboard.h"
#include "order/OrderTable.h"
#include "tests/calc/WithDecimalMark.h"
#include "tests/order/SampleOrders.h"

namespace {

using kubaturnik_test::WithDecimalMark;

// The text opens with this row, which ends in CRLF; sizeof kHeader - 1 leaves out the closing NUL,
// so it is both the header's length and the offset where the first line starts.
const char kHeader[] = "Вид\tДлина, м\tШирина, мм\tТолщина, мм\tДиаметр, см\tСчитать\tКоличество\tЦена за м³, ₽\t"
                       "Объём штуки, м³\tШтук\tОбъём, м³\tСтоимость, ₽\tКак получено\r\n";

TEST(OrderClipboardTest, CopiesTheSelectedLinesOrAllAsCells)
{
    const order::TOrder order = order_test::SmallOrder();
    {
        const WithDecimalMark comma(',');
        const std::string text = order::CopiedLinesText(order, {2, 0, 2, 99});
        EXPECT_EQ(text.substr(0, sizeof kHeader - 1), kHeader);
        const std::string board = "Обрезная доска\t6\t150\t50\t\tшт.\t10\t12500,00\t0,045\t10\t0,45\t5625,00\t6 м × 150 мм";
        const std::size_t boardAt = text.find(board);
        EXPECT_EQ(boardAt, sizeof kHeader - 1);
        EXPECT_GT(text.find("\r\nБревно\t4,5\t\t\t24\tшт.\t12\t\t0,24\t12\t2,88\t\t"), boardAt);
        EXPECT_EQ(text.find("Брус"), std::string::npos);
    }
    const WithDecimalMark point('.');
    // An empty selection means all lines. Count and price follow the mark in force, hence 1.5 and
    // 9800.50 under the point.
    const std::string all = order::CopiedLinesText(order, {});
    EXPECT_NE(all.find("\r\nБрус\t6\t150\t100\t\tм³\t1.5\t9800.50\t"), std::string::npos);
    std::size_t rows = 0;
    // Counts line ends, stepping past both characters of each CRLF: one header and three lines
    // make 4.
    for (std::size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at + 2)) ++rows;
    EXPECT_EQ(rows, 4u);
}

TEST(OrderClipboardTest, EscapesEveryTextOfTheHtmlTable)
{
    EXPECT_EQ(order::HtmlEscaped("<script>alert('x') & \"y\"</script>"),
              "&lt;script&gt;alert(&#39;x&#39;) &amp; &quot;y&quot;&lt;/script&gt;");
    const WithDecimalMark comma(',');
    const std::string html = order::CopiedLinesHtml(order_test::SmallOrder(), {0});
    EXPECT_EQ(html.rfind("<table><thead><tr><th>Вид</th>", 0), 0u);
    EXPECT_NE(html.find("<tr><td>Обрезная доска</td><td>6</td><td>150</td>"), std::string::npos);
    // 21 is the length of the closing tags: 5 + 8 + 8.
    EXPECT_EQ(html.substr(html.size() - 21), "</tr></tbody></table>");
}

} // namespace
