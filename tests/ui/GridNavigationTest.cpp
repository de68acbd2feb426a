// Where a grid's selection goes for each navigation key, as a table.

#include <gtest/gtest.h>

#include "ui/toolkit/rules/GridNavigation.h"

namespace {

using toolkit::TGridMove;

TEST(GridNavigation, MovesWithinTheRows)
{
    struct Case { const char* name; int row; TGridMove move; int rowCount; int pageRows; int expected; };
    // A page moves by one row less than the view holds, but by at least one: with five rows in
    // view, 2 goes to 2 + 4 = 6, and 8 + 4 = 12 stops at the last row, 9. With no valid row
    // selected, End takes the last row and the other moves tried here take the first. With no rows
    // at all the result is -1, even when row 0 was passed in.
    const Case cases[] = {
        {"down", 3, TGridMove::Down, 10, 5, 4},
        {"up", 3, TGridMove::Up, 10, 5, 2},
        {"up at the top", 0, TGridMove::Up, 10, 5, 0},
        {"down at the bottom", 9, TGridMove::Down, 10, 5, 9},
        {"page down keeps one row in sight", 2, TGridMove::PageDown, 10, 5, 6},
        {"page down near the end", 8, TGridMove::PageDown, 10, 5, 9},
        {"page up near the top", 2, TGridMove::PageUp, 10, 5, 0},
        {"page up", 9, TGridMove::PageUp, 10, 5, 5},
        {"a view of one row pages by one", 4, TGridMove::PageDown, 10, 1, 5},
        {"a view of no rows pages by one", 4, TGridMove::PageUp, 10, 0, 3},
        {"home", 7, TGridMove::Home, 10, 5, 0},
        {"end", 2, TGridMove::End, 10, 5, 9},
        {"none selected: down takes the first", -1, TGridMove::Down, 10, 5, 0},
        {"none selected: page up takes the first", -1, TGridMove::PageUp, 10, 5, 0},
        {"none selected: end takes the last", -1, TGridMove::End, 10, 5, 9},
        {"a row past the end counts as none", 12, TGridMove::Up, 10, 5, 0},
        {"no rows", 0, TGridMove::Down, 0, 5, -1},
        {"no rows, end", -1, TGridMove::End, 0, 5, -1},
    };
    // The name goes into the failure message, since one test runs through the whole table.
    for (const Case& c : cases)
        EXPECT_EQ(toolkit::RowAfterMove(c.row, c.move, c.rowCount, c.pageRows), c.expected) << c.name;
}

} // namespace
