// A line's figures and texts: the worked examples, the main window's very volumes for every size,
// the failures in the main window's order of reading, and texts written again with a new mark.

#include <gtest/gtest.h>

#include <string>

#include "ExpectFailure.h"
#include "calc/Extended.h"
#include "calc/Failures.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "calc/TimberSizes.h"
#include "order/OrderError.h"
#include "order/OrderLine.h"
#include "tests/calc/WithDecimalMark.h"

namespace {

using order::TCountBy;
using order::TLineInput;
using order::TTimberKind;

// The length is always 6 m and the diameter is blank. With TCountBy::Volume the count text holds
// the wanted cubic metres instead of pieces.
TLineInput Board(std::string width, std::string thickness, std::string count, std::string price = "",
                 TCountBy by = TCountBy::Pieces)
{
    return {{TTimberKind::EdgedBoard, "6", std::move(width), std::move(thickness), ""}, by, std::move(count), std::move(price)};
}

TLineInput Beam(std::string length, std::string width, std::string thickness, std::string count, std::string price = "")
{
    return {{TTimberKind::Beam, std::move(length), std::move(width), std::move(thickness), ""}, TCountBy::Pieces,
            std::move(count), std::move(price)};
}

// Width and thickness stay blank, since a log is looked up by length and diameter alone.
TLineInput Log(std::string length, std::string diameter, std::string count, std::string price = "",
               TCountBy by = TCountBy::Pieces)
{
    return {{TTimberKind::RoundLog, std::move(length), "", "", std::move(diameter)}, by, std::move(count), std::move(price)};
}

// Numbers are read with the decimal mark in force, so the caller must set one first if its texts
// have a fraction. When there is no line, the check fails and an empty line is returned, which
// lets the test go on without dereferencing an empty optional.
order::TLine Computed(const TLineInput& input)
{
    const std::optional<order::TLine> line = order::ComputeLine(input);
    EXPECT_TRUE(line.has_value());
    return line.value_or(order::TLine{});
}

TEST(OrderLine, WorkedExamples)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    struct Row { const char* name; TLineInput input; const char* explanation; const char* perCubicMetre; };
    // The board: 6 × 0,15 × 0,05 = 0,045 m³, times 10 is 0,45, times 12500 is 5625. Pieces per
    // cubic metre are cut, not rounded: 1 / 0,24 = 4,166… gives 4,1, and 1 / 0,28 = 3,57… gives
    // 3,5. A wanted volume goes up to whole pieces: 1 / 0,045 = 22,2… needs 23, which make 1,035
    // m³. The last row takes the largest count, to show that the pieces and the money are grouped
    // by thousands while the volume is not.
    const Row rows[] = {
        {"board with a price", Board("150", "50", "10", "12500"),
         "6 м × 150 мм × 50 мм = 0,045 м³ на штуку; × 10 шт. = 0,45 м³; × 12\u00A0500,00\u00A0₽/м³ = 5\u00A0625,00\u00A0₽",
         "22 шт. (22,2)"},
        {"log without a price", Log("4,5", "24", "12"),
         "таблица объёмов брёвен (ГОСТ 2708-75): 4,5 м, ⌀ 24 см — 0,24 м³ на штуку; × 12 шт. = 2,88 м³", "4 шт. (4,1)"},
        {"log with a price", Log("4,5", "24", "12", "1000,5"),
         "таблица объёмов брёвен (ГОСТ 2708-75): 4,5 м, ⌀ 24 см — 0,24 м³ на штуку; × 12 шт. = 2,88 м³; "
         "× 1\u00A0000,50\u00A0₽/м³ = 2\u00A0881,44\u00A0₽",
         "4 шт. (4,1)"},
        {"mended cell 7,5 m 15 cm", Log("7,5", "15", "10"),
         "таблица объёмов брёвен (ГОСТ 2708-75): 7,5 м, ⌀ 15 см — 0,182 м³ на штуку (клетка таблицы исправлена по "
         "ГОСТ 2708-75: в старой таблице стояло 0,82 — потеряна единица); × 10 шт. = 1,82 м³",
         "5 шт. (5,4)"},
        {"mended cell 4,5 m 75 cm", Log("4,5", "75", "4"),
         "таблица объёмов брёвен (ГОСТ 2708-75): 4,5 м, ⌀ 75 см — 2,325 м³ на штуку (клетка таблицы исправлена по "
         "ГОСТ 2708-75: в старой таблице стояло 2,235 — переставлены цифры); × 4 шт. = 9,3 м³",
         "0 шт. (0,4)"},
        {"wanted volume", Board("150", "50", "1", "", TCountBy::Volume),
         "6 м × 150 мм × 50 мм = 0,045 м³ на штуку; × 23 шт. (столько нужно, чтобы набрать 1 м³) = 1,035 м³",
         "22 шт. (22,2)"},
        {"beam, grouped pieces", Beam("7", "200", "200", "2147483647", "10000000"),
         "7 м × 200 мм × 200 мм = 0,28 м³ на штуку; × 2\u00A0147\u00A0483\u00A0647 шт. = 601295421,16 м³; "
         "× 10\u00A0000\u00A0000,00\u00A0₽/м³ = 6\u00A0012\u00A0954\u00A0211\u00A0600\u00A0000,00\u00A0₽",
         "3 шт. (3,5)"},
    };
    for (const Row& row : rows) {
        // Adds the row's name to a failure, as the loop's checks share the same source lines.
        SCOPED_TRACE(row.name);
        const order::TLine line = Computed(row.input);
        EXPECT_EQ(order::Explanation(line), row.explanation);
        EXPECT_EQ(order::PiecesPerCubicMetreText(line), row.perCubicMetre);
    }
    const order::TLine board = Computed(Board("150", "50", "10", "12500"));
    EXPECT_EQ(order::PieceVolumeText(board), "0,045");
    EXPECT_EQ(order::LineVolumeText(board), "0,45");
    EXPECT_EQ(order::CostText(board), "5\u00A0625,00\u00A0₽");
    // A line without a price has an empty cost, not a zero one.
    EXPECT_EQ(order::CostText(Computed(Log("4,5", "24", "12"))), "");
}

