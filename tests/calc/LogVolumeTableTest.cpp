// The round-log table's provenance (shape, the one missing cell, monotony, fingerprints of every
// column, spot values) and the two operations on it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "WithDecimalMark.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"

namespace {

using calc::LogVolumeTable;
using calc::TLogVolumeTable;

TEST(LogVolumeTable, HasElevenLengthsOfHalfMetreSteps)
{
    for (int column = 0; column < TLogVolumeTable::kColumnCount; ++column)
        EXPECT_EQ(LogVolumeTable.Lengths[column], 3 + 0.5 * column);
}

TEST(LogVolumeTable, LacksOnlyTheEntryForEightMetresAndOneMetre)
{
    int missing = 0;
    for (int column = 0; column < TLogVolumeTable::kColumnCount; ++column)
        for (int row = 0; row < TLogVolumeTable::kRowCount; ++row)
            missing += LogVolumeTable.Volumes[column][row].has_value() ? 0 : 1;
    EXPECT_EQ(missing, 1);
    EXPECT_FALSE(LogVolumeTable.Volumes[10][90].has_value());
}

// Every cell is the double nearest a decimal of at most three places, from 0.026 to 7.585.
TEST(LogVolumeTable, HoldsThousandthsFromSmallestToLargest)
{
    double smallest = 100, largest = 0;
    for (const auto& column : LogVolumeTable.Volumes)
        for (const std::optional<double>& cell : column) {
            if (!cell)
                continue;
            const double thousandths = std::round(*cell * 1000);
            EXPECT_EQ(*cell, thousandths / 1000) << *cell;
            smallest = std::min(smallest, *cell);
            largest = std::max(largest, *cell);
        }
    EXPECT_EQ(smallest, 0.026);
    EXPECT_EQ(largest, 7.585);
}

// A longer or a thicker log holds more wood. This also pins the two mended cells: 0.82 at
// 7.5 m / 15 cm and 2.235 at 4.5 m / 75 cm each broke it.
TEST(LogVolumeTable, RisesWithDiameterAndWithLength)
{
    for (int column = 0; column < TLogVolumeTable::kColumnCount; ++column)
        for (int row = 0; row < TLogVolumeTable::kRowCount; ++row) {
            const std::optional<double>& cell = LogVolumeTable.Volumes[column][row];
            if (!cell)
                continue;
            if (row > 0) {
                EXPECT_LT(*LogVolumeTable.Volumes[column][row - 1], *cell)
                    << LogVolumeTable.Lengths[column] << " m, " << row + 10 << " cm";
            }
            if (column > 0) {
                EXPECT_LT(*LogVolumeTable.Volumes[column - 1][row], *cell)
                    << LogVolumeTable.Lengths[column] << " m, " << row + 10 << " cm";
            }
        }
}

// The sum of each column in thousandths, taken when the table was typed in: any changed cell
// shows here.
TEST(LogVolumeTable, KeepsItsColumnFingerprints)
{
    const long long expected[TLogVolumeTable::kColumnCount] = {
        92141, 108216, 124292, 140611, 156931, 172913, 190288, 207959, 225938, 243903, 255249};
    for (int column = 0; column < TLogVolumeTable::kColumnCount; ++column) {
        long long sum = 0;
        for (const std::optional<double>& cell : LogVolumeTable.Volumes[column])
            sum += cell ? std::llround(*cell * 1000) : 0;
        EXPECT_EQ(sum, expected[column]) << LogVolumeTable.Lengths[column] << " m";
    }
}

struct Cell {
    const char* name;
    double length;
    std::int32_t diameter;
    std::optional<double> volume;
};

class LookupLogVolumeOf : public testing::TestWithParam<Cell> {};

TEST_P(LookupLogVolumeOf, GivesTheCell)
{
    EXPECT_EQ(calc::LookupLogVolume(GetParam().length, GetParam().diameter), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LookupLogVolumeOf,
    testing::Values(
        Cell{"ShortestThinnest", 3, 10, 0.026}, Cell{"ShortestThickest", 3, 100, 2.72},
        Cell{"LongestThinnest", 8, 10, 0.1}, Cell{"SecondLongestThickest", 7.5, 100, 7.2},
        Cell{"LongestThickestWithEntry", 8, 99, 7.585}, Cell{"MissingCell", 8, 100, std::nullopt},
        Cell{"MendedLostLeadingOne", 7.5, 15, 0.182}, Cell{"MendedSwappedDigits", 4.5, 75, 2.325},
        Cell{"Typical", 4.5, 24, 0.24}, Cell{"HalfMetre", 3.5, 30, 0.29}, Cell{"Middle", 6, 50, 1.41},
        Cell{"OddDiameter", 5.5, 45, 1.035}, Cell{"LastOfFirstColumn", 3, 99, 2.67},
        Cell{"NeighbourOfMissing", 7.5, 99, 7.055}, Cell{"EightTwenty", 8, 20, 0.33},
        Cell{"SevenEightyFive", 7, 85, 4.82}, Cell{"SixSeventyFive", 6.5, 75, 3.415},
        Cell{"FiveSixty", 5, 60, 1.68}, Cell{"FourNinetyOne", 4, 91, 3.045},
        // Outside the table: no entry, never a neighbour's value.
        Cell{"DiameterBelow", 3, 9, std::nullopt}, Cell{"DiameterAbove", 3, 101, std::nullopt},
        Cell{"DiameterNegative", 3, -5, std::nullopt}, Cell{"DiameterHuge", 3, INT32_MAX, std::nullopt},
        Cell{"DiameterMostNegative", 3, INT32_MIN, std::nullopt},
        Cell{"LengthBetween", 3.25, 20, std::nullopt}, Cell{"LengthNearlyThree", 2.9999999999999996, 20, std::nullopt},
        Cell{"LengthBeyond", 8.5, 20, std::nullopt}, Cell{"LengthNaN", std::nan(""), 20, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The window reads a length entry with TextToDecimal and stores it as a double.
TEST(LookupLogVolume, TakesTheLengthsOfTheListTexts)
{
    EXPECT_EQ(calc::LookupLogVolume(calc::ToDouble(calc::TextToDecimal("3,5", ',')), 30), 0.29);
    EXPECT_EQ(calc::LookupLogVolume(calc::ToDouble(calc::TextToDecimal("7,5", ',')), 15), 0.182);
    EXPECT_EQ(calc::LookupLogVolume(calc::ToDouble(calc::TextToDecimal("8", ',')), 99), 7.585);
}

struct Batch {
    const char* name;
    double length;
    std::int32_t diameter, quantity;
    std::optional<double> volume;
    const char* text;  // under a comma mark; "" for no entry
};

class RoundLogVolumeOf : public testing::TestWithParam<Batch> {};

TEST_P(RoundLogVolumeOf, GivesTheBatchAndItsText)
{
    const Batch& b = GetParam();
    const std::optional<double> volume = calc::RoundLogVolume(b.length, b.diameter, b.quantity);
    EXPECT_EQ(volume, b.volume);
    if (volume) {
        const kubaturnik_test::WithDecimalMark comma(',');
        EXPECT_EQ(calc::VolumeToText(*volume), b.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RoundLogVolumeOf,
    testing::Values(
        Batch{"OneSmallest", 3, 10, 1, 0.026, "0,026"}, Batch{"TwelveTypical", 4.5, 24, 12, 2.88, "2,88"},
        Batch{"OneLargest", 8, 99, 1, 7.585, "7,585"},
        // Two roundings again: the double below the one nearest 1.82.
        Batch{"MendedLostLeadingOne", 7.5, 15, 10, 1.8199999999999998, "1,82"},
        Batch{"MendedSwappedDigits", 4.5, 75, 4, 9.3, "9,3"},
        Batch{"NoLogs", 6, 50, 0, 0, "0"},
        // The double next to -0.87 on the side of zero.
        Batch{"NegativeQuantity", 3.5, 30, -3, -0.8699999999999999, "-0,87"},
        Batch{"MostSmallest", 3, 10, 2147483647, 55834574.822, "55834574,822"},
        Batch{"MostLargest", 8, 99, 2147483647, 16288663462.495, "16288663462,495"},
        // Rounded to 64 bits, then to 53: the double above 133.03799999999998, the nearest one.
        Batch{"DoubleRounding", 3, 12, 3501, 133.038, "133,038"},
        Batch{"MissingOne", 8, 100, 1, std::nullopt, ""}, Batch{"MissingNone", 8, 100, 0, std::nullopt, ""},
        Batch{"MissingMost", 8, 100, 2147483647, std::nullopt, ""},
        Batch{"MissingNegative", 8, 100, INT32_MIN, std::nullopt, ""},
        Batch{"OutsideTable", 9, 50, 3, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundLogVolume, DiffersFromOneRoundingOnTheDoubleRoundingExample)
{
    EXPECT_NE(*calc::RoundLogVolume(3, 12, 3501), 0.038 * 3501);
    EXPECT_EQ(0.038 * 3501, 133.03799999999998);
}

} // namespace
