/*
 * Turns a navigation key into a row index, clamped to the existing rows.
 */
#include "ui/toolkit/rules/GridNavigation.h"

#include <algorithm>

namespace toolkit {

int RowAfterMove(int row, TGridMove move, int rowCount, int pageRows)
{
    if (rowCount <= 0)
        return -1;
    const int last = rowCount - 1;
    // A row past the end, as after the list shrank, counts as no selection.
    if (row < 0 || row > last)
        return move == TGridMove::End ? last : 0;
    // At least 1, so the page keys still move in a one-row view.
    const int page = std::max(pageRows - 1, 1);
    switch (move) {
    case TGridMove::Up: return std::max(row - 1, 0);
    case TGridMove::Down: return std::min(row + 1, last);
    case TGridMove::PageUp: return std::max(row - page, 0);
    case TGridMove::PageDown: return row > last - page ? last : row + page;
    case TGridMove::Home: return 0;
    case TGridMove::End: return last;
    }
    return row;
}

} // namespace toolkit
