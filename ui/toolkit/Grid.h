#pragma once
// TGrid: a read-only grid of rows under a header of columns, with one selected row. The window
// hands it the rows as a model (TGridRows), which the grid only reads: the native view asks for
// the cells it draws, so a grid of ten thousand rows is as quick as one of ten. The arrows, Home,
// End, Page Up and Page Down move the selection; Insert, Delete and Enter (or a double click) and
// the context menu are left to the window.

#include <functional>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Events.h"

namespace toolkit {

// The rows a grid shows. Texts are UTF-8; a row's description is what a screen reader says of it.
class TGridRows {
public:
    virtual int RowCount() const = 0;
    virtual std::string CellText(int row, int column) const = 0;
    virtual std::string RowDescription(int row) const = 0;
protected:
    ~TGridRows() = default;
};

// Insert, Delete or Enter in the grid: void Grid1KeyCommand(TObject* Sender, TGridKey Key).
using TGridKeyEvent = std::function<void(TObject* Sender, TGridKey Key)>;
// The context menu asked for at `where`, in the grid's client coordinates.
using TContextMenuEvent = std::function<void(TObject* Sender, const TPoint& where)>;

class TGrid : public TWinControl, private backend::GridEvents {
public:
    explicit TGrid(TComponent* AOwner);

    const std::vector<TGridColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<TGridColumn> columns);

    // The model is not owned and must outlive its use by the grid (null: no rows). After any
    // change to the rows, call RowsChanged; a selection past the last row moves to the last.
    void SetRows(const TGridRows* rows);
    void RowsChanged();
    int RowCount() const;
    // The text of a cell, "" outside the rows or columns.
    std::string CellText(int row, int column) const;
    std::string RowDescription(int row) const;

    // The selected row, -1 for none. Setting it scrolls it into view and fires no event.
    int Row() const { return row_; }
    void SetRow(int row);

    // The user moved the selection (Row() is the new one).
    TNotifyEvent OnSelect;
    TGridKeyEvent OnKeyCommand;
    TContextMenuEvent OnContextMenu;

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;

private:
    backend::GridPeer* GridPeer() const;
    std::string CellTextAsked(int row, int column) noexcept override;
    std::string RowDescriptionAsked(int row) noexcept override;
    void SelectedByUser(int row) noexcept override;
    void KeyCommand(TGridKey key) noexcept override;
    void ContextMenuRequested(const TPoint& where) noexcept override;

    std::vector<TGridColumn> columns_;
    const TGridRows* rows_ = nullptr;
    int row_ = -1;
};

} // namespace toolkit