// Bit for bit what the main window shows for the same picks and count, on every size.
TEST(OrderLine, VolumeIsTheMainWindowsForEverySize)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    // From a single piece to the largest 32-bit count, where a slip in the order of multiplying or
    // rounding is most likely to show.
    const char* counts[] = {"1", "7", "99999", "2147483647"};
    for (const char* count : counts) {
        // Boards and beams share one formula and differ in their size lists, so one loop takes
        // both through pointers to the lists.
        for (const auto& [kind, sizes] : {std::pair{TTimberKind::EdgedBoard, &calc::EdgedBoardSizes()},
                                          std::pair{TTimberKind::Beam, &calc::BeamSizes()}}) {
            for (const std::string& length : sizes->Lengths)
                for (const std::string& width : sizes->Widths)
                    for (const std::string& thickness : sizes->Thicknesses) {
                        const order::TLine line = Computed({{kind, length, width, thickness, ""}, TCountBy::Pieces, count, ""});
                        // The expected value comes from the calculator's own function, given the
                        // same texts, so the formula is not restated here.
                        const double expected = calc::SawnTimberVolume(calc::TextToInteger(length), calc::TextToInteger(width),
                                                                       calc::TextToInteger(thickness), calc::TextToInteger(count));
                        // Exact equality is meant: a tolerance, or the texts alone, would hide a
                        // difference in the last bits.
                        EXPECT_EQ(line.Volume, expected);
                        EXPECT_EQ(order::LineVolumeText(line), calc::VolumeToText(expected));
                    }
        }
        for (const std::string& length : calc::RoundLogSizes().Lengths)
            for (const std::string& diameter : calc::RoundLogSizes().Diameters) {
                // The lists write lengths with a comma under any mark, so the comma is passed here
                // by name instead of being taken from the current setting.
                const std::optional<double> expected = calc::RoundLogVolume(
                    calc::ToDouble(calc::TextToDecimal(length, ',')), calc::TextToInteger(diameter), calc::TextToInteger(count));
                const std::optional<order::TLine> line = order::ComputeLine(Log(length, diameter, count));
                // Both sides must agree on which logs the table has. The assertion stops the test
                // at a mismatch, because the next check dereferences the expected volume whenever
                // there is a line.
                ASSERT_EQ(line.has_value(), expected.has_value()) << length << " " << diameter;
                if (line) {
                    EXPECT_EQ(order::LineVolumeText(*line), calc::VolumeToText(*expected));
                }
            }
    }
}

