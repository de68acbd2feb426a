/*
 * Plays the grid of a small test form and compares three views of it: what the driver reads from
 * the native control, what the grid object itself reports, and the list of events the form
 * recorded. A scenario starts from the state ResetGridForm gives: 100 rows, the original columns,
 * no selection and an empty event list. User actions through the driver are expected to leave
 * events, while changes made by the program are not, so the exact event list is often the last
 * check.
 */
#include "tests/ui/scenarios/GridScenarios.h"

#include <gtest/gtest.h>

namespace windowtest {

namespace {

using Events = std::vector<std::string>;

// Cells are addressed by row and then column, both from 0, while the first column shows numbers
// from 1: row 99 reads "100". A selected row of -1 means none.
void TheHeaderAndTheCellsAreTheModels(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    EXPECT_EQ(driver.GridHeader(*form.Grid1), (std::vector<std::string>{"№", "Пиломатериал", "Объём, м³"}));
    EXPECT_EQ(driver.GridRowCount(*form.Grid1), 100);
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 0, 0), "1");
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 1, 2), "1,125");
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 99, 0), "100");
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 4, 1), "Доска 6 м × 150 мм × 50 мм");
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), -1);
}

void AClickSelectsItsRow(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    driver.ClickGridRow(*form.Grid1, 3);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 3);
    EXPECT_EQ(form.Grid1->Row(), 3);
    EXPECT_TRUE(form.Grid1->Focused());
    // The second click lands on the row already selected, so the list must still hold the single
    // event of the first.
    driver.ClickGridRow(*form.Grid1, 3);
    EXPECT_EQ(form.Events, (Events{"select 3"})) << "the same row again is no move";
}

// From the row clicked, one key: where the selection is then, natively and in the front.
void TheArrowsHomeAndEndMoveTheSelection(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    // Keys that would leave the table stay at its edge: Up from row 0 stays at 0, and Down or
    // PageDown from row 99 stays at 99.
    struct Case { int from; TKey key; int to; };
    const Case cases[] = {
        {3, TKey::Down, 4}, {3, TKey::Up, 2}, {0, TKey::Up, 0}, {99, TKey::Down, 99},
        {50, TKey::Home, 0}, {50, TKey::End, 99}, {99, TKey::PageDown, 99}, {0, TKey::PageUp, 0},
    };
    for (const Case& c : cases) {
        // A fresh click sets the starting row, so no case depends on where the one before ended.
        driver.ClickGridRow(*form.Grid1, c.from);
        driver.Press(c.key);
        EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), c.to) << c.from << " key " << int(c.key);
        EXPECT_EQ(form.Grid1->Row(), c.to) << c.from << " key " << int(c.key);
    }
}

void PageDownAndPageUpMoveByOneViewfulAndBack(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    // Row 50 leaves room on both sides, so neither page move is cut short by the first or last
    // row.
    driver.ClickGridRow(*form.Grid1, 50);
    driver.Press(TKey::PageDown);
    // The page length is measured, not fixed, because it depends on how many rows fit. The
    // accepted range is 3 to 12, and the later checks use the measured value.
    const int page = form.Grid1->Row() - 50;
    EXPECT_GE(page, 3) << "the window shows about ten rows";
    EXPECT_LE(page, 12);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 50 + page);
    driver.Press(TKey::PageUp);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 50);
    EXPECT_EQ(form.Events, (Events{"select 50", "select " + std::to_string(50 + page), "select 50"}));
}

// The grid passes these three keys on to the form as events and does not act on them: the
// selection stays at row 7 and all 100 rows remain.
void InsertDeleteAndEnterAreTheWindows(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    driver.ClickGridRow(*form.Grid1, 7);
    driver.Press(TKey::Insert);
    driver.Press(TKey::Delete);
    driver.Press(TKey::Enter);
    EXPECT_EQ(form.Events, (Events{"select 7", "key Insert", "key Delete", "key Enter"}));
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 7);
    EXPECT_EQ(driver.GridRowCount(*form.Grid1), 100) << "the grid itself removes nothing";
}

void TheMenuKeysAskForTheContextMenu(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    driver.ClickGridRow(*form.Grid1, 2);
    driver.Press(TKey::F10, Shift);
    driver.Press(TKey::Menu);
    // Asserted before the indexing below: one event from the click and one from each menu key.
    ASSERT_EQ(form.Events.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // What follows it is left open, but must be the same for both keys.
    EXPECT_EQ(form.Events[1].rfind("menu ", 0), 0u) << form.Events[1];
    EXPECT_EQ(form.Events[2], form.Events[1]) << "both at the selected row";
}

void FewerRowsKeepTheSelectionWithinThem(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    driver.ClickGridRow(*form.Grid1, 99);
    // Row 99 no longer exists among 10 rows, so the selection moves to the last one left, row 9.
    // With no rows at all it becomes -1.
    form.ShowRows(10);
    EXPECT_EQ(driver.GridRowCount(*form.Grid1), 10);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 9);
    EXPECT_EQ(form.Grid1->Row(), 9);
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 9, 0), "10");
    form.ShowRows(0);
    EXPECT_EQ(driver.GridRowCount(*form.Grid1), 0);
    EXPECT_EQ(form.Grid1->Row(), -1);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), -1);
    driver.Press(TKey::Down);
    EXPECT_EQ(form.Grid1->Row(), -1) << "no rows, nothing to move to";
    EXPECT_EQ(form.Events, (Events{"select 99"})) << "the program's own changes fire nothing";
}

