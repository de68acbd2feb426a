#pragma once
// Where the selection of a grid goes for a navigation key, the same on every backend: one row up
// or down, the first or the last row, or a page (the rows that fit in the view, less one, so that
// the row the user looked at stays in sight) up or down; always within the rows.

namespace toolkit {

enum class TGridMove { Up, Down, PageUp, PageDown, Home, End };

// `row`: the selected row, -1 for none (any move then selects the first row, End the last);
// `pageRows`: how many rows the view shows whole (at least one counts). Returns -1 for no rows.
//   10 rows, 5 shown: row 3 Down -> 4; row 0 Up -> 0; row 2 PageDown -> 6; row 8 PageDown -> 9;
//   row 2 PageUp -> 0; row -1 Down -> 0; row -1 End -> 9.
int RowAfterMove(int row, TGridMove move, int rowCount, int pageRows);

} // namespace toolkit