TEST(OrderLine, TheLogTheTableLacksIsAnOutcomeNotAFailure)
{
    // 8 m and 100 cm are each in their own list, but the table has no volume for the pair. That
    // gives an empty optional, whether pieces or a volume is asked for, while a size outside its
    // list throws.
    EXPECT_FALSE(order::ComputeLine(Log("8", "100", "1", "100")).has_value());
    EXPECT_FALSE(order::ComputeLine(Log("8", "100", "5", "", TCountBy::Volume)).has_value());
    // Its texts are read first, as the main window reads its quantity before it looks the log up.
    EXPECT_THROW(order::ComputeLine(Log("8", "100", "x")), calc::ConversionError);
    EXPECT_STREQ(order::kNoSuchLogText, "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.");
}

// The failure's type is checked as well as its message: ConversionError for a text that does not
// read as a number, OrderError for a number that the order does not accept. The call inside is
// qualified because this template has the same name.
template <class Failure>
void ExpectFailure(const TLineInput& input, const std::string& message)
{
    order_test::ExpectFailure<Failure>([&] { order::ComputeLine(input); }, message);
}

// Several inputs have more than one bad text, and the message shows which was read first. A change
// in the reading order would alter these messages even though each input would still be refused.
TEST(OrderLine, FailsAtTheFirstTextThatDoesNotRead)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    using calc::ConversionError;
    using order::OrderError;
    // Boards read their width first, beams their thickness, logs their length.
    ExpectFailure<ConversionError>(Board("", "x", "y", "z"), "'' is not a valid integer value");
    // The width now reads, so the failure moves on to the thickness; the bad count and price
    // behind it are still not reached.
    ExpectFailure<ConversionError>(Board("150", "x", "y", "z"), "'x' is not a valid integer value");
    ExpectFailure<ConversionError>(Beam("6", "w", "t", "1"), "'t' is not a valid integer value");
    // The mark in force is the comma, so a point makes the length unreadable before the list is
    // consulted.
    ExpectFailure<ConversionError>(Log("4.5", "d", "1"), "'4.5' is not a valid floating point value");
    ExpectFailure<ConversionError>(Log("4,5", "d", "1"), "'d' is not a valid integer value");
    // 120 reads as a number, so this is an OrderError that names the size and the kind of timber.
    ExpectFailure<OrderError>(Board("120", "50", "1"), "'120' нет в списке: ширина обрезной доски.");
    ExpectFailure<OrderError>(Board("150", "51", "1"), "'51' нет в списке: толщина обрезной доски.");
    ExpectFailure<OrderError>(Beam("8", "100", "100", "1"), "'8' нет в списке: длина бруса.");
    // Equal value is not enough: 8 is in the list, but the text 8,0 is not one of its entries.
    ExpectFailure<OrderError>(Log("8,0", "20", "1"), "'8,0' нет в списке: длина бревна.");
    ExpectFailure<OrderError>(Log("8", "101", "1"), "'101' нет в списке: диаметр бревна.");
    // Found by the file reader's fuzzer: a length that reads but overflows a double is refused as no
    // entry of the list, before it is narrowed.
    ExpectFailure<OrderError>(Log("1E4000", "20", "1"), "'1E4000' нет в списке: длина бревна.");
    // Then the count, then the price.
    ExpectFailure<ConversionError>(Board("150", "50", "10a", "x"), "'10a' is not a valid integer value");
    // -10 reads as an integer, so it passes the conversion and is refused for its sign; the bad
    // price after it is not reached.
    ExpectFailure<OrderError>(Board("150", "50", "-10", "x"), "'-10' — количество штук пишется только цифрами.");
    ExpectFailure<OrderError>(Board("150", "50", "0", "x"), "'0' — количество штук не может быть меньше 1.");
    ExpectFailure<ConversionError>(Board("150", "50", "10", "x"), "'x' is not a valid floating point value");
    // A third decimal is refused rather than rounded, so a price is never changed silently.
    ExpectFailure<OrderError>(Board("150", "50", "10", "1,001"), "'1,001' — в цене не больше двух знаков после «,».");
    // A wanted volume.
    ExpectFailure<ConversionError>(Board("150", "50", "1.5", "", TCountBy::Volume), "'1.5' is not a valid floating point value");
    // An empty volume is an error, unlike an empty price, which means that the line has none.
    ExpectFailure<ConversionError>(Board("150", "50", "", "", TCountBy::Volume), "'' is not a valid floating point value");
    ExpectFailure<OrderError>(Board("150", "50", "0", "", TCountBy::Volume), "'0' — объём должен быть больше нуля.");
    ExpectFailure<OrderError>(Board("150", "50", "-1", "", TCountBy::Volume), "'-1' — объём должен быть больше нуля.");
    ExpectFailure<OrderError>(Board("150", "50", "1,0000000000000001", "", TCountBy::Volume),
                              "'1,0000000000000001' — в объёме больше 15 значащих цифр.");
    // The limit depends on the piece: 2 147 483 647 × 0,045 = 96 636 764,115 m³, far less than the
    // 2E10 asked for.
    ExpectFailure<OrderError>(Board("150", "50", "2E10", "", TCountBy::Volume),
                              "'2E10' — столько не набрать: даже 2\u00A0147\u00A0483\u00A0647 шт. дают 96636764,115 м³.");
}

