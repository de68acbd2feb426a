// Counts typed as digits, and the counts found from volumes, against a plain linear search over
// the shown batch volumes as the main window computes them.

#include <gtest/gtest.h>

#include <string>

#include "ExpectFailure.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "order/OrderError.h"
#include "order/PieceCount.h"
#include "order/PieceFigures.h"
#include "order/TimberSize.h"
#include "tests/calc/WithDecimalMark.h"

namespace {

using order::TSizePick;
using order::TTimberKind;

// Reads with a comma whatever mark is set. The result is dereferenced without a check, so text
// must be a number that can be read.
order::TExactDecimal Decimal(const char* text)
{
    return *order::ReadTypedDecimal(text, ',');
}

TEST(PieceCount, DigitsOnlyAndAtLeastOne)
{
    // Leading zeros are dropped, and 2147483647, the largest 32-bit signed value, is still
    // accepted. The second argument names the quantity in the messages.
    EXPECT_EQ(order::ReadPositiveWhole("10", "количество штук"), 10);
    EXPECT_EQ(order::ReadPositiveWhole("0012", "количество штук"), 12);
    EXPECT_EQ(order::ReadPositiveWhole("2147483647", "количество штук"), 2147483647);
    struct Row { const char* text; const char* message; };
    // The order's own rules, with the typed text quoted as it stands: "000" is not shortened to 0.
    const Row orderRules[] = {
        {"-5", "'-5' — количество штук пишется только цифрами."},
        {" 7", "' 7' — количество штук пишется только цифрами."},
        {"$1F", "'$1F' — количество штук пишется только цифрами."},
        {"0", "'0' — количество штук не может быть меньше 1."},
        {"000", "'000' — количество штук не может быть меньше 1."},
    };
    for (const Row& row : orderRules) {
        order_test::ExpectFailure<order::OrderError>([&] { order::ReadPositiveWhole(row.text, "количество штук"); },
                                                     row.message);
    }
    // These fail as conversions, with another exception type. "12a" breaks the digits rule too,
    // yet the conversion's message is the one expected. 2147483648 is one past the 32-bit range,
    // and the last text exceeds 64 bits as well.
    const Row coreRules[] = {
        {"", "'' is not a valid integer value"},
        {"12a", "'12a' is not a valid integer value"},
        {"2147483648", "'2147483648' is not a valid integer value"},
        {"99999999999999999999", "'99999999999999999999' is not a valid integer value"},
    };
    for (const Row& row : coreRules) {
        order_test::ExpectFailure<calc::ConversionError>(
            [&] { order::ReadPositiveWhole(row.text, "количество штук"); }, row.message);
    }
}

// The sizes to search on: the smallest and largest piece of each kind and the mended log cells.
std::vector<order::TSize> SomeSizes()
{
    // Single pieces run from 0,0132 m³ for the thin board to 7,585 m³ for the thickest log, so the
    // same wanted volume may be less than one piece of one size and thousands of another.
    return {
        order::ReadSize({TTimberKind::EdgedBoard, "6", "100", "22", ""}),
        order::ReadSize({TTimberKind::EdgedBoard, "6", "150", "50", ""}),
        order::ReadSize({TTimberKind::Beam, "7", "200", "200", ""}),
        order::ReadSize({TTimberKind::Beam, "6", "180", "150", ""}),
        order::ReadSize({TTimberKind::RoundLog, "3", "", "", "10"}),
        order::ReadSize({TTimberKind::RoundLog, "7,5", "", "", "15"}),
        order::ReadSize({TTimberKind::RoundLog, "8", "", "", "99"}),
    };
}

// The shown batch volume never falls as the count grows, so a search may halve; this is what
// the halving must find.
std::int32_t LinearLeastReaching(const order::TSize& size, const order::TExactDecimal& wanted)
{
    // Counts up from one piece, so the answer is never 0. The longest search here, 99,9999 m³ in
    // boards of 0,0132 m³, ends at 7576.
    std::int32_t n = 1;
    while (order::Compare(order::ShownBatchVolume(size, n), wanted) < 0) ++n;
    return n;
}

TEST(PieceCount, SearchesFindWhatALinearSearchFinds)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    // Several volumes sit right on a border. 23 boards of 0,045 m³ make exactly 1,035 m³, so both
    // searches find 23; for 1,0350000000001 the least becomes 24 while the most stays 23. A
    // comparison in rounded figures would miss that.
    const char* wanted[] = {"0,0001", "0,0132", "0,0133", "0,045", "0,5", "1", "1,035", "1,0350000000001",
                            "2,88", "7,585", "10", "12,345", "99,9999"};
    for (const order::TSize& size : SomeSizes()) {
        for (const char* text : wanted) {
            // Names the volume and the size in a failure, which would otherwise show two bare
            // counts.
            SCOPED_TRACE(std::string(text) + " m³ of size " + order::SizeText(size));
            const std::int32_t least = LinearLeastReaching(size, Decimal(text));
            EXPECT_EQ(order::LeastPiecesReaching(size, Decimal(text)), least);
            // Starts from 0, as even one piece may be more than the wanted volume, and looks one
            // piece ahead so that it stops on the last count that fits.
            std::int32_t most = 0;
            while (order::Compare(order::ShownBatchVolume(size, most + 1), Decimal(text)) <= 0) ++most;
            EXPECT_EQ(order::MostPiecesWithin(size, Decimal(text)), most);
        }
    }
}

