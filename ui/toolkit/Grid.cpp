/*
 * Sits between a row model and a native grid view. The view is told the columns, the row count and
 * the selected row, and asks back for the texts through CellTextAsked and RowDescriptionAsked.
 * row_ holds the selection for both sides: code sets it through SetRow, the user through
 * SelectedByUser, and only the latter fires OnSelect.
 */
#include "ui/toolkit/Grid.h"

#include <algorithm>

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Dispatch.h"

namespace toolkit {

TGrid::TGrid(TComponent* AOwner) : TWinControl(AOwner)
{
    SetTabStop(true);
}

backend::GridPeer* TGrid::GridPeer() const
{
    return static_cast<backend::GridPeer*>(Peer());
}

void TGrid::SetColumns(std::vector<TGridColumn> columns)
{
    columns_ = std::move(columns);
    if (HandleAllocated()) {
        GridPeer()->SetColumns(columns_);
        GridPeer()->SetRowCount(RowCount());
        GridPeer()->SetSelectedRow(row_); // new columns may have cleared the native selection
    }
}

void TGrid::SetRows(const TGridRows* rows)
{
    rows_ = rows;
    RowsChanged();
}

void TGrid::RowsChanged()
{
    // With row 9 selected and 4 rows left, min(9, 3) selects row 3; with none left, min(9, -1)
    // gives -1, no selection.
    row_ = std::min(row_, RowCount() - 1);
    if (HandleAllocated()) {
        GridPeer()->SetRowCount(RowCount());
        GridPeer()->SetSelectedRow(row_);
    }
}

int TGrid::RowCount() const
{
    return rows_ == nullptr ? 0 : std::max(rows_->RowCount(), 0);
}

std::string TGrid::CellText(int row, int column) const
{
    // A null model counts as 0 rows, so this test also keeps rows_ from being used when null.
    if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(columns_.size()))
        return {};
    return rows_->CellText(row, column);
}

std::string TGrid::RowDescription(int row) const
{
    return row < 0 || row >= RowCount() ? std::string() : rows_->RowDescription(row);
}

void TGrid::SetRow(int row)
{
    row_ = row < 0 || row >= RowCount() ? -1 : row;
    if (HandleAllocated())
        GridPeer()->SetSelectedRow(row_);
}

std::unique_ptr<backend::ControlPeer> TGrid::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateGrid(parent, BoundsRect(), *this);
}

void TGrid::InitializePeer()
{
    TWinControl::InitializePeer();
    GridPeer()->SetColumns(columns_);
    GridPeer()->SetRowCount(RowCount());
    GridPeer()->SetSelectedRow(row_);
}

std::string TGrid::CellTextAsked(int row, int column) noexcept
{
    // Stays empty when the model throws, so the view still gets an answer.
    std::string text;
    Guarded(this, [&] { text = CellText(row, column); });
    return text;
}

std::string TGrid::RowDescriptionAsked(int row) noexcept
{
    std::string text;
    Guarded(this, [&] { text = RowDescription(row); });
    return text;
}

void TGrid::SelectedByUser(int row) noexcept
{
    Guarded(this, [&] {
        // A report of the row already selected is dropped, so OnSelect runs only on a change.
        if (row < 0 || row >= RowCount() || row == row_)
            return;
        row_ = row;
        if (OnSelect)
            OnSelect(this);
    });
}

void TGrid::KeyCommand(TGridKey key) noexcept
{
    Guarded(this, [&] {
        if (OnKeyCommand)
            OnKeyCommand(this, key);
    });
}

void TGrid::ContextMenuRequested(const TPoint& where) noexcept
{
    Guarded(this, [&] {
        if (OnContextMenu)
            OnContextMenu(this, where);
    });
}

} // namespace toolkit