TEST(OrderLine, TextsAreWrittenAgainWithANewMark)
{
    // The line is computed under the comma, and that mark ends with the lambda. The texts below
    // are then made under the point, which shows that a line keeps values and not finished texts.
    // 1,5 / 0,24 = 6,25 needs 7 pieces: 1,68 m³, and at 1000,50 that costs 1680,84.
    const order::TLine line = [] {
        const kubaturnik_test::WithDecimalMark mark(',');
        return Computed(Log("4,5", "24", "1,5", "1000,5", TCountBy::Volume));
    }();
    const kubaturnik_test::WithDecimalMark mark('.');
    EXPECT_EQ(order::Explanation(line),
              "таблица объёмов брёвен (ГОСТ 2708-75): 4.5 м, ⌀ 24 см — 0.24 м³ на штуку; × 7 шт. (столько нужно, чтобы "
              "набрать 1.5 м³) = 1.68 м³; × 1\u00A0000.50\u00A0₽/м³ = 1\u00A0680.84\u00A0₽");
    EXPECT_EQ(order::PiecesPerCubicMetreText(line), "4 шт. (4.1)");
    const TLineInput again = order::InputOf(line);
    EXPECT_EQ(again.Size.Length, "4,5");  // the list's own entry, with the comma under every mark
    // Unlike the length, the count and the price are written with the mark now in force, so that
    // they can be read again under it. The price gets two decimals, though it was typed with one.
    EXPECT_EQ(again.Count, "1.5");
    EXPECT_EQ(again.Price, "1000.50");
    // The input taken from a line must compute to the same line again.
    EXPECT_EQ(order::Explanation(Computed(again)), order::Explanation(line));
}

} // namespace
