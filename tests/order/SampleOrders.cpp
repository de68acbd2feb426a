/*
 * Builds orders through the same Add and Set calls that take typed text, and compares two orders
 * down to their lines and totals. Counts and prices are written with the decimal mark in force at
 * the time of the call, so a test sets the mark before it asks for an order. The random orders
 * draw on the caller's generator and advance it, so one seed gives a series of different orders.
 */
#include "tests/order/SampleOrders.h"

#include <vector>

#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/ExactDecimal.h"
#include "order/OrderDate.h"

namespace order_test {

namespace {

using order::TCountBy;
using order::TLineInput;
using order::TTimberKind;

// items must not be empty, since the remainder by 0 is undefined. The result refers into items and
// lives only as long as they do.
template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& items)
{
    return items[random() % items.size()];
}

// Turns "12,5" into "12.5" when the mark is a point. Lengths do not pass through here: "7,5" is
// the table's own text and keeps its comma.
std::string WithMark(std::string text)
{
    for (char& c : text)
        if (c == ',') c = calc::DecimalMark();
    return text;
}

TLineInput RandomInput(std::mt19937& random)
{
    TLineInput input;
    const unsigned kind = random() % 3;
    if (kind == 2) {
        // The diameter is left empty at first because its range depends on the length just picked:
        // 10 to 99 cm for 8 m, 10 to 100 cm for the others.
        input.Size = {TTimberKind::RoundLog, Pick(random, calc::RoundLogSizes().Lengths), "", "", ""};
        // 8 m and 100 cm: the log the table lacks.
        input.Size.Diameter = std::to_string(10 + random() % (input.Size.Length == "8" ? 90 : 91));
    } else {
        const calc::TSawnSizes& sizes = kind == 0 ? calc::EdgedBoardSizes() : calc::BeamSizes();
        input.Size = {kind == 0 ? TTimberKind::EdgedBoard : TTimberKind::Beam, Pick(random, sizes.Lengths),
                      Pick(random, sizes.Widths), Pick(random, sizes.Thicknesses), ""};
    }
    if (random() % 3 == 0) {
        input.CountBy = TCountBy::Volume;
        // The decimals are not padded, so a 7 gives "12,7" and not "12,007"; a volume has one to
        // three decimals.
        input.Count = WithMark(std::to_string(1 + random() % 500) + "," + std::to_string(random() % 1000));
    } else {
        // The scale is drawn first so that counts up to 10 come as often as huge ones; a single
        // draw up to 2 147 483 647 would hardly ever give a small count.
        const unsigned scale = random() % 4;
        input.Count = std::to_string(1 + random() % (scale == 0 ? 10 : scale == 1 ? 1000 : scale == 2 ? 1'000'000 : 2'147'483'647u));
    }
    // One line in four stays unpriced. The decimals run from 10 to 99, so there are always two,
    // the most a price may have.
    if (random() % 4 != 0)
        input.Price = WithMark(std::to_string(random() % 10'000'000) + "," + std::to_string(10 + random() % 90));
    return input;
}

std::string RandomNote(std::mt19937& random)
{
    // Separators, quotes, both kinds of line break, markup and a character outside the basic
    // plane: text that is easily damaged when an order is written and read back.
    const std::vector<std::string> pieces = {"Иванов", ";", "\"", "\r\n", "\n", "=", "Примечание=", "a", " ", "₽", "\t",
                                             "<b>", "&amp;", "😀", "Смета", ","};
    std::string note;
    // From 0 to 11 pieces, so the empty note occurs too, and the longest stays far below the limit
    // of 2000 characters.
    const unsigned count = random() % 12;
    for (unsigned i = 0; i < count; ++i) note += Pick(random, pieces);
    return note;
}

} // namespace

order::TOrder SmallOrder()
{
    order::TOrder order;
    const std::string half = std::string("1") + calc::DecimalMark() + "5";
    order.Add({{TTimberKind::EdgedBoard, "6", "150", "50", ""}, TCountBy::Pieces, "10", "12500"});
    order.Add({{TTimberKind::Beam, "6", "150", "100", ""}, TCountBy::Volume, half, "9800" + std::string(1, calc::DecimalMark()) + "5"});
    order.Add({{TTimberKind::RoundLog, "4,5", "", "", "24"}, TCountBy::Pieces, "12", ""});
    order.SetNumber("12");
    order.SetDate("03.01.2027");
    order.SetVatChoice(order::TVatChoice::OnTop);
    order.SetNote("ООО «Лес; и \"Ко\"»\r\nдоставка в пятницу");
    return order;
}

order::TOrder RandomOrder(std::mt19937& random, std::size_t count)
{
    // The loop below goes by LineCount, not by calls, because an Add that returns NoSuchLog adds
    // nothing. count may not exceed kMostLines, or Add throws.
    order::TOrder order;
    while (order.LineCount() < count) order.Add(RandomInput(random));
    order.SetNote(RandomNote(random));
    // Number and date are each left out about half the time, so orders without them are covered as
    // well.
    if (random() % 2 == 0) order.SetNumber(std::to_string(1 + random() % 2'147'483'647u));
    // Days stop at 28, so every month and year drawn makes a real date that SetDate accepts.
    if (random() % 2 == 0) order.SetDate(order::DateText({static_cast<int>(1 + random() % 9999), static_cast<int>(1 + random() % 12), static_cast<int>(1 + random() % 28)}));
    order.SetVatChoice(static_cast<order::TVatChoice>(random() % 3));
    return order;
}

order::TOrder OrderOfBoards(std::size_t lines)
{
    order::TOrder order;
    // Line n holds n pieces, so no two lines are alike and a lost or swapped line shows.
    for (std::size_t i = 0; i < lines; ++i)
        order.Add({{TTimberKind::EdgedBoard, "6", "150", "50", ""}, TCountBy::Pieces, std::to_string(1 + i), "12500"});
    return order;
}

std::string Difference(const order::TOrder& a, const order::TOrder& b)
{
    // Comes first because the loop below uses a's count to index b as well.
    if (a.LineCount() != b.LineCount()) return "line count";
    if (a.Note() != b.Note()) return "note";
    if (a.Number() != b.Number()) return "number";
    if (a.Date() != b.Date()) return "date";
    if (a.VatChoice() != b.VatChoice()) return "VAT";
    for (std::size_t i = 0; i < a.LineCount(); ++i) {
        const order::TLine& x = a.Line(i);
        const order::TLine& y = b.Line(i);
        // Equal when both are missing or both have the same value. The has_value comparison must
        // stay first, as it guards the dereference of y's volume.
        const bool sameWanted = x.WantedVolume.has_value() == y.WantedVolume.has_value() &&
                                (!x.WantedVolume || order::Compare(*x.WantedVolume, *y.WantedVolume) == 0);
        if (x.Size.Index != y.Size.Index || x.CountBy != y.CountBy || !sameWanted || x.Pieces != y.Pieces ||
            x.Price != y.Price || x.Cost != y.Cost || x.VolumeInUnits != y.VolumeInUnits)
            return "line " + std::to_string(i + 1);
    }
    // With every line equal, a difference here means that the running totals have parted from the
    // lines in one of the orders.
    if (a.Totals().Cost != b.Totals().Cost || a.Totals().Volume != b.Totals().Volume) return "totals";
    return "";
}

} // namespace order_test
