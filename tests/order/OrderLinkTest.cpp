// The order's link: it reads back the same order, stays short for a usual order, and refuses what
// is not a link to an order, saying what is wrong.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "order/Base64Url.h"
#include "order/Deflate.h"
#include "order/OrderLink.h"
#include "tests/calc/WithDecimalMark.h"
#include "tests/order/SampleOrders.h"

namespace {

using kubaturnik_test::WithDecimalMark;
using order::ReadOrderLink;
using order::TOrder;

// Gives "(read)" for a link that is accepted, so a case that should be refused shows up in the
// comparison.
std::string FailureOf(std::string_view fragment)
{
    const order::TOrderReading reading = ReadOrderLink(fragment);
    const auto* failure = std::get_if<order::TReadFailure>(&reading);
    return failure ? failure->Message() : "(read)";
}

// Packs any text the way a link does. The encoding and the compression are then in order, and a
// refusal must come from the size or the contents of the unpacked text.
std::string LinkOf(const std::string& text)
{
    return "order=" + order::Base64UrlEncoded(order::Deflated(text));
}

TEST(OrderLinkTest, ReadsBackTheSameOrderUnderAnotherMark)
{
    std::mt19937 random(2);
    for (int round = 0; round < 30; ++round) {
        // Even rounds write with the comma and read with the point, odd rounds the other way
        // about, so the mark always differs between the two ends.
        const WithDecimalMark writing(round % 2 == 0 ? ',' : '.');
        const TOrder original = order_test::RandomOrder(random, random() % 60);
        const std::string link = order::OrderLinkFragment(original);
        const WithDecimalMark reading(round % 2 == 0 ? '.' : ',');
        // The link is read here with the leading # of a page address; the refusals below pass it
        // without one, and both forms are taken.
        const order::TOrderReading back = ReadOrderLink("#" + link);
        ASSERT_TRUE(std::holds_alternative<TOrder>(back)) << std::get<order::TReadFailure>(back).Message();
        EXPECT_EQ(order_test::Difference(std::get<TOrder>(back), original), "");
    }
}

TEST(OrderLinkTest, KeepsAUsualOrderWellUnderTheLinkLimit)
{
    // A hundred lines of one board: the link the window may share.
    const std::string link = order::OrderLinkFragment(order_test::OrderOfBoards(100));
    // Half the limit leaves room for orders whose lines repeat less and so compress worse than a
    // hundred equal boards.
    EXPECT_LT(link.size(), order::kLongestSharedLink / 2);
    // Only base64url characters and the = of the key occur, so nothing in the link needs
    // percent-encoding.
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=", 0), std::string::npos);
}

TEST(OrderLinkTest, RefusesWhatIsNotALinkToAnOrder)
{
    const WithDecimalMark comma(',');
    const std::string good = order::OrderLinkFragment(order_test::SmallOrder());
    // A link carries only the inputs; this is the text it packs, which the last case alters.
    const std::string text = order::OrderFileText(order_test::SmallOrder(), order::TOrderTextForm::InputsOnly);
    // The cases fail at successive stages: the key, the length, the alphabet, the compressed
    // stream, the unpacked size and the order itself. Places are counted from 1 after the key, so
    // the + in AB+C is at 3. A long run of one character packs into a short link, so that case
    // passes the length check and is stopped while unpacking.
    const struct {
        const char* name;
        std::string fragment;
        std::string message;
    } cases[] = {
        {"another fragment", "#top", "Ссылка не на смету: нет «order=»."},
        {"longer than the decoder takes", "order=" + std::string(order::kLongestReadLink, 'A'),
         "Ссылка длиннее 2\u00A0097\u00A0152 знаков."},
        {"not base64url", "order=AB+C", "Ссылка испорчена: знак «+» на месте 3 — не из base64url."},
        {"cut", good.substr(0, good.size() - 8), "Ссылка испорчена: поток сжатых данных обрывается."},
        {"a bomb", LinkOf(std::string(order::kLargestOrderFile + 1, ';')),
         "Ссылка испорчена: в распакованном виде больше 1048576 байт."},
        {"not an order", LinkOf("Имя;Телефон\r\n"), "Смета в ссылке, строка 1: это не файл сметы: в первой ячейке не «Смета»."},
        {"a size not in the list", LinkOf([&] {
             std::string bad = text;
             // 8 is the length of ;150;50; and the first match is the board, as the beam has
             // ;150;100;.
             bad.replace(bad.find(";150;50;"), 8, ";120;50;");
             return bad;
         }()),
         "Смета в ссылке, строка 4: '120' нет в списке: ширина обрезной доски."},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.fragment), c.message) << c.name;
}

// What the page asks before it reads the address: whether the fragment is meant as an order at all.
TEST(OrderLinkTest, TellsAnOrderLinkByItsKey)
{
    // Only the key counts: this link is refused by ReadOrderLink, yet it is still meant as an
    // order, so the page can report what is wrong. One leading # is allowed, not two.
    EXPECT_TRUE(order::IsOrderLink("order=AB+C"));
    EXPECT_TRUE(order::IsOrderLink("#order="));
    EXPECT_FALSE(order::IsOrderLink("#top"));
    EXPECT_FALSE(order::IsOrderLink(""));
    EXPECT_FALSE(order::IsOrderLink("##order=AAAA"));
}

} // namespace
