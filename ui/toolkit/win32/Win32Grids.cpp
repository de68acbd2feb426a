// Read-only grids: the system's list-view in report style, virtual (LVS_OWNERDATA): it holds no
// rows and asks, through LVN_GETDISPINFO, for the texts of the rows it draws. Whole rows are
// selected, one at a time. The keys that move the selection follow the layer's rule, so a page is
// the same on every backend; Insert, Delete, Enter and the context menu go to the front. Screen
// readers read the list-view and its header through the system's own accessibility.

#include "ui/toolkit/win32/Win32Api.h"

#include <commctrl.h>

#include <optional>
#include <utility>

#include "ui/toolkit/rules/GridNavigation.h"
#include "ui/toolkit/win32/Win32CommonControls.h"
#include "ui/toolkit/win32/Win32Peer.h"

namespace toolkit {

namespace win32 {

namespace {

int FormatOf(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::Left: return LVCFMT_LEFT;
    case TAlignment::Right: return LVCFMT_RIGHT;
    case TAlignment::Center: return LVCFMT_CENTER;
    }
    return LVCFMT_LEFT;
}

std::optional<TGridMove> MoveOf(WPARAM key)
{
    switch (key) {
    case VK_UP: return TGridMove::Up;
    case VK_DOWN: return TGridMove::Down;
    case VK_PRIOR: return TGridMove::PageUp;
    case VK_NEXT: return TGridMove::PageDown;
    case VK_HOME: return TGridMove::Home;
    case VK_END: return TGridMove::End;
    default: return std::nullopt;
    }
}

std::optional<TGridKey> CommandOf(WPARAM key)
{
    switch (key) {
    case VK_INSERT: return TGridKey::Insert;
    case VK_DELETE: return TGridKey::Delete;
    case VK_RETURN: return TGridKey::Enter;
    default: return std::nullopt;
    }
}

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

class GridPeer final : public Win32WinPeer<backend::GridPeer> {
public:
    GridPeer(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds,
             backend::GridEvents& events)
        : Win32WinPeer(backend), events_(events)
    {
        CommonControlsReady(ICC_LISTVIEW_CLASSES);
        CreateChild(WC_LISTVIEWW,
                    LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                    WS_EX_CLIENTEDGE, parent, bounds);
        SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    }

    void SetText(const std::string&) override {}

    void SetColumns(const std::vector<TGridColumn>& columns) override
    {
        while (SendMessageW(Handle(), LVM_DELETECOLUMN, 0, 0) != FALSE) {
        }
        // The first column of a list-view is always left-aligned: the real ones go in after a
        // placeholder, which then goes, so that the first real one keeps its alignment.
        InsertColumn(0, {L"", 0, TAlignment::Left});
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const TGridColumn& column = columns[i];
            InsertColumn(static_cast<int>(i) + 1, {ToWide(column.Caption), column.Width, column.Alignment});
        }
        SendMessageW(Handle(), LVM_DELETECOLUMN, 0, 0);
    }

    void SetRowCount(int count) override
    {
        SendMessageW(Handle(), LVM_SETITEMCOUNT, static_cast<WPARAM>(std::max(count, 0)), LVSICF_NOSCROLL);
        InvalidateRect(Handle(), nullptr, FALSE); // every row shown is asked for again
    }

    void SetSelectedRow(int row) override
    {
        const bool was = std::exchange(applying_, true);
        Select(row);
        applying_ = was;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            // Enter is the grid's, not the dialog manager's.
            if (const auto* pending = reinterpret_cast<const MSG*>(lParam);
                pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN)
                return Default(message, wParam, lParam) | DLGC_WANTALLKEYS;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (KeyDown(wParam))
                return 0;
            break;
        case WM_KEYUP:
            if (wParam == VK_APPS)
                return 0; // answered on the way down
            break;
        case WM_CONTEXTMENU:
            ContextMenu(lParam);
            return 0;
        default:
            break;
        }
        return Default(message, wParam, lParam);
    }

    bool Notified(const NMHDR& header, LRESULT& result) override
    {
        result = 0;
        switch (header.code) {
        case LVN_GETDISPINFOW:
            GiveText(reinterpret_cast<const NMLVDISPINFOW&>(header).item);
            return true;
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            const bool selected = (change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0;
            if (selected && change.iItem >= 0 && !applying_)
                events_.SelectedByUser(change.iItem);
            return true;
        }
        case NM_DBLCLK:
            if (reinterpret_cast<const NMITEMACTIVATE&>(header).iItem >= 0)
                events_.KeyCommand(TGridKey::Enter);
            return true;
        default:
            return false;
        }
    }

private:
    struct Column {
        std::wstring Caption;
        int Width;
        TAlignment Alignment;
    };

    void InsertColumn(int index, Column column)
    {
        LVCOLUMNW item{};
        item.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
        item.fmt = FormatOf(column.Alignment);
        item.cx = column.Width;
        item.pszText = column.Caption.data();
        SendMessageW(Handle(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }

    void GiveText(const LVITEMW& item)
    {
        if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0)
            return;
        const std::wstring text = ToWide(events_.CellTextAsked(item.iItem, item.iSubItem));
        lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
    }

    int SelectedRow() const
    {
        return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

    int RowCount() const { return static_cast<int>(SendMessageW(Handle(), LVM_GETITEMCOUNT, 0, 0)); }

    void Select(int row)
    {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        if (row < 0 || row >= RowCount()) {
            SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
            return;
        }
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
        SendMessageW(Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    }

    bool KeyDown(WPARAM key)
    {
        const bool shift = Held(VK_SHIFT);
        const bool other = Held(VK_CONTROL) || Held(VK_MENU);
        if ((key == VK_APPS && !shift && !other) || (key == VK_F10 && shift && !other)) {
            events_.ContextMenuRequested(SelectedRowPlace());
            return true;
        }
        if (key == 'C' && !shift && Held(VK_CONTROL) && !Held(VK_MENU)) {
            events_.KeyCommand(TGridKey::Copy);
            return true;
        }
        if (shift || other)
            return false;
        if (const auto move = MoveOf(key)) {
            const int page = static_cast<int>(SendMessageW(Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
            Select(RowAfterMove(SelectedRow(), *move, RowCount(), page));
            return true;
        }
        if (const auto command = CommandOf(key)) {
            events_.KeyCommand(*command);
            return true;
        }
        return false;
    }

    // A right click comes with the pointer's place on the screen (it selected its row already);
    // the keyboard's (-1) stands at the selected row.
    void ContextMenu(LPARAM lParam)
    {
        if (lParam == -1) {
            events_.ContextMenuRequested(SelectedRowPlace());
            return;
        }
        POINT where{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(Handle(), &where);
        events_.ContextMenuRequested({where.x, where.y});
    }

    // The selected row's bottom left (the first row's without one), in client coordinates.
    TPoint SelectedRowPlace() const
    {
        RECT row{};
        row.left = LVIR_BOUNDS;
        const int selected = std::max(SelectedRow(), 0);
        if (SendMessageW(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&row)) == FALSE)
            return {0, 0};
        return {std::max<int>(row.left, 0), row.bottom};
    }

    backend::GridEvents& events_;
    bool applying_ = false;
};

} // namespace

} // namespace win32

std::unique_ptr<backend::GridPeer> win32::Win32Backend::CreateGrid(backend::WinControlPeer& parent, const TRect& bounds,
                                                                  backend::GridEvents& events)
{
    return std::make_unique<GridPeer>(*this, parent, bounds, events);
}

} // namespace toolkit
