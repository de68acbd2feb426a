// The lists' entries against the core that reads them: every entry reads as the main window reads
// it, and the log lists are exactly the table's columns and rows.

#include "calc/TimberSizes.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "calc/Extended.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"

namespace {

TEST(TimberSizes, SawnEntriesAreTheWholeNumbersTheyRead)
{
    for (const calc::TSawnSizes* sizes : {&calc::EdgedBoardSizes(), &calc::BeamSizes()}) {
        for (const auto* list : {&sizes->Lengths, &sizes->Widths, &sizes->Thicknesses}) {
            // Stops the test on an empty list, which would otherwise pass the loop below with
            // nothing checked.
            ASSERT_FALSE(list->empty());
            for (const std::string& entry : *list) {
                // The round trip through the number also pins the spelling: a leading zero, plus
                // sign or space could not come back from std::to_string.
                EXPECT_EQ(std::to_string(calc::TextToInteger(entry)), entry);
            }
        }
    }
    EXPECT_EQ(calc::EdgedBoardSizes().Widths.front(), "100");
    EXPECT_EQ(calc::EdgedBoardSizes().Widths.back(), "500");
    EXPECT_EQ(calc::BeamSizes().Thicknesses, calc::BeamSizes().Widths);
}

TEST(TimberSizes, LogListsAreTheTableColumnsAndRowsInOrder)
{
    const calc::TLogSizes& sizes = calc::RoundLogSizes();
    // Must hold before the loop, which indexes the table's Lengths by positions in this list.
    ASSERT_EQ(sizes.Lengths.size(), std::size_t{calc::TLogVolumeTable::kColumnCount});
    for (std::size_t column = 0; column < sizes.Lengths.size(); ++column) {
        // The comma is passed explicitly, so the process's current mark plays no part; narrowing
        // to double allows an exact comparison.
        EXPECT_EQ(calc::ToDouble(calc::TextToDecimal(sizes.Lengths[column], ',')),
                  calc::LogVolumeTable.Lengths[column])
            << sizes.Lengths[column];
    }
    ASSERT_EQ(sizes.Diameters.size(), std::size_t{calc::TLogVolumeTable::kRowCount});
    EXPECT_EQ(sizes.Diameters.front(), "10");
    EXPECT_EQ(sizes.Diameters.back(), "100");
    for (std::size_t row = 0; row < sizes.Diameters.size(); ++row) {
        // Diameters rise by one per row without gaps: row 0 reads 10, so row 5 must read 15.
        EXPECT_EQ(calc::TextToInteger(sizes.Diameters[row]), calc::TLogVolumeTable::kFirstDiameter + int(row));
    }
}

} // namespace