TEST(PieceCount, TheEndsOfTheCountRange)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    const order::TSize board = order::ReadSize({TTimberKind::EdgedBoard, "6", "150", "50", ""});
    // 2147483647 pieces of 0,045 m³ make 96 636 764,115 m³, and one piece fewer makes 96 636
    // 764,07. These borders show whether the search reaches the last count without overflowing.
    EXPECT_EQ(order::LeastPiecesReaching(board, Decimal("96636764,115")), order::kMostPieces);
    EXPECT_EQ(order::LeastPiecesReaching(board, Decimal("96636764,07")), order::kMostPieces - 1);
    // Just above what the largest count gives there is no answer, so the result is empty rather
    // than capped.
    EXPECT_FALSE(order::LeastPiecesReaching(board, Decimal("96636764,1150001")).has_value());
    EXPECT_FALSE(order::LeastPiecesReaching(board, Decimal("1E300")).has_value());
    // However small the volume, reaching it takes at least one piece.
    EXPECT_EQ(order::LeastPiecesReaching(board, Decimal("1E-300")), 1);
    // Here the largest count is a true answer, since it stays within the volume; so this search is
    // capped where the other one finds nothing.
    EXPECT_EQ(order::MostPiecesWithin(board, Decimal("1E300")), order::kMostPieces);
    EXPECT_EQ(order::MostPiecesWithin(board, Decimal("96636764,115")), order::kMostPieces);
    EXPECT_EQ(order::MostPiecesWithin(board, Decimal("96636764,1149")), order::kMostPieces - 1);
    // Just under one board of 0,045 m³, so no piece fits and the answer is 0, not a failure.
    EXPECT_EQ(order::MostPiecesWithin(board, Decimal("0,0449")), 0);
    const order::TSize largestLog = order::ReadSize({TTimberKind::RoundLog, "8", "", "", "99"});
    EXPECT_FALSE(order::LeastPiecesReaching(largestLog, Decimal("2E10")).has_value());
    // 2147483647 · 7,585 = 16 288 663 462,495 m³, the largest volume that this log can reach; the
    // 2E10 above lies beyond it.
    EXPECT_EQ(order::LeastPiecesReaching(largestLog, Decimal("16288663462,495")), order::kMostPieces);
}

TEST(PieceFigures, OnePieceAndThePiecesOfOneCubicMetre)
{
    struct Row { TSizePick pick; double volume; std::int32_t perCubicMetre; std::uint64_t tenths; };
    // Both counts are rounded down: 1 / 0,06 = 16,66… gives 16 whole pieces and 166 tenths, not
    // 167. The thickest log gives 0 whole pieces but 1 tenth, as 1 / 7,585 is about 0,13.
    const Row rows[] = {
        {{TTimberKind::EdgedBoard, "6", "150", "50", ""}, 0.045, 22, 222},
        {{TTimberKind::EdgedBoard, "6", "100", "22", ""}, 0.0132, 75, 757},
        {{TTimberKind::Beam, "6", "100", "100", ""}, 0.06, 16, 166},
        {{TTimberKind::Beam, "6", "200", "100", ""}, 0.12, 8, 83},
        {{TTimberKind::Beam, "7", "200", "200", ""}, 0.28, 3, 35},
        {{TTimberKind::RoundLog, "4,5", "", "", "24"}, 0.24, 4, 41},
        {{TTimberKind::RoundLog, "3", "", "", "10"}, 0.026, 38, 384},
        {{TTimberKind::RoundLog, "8", "", "", "99"}, 7.585, 0, 1},
    };
    for (const Row& row : rows) {
        const order::TPieceFigures& figures = order::PieceFiguresOf(order::ReadSize(row.pick));
        // Compared exactly, without a tolerance: the volume must be the very double that the
        // decimal literal gives.
        EXPECT_EQ(figures.Volume, row.volume);
        EXPECT_EQ(figures.PerCubicMetre, row.perCubicMetre) << row.volume;
        EXPECT_EQ(figures.TenthsPerCubicMetre, row.tenths) << row.volume;
    }
}

} // namespace