// Valid rows run from 0 to 99 here, so 100 clears the selection instead of stopping at the last
// row. Neither call records an event.
void TheProgramSelectsWithoutAnEvent(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    form.Grid1->SetRow(42);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 42);
    form.Grid1->SetRow(100);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), -1) << "past the last row is none";
    EXPECT_TRUE(form.Events.empty());
}

// Replacing the columns changes the headings, not which model column a cell index reads: column 0
// is now headed as the volume but still gives the row number, 5 + 1 = 6.
void NewColumnsKeepTheRowsAndTheSelection(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    driver.ClickGridRow(*form.Grid1, 5);
    form.Grid1->SetColumns({{"Объём, м³", 90, toolkit::TAlignment::Right}, {"№", 40, toolkit::TAlignment::Left}});
    EXPECT_EQ(driver.GridHeader(*form.Grid1), (std::vector<std::string>{"Объём, м³", "№"}));
    EXPECT_EQ(driver.GridRowCount(*form.Grid1), 100);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 5);
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 5, 0), "6") << "the columns are captions; the model is the same";
    EXPECT_EQ(form.Events, (Events{"select 5"}));
}

// A real view asks for the texts of the rows it draws, a hundred or so; the fake draws none.
void TheViewAsksOnlyForTheRowsInSight(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    form.ShowRows(10000);
    // The count is zeroed after the rows are set, so it covers just the click and the two keys.
    // The limit of 3000 is a tenth of the 10000 × 3 cells, enough to catch a view that reads the
    // whole table.
    form.Rows.Asked = 0;
    driver.ClickGridRow(*form.Grid1, 5000);
    driver.Press(TKey::PageDown);
    driver.Press(TKey::End);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 9999);
    EXPECT_LT(form.Rows.Asked, 3000) << "of the 30 000 cells";
}

// Checks the far end of a long table: the last row has index 9999 and reads "10000", and one Up
// from there gives 9998.
void TenThousandRowsReachTheirEnd(TWindowDriver& driver, gridtest::TGridTestForm& form)
{
    form.ShowRows(10000);
    driver.ClickGridRow(*form.Grid1, 0);
    driver.Press(TKey::End);
    EXPECT_EQ(driver.GridSelectedRow(*form.Grid1), 9999);
    EXPECT_EQ(driver.GridCellText(*form.Grid1, 9999, 0), "10000");
    driver.Press(TKey::Up);
    EXPECT_EQ(form.Grid1->Row(), 9998);
}

} // namespace

// Undoes what a scenario may have left behind: replaced columns, another number of rows, a
// selection and recorded events. The events are cleared last, so nothing recorded during the reset
// reaches the next scenario. The count of cells asked for is not reset here; the scenario that
// uses it zeroes it itself.
void ResetGridForm(gridtest::TGridTestForm& form)
{
    form.Show();
    form.Grid1->SetColumns(form.BuiltColumns);
    form.ShowRows(100);
    form.Grid1->SetRow(-1);
    form.Events.clear();
}

// Built on the first call and shared afterwards. The scenario functions are local to this file, so
// one that has no row here cannot be played from outside.
const std::vector<TGridScenario>& GridScenarios()
{
    static const std::vector<TGridScenario> table = {
        {"TheHeaderAndTheCellsAreTheModels", TheHeaderAndTheCellsAreTheModels},
        {"AClickSelectsItsRow", AClickSelectsItsRow},
        {"TheArrowsHomeAndEndMoveTheSelection", TheArrowsHomeAndEndMoveTheSelection},
        {"PageDownAndPageUpMoveByOneViewfulAndBack", PageDownAndPageUpMoveByOneViewfulAndBack},
        {"InsertDeleteAndEnterAreTheWindows", InsertDeleteAndEnterAreTheWindows},
        {"TheMenuKeysAskForTheContextMenu", TheMenuKeysAskForTheContextMenu},
        {"FewerRowsKeepTheSelectionWithinThem", FewerRowsKeepTheSelectionWithinThem},
        {"TheProgramSelectsWithoutAnEvent", TheProgramSelectsWithoutAnEvent},
        {"NewColumnsKeepTheRowsAndTheSelection", NewColumnsKeepTheRowsAndTheSelection},
        {"TheViewAsksOnlyForTheRowsInSight", TheViewAsksOnlyForTheRowsInSight},
        {"TenThousandRowsReachTheirEnd", TenThousandRowsReachTheirEnd},
    };
    return table;
}

} // namespace windowtest
