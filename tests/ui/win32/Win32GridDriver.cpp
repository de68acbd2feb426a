// The window driver's grid calls on Win32: what the list-view shows, read as a screen reader's
// proxy reads it (the header control's items, LVM_GETITEMTEXT, which asks the virtual list-view's
// owner), and a click on a row's first cell through the program's own loop.

#include "Win32Driver.h"

#include <commctrl.h>

#include "Win32Testing.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace win32test {

namespace {

HWND ListViewOf(const toolkit::TGrid& grid)
{
    return HandleOf(&grid);
}

std::string ItemText(HWND listView, int row, int column)
{
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 512;
    SendMessageW(listView, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return toolkit::win32::FromWide(text);
}

// The grid's window in front and active, as a click on it would leave it.
void BringToFront(HWND window)
{
    HWND root = GetAncestor(window, GA_ROOT);
    SetForegroundWindow(root);
    const DWORD deadline = GetTickCount() + 20000;
    for (Pump(); GetActiveWindow() != root && GetTickCount() < deadline; Pump())
        Sleep(5);
}

} // namespace

std::vector<std::string> Win32Driver::GridHeader(const toolkit::TGrid& grid)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(ListViewOf(grid), LVM_GETHEADER, 0, 0));
    const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        captions.push_back(toolkit::win32::FromWide(text));
    }
    return captions;
}

int Win32Driver::GridRowCount(const toolkit::TGrid& grid)
{
    return static_cast<int>(SendMessageW(ListViewOf(grid), LVM_GETITEMCOUNT, 0, 0));
}

std::string Win32Driver::GridCellText(const toolkit::TGrid& grid, int row, int column)
{
    return ItemText(ListViewOf(grid), row, column);
}

int Win32Driver::GridSelectedRow(const toolkit::TGrid& grid)
{
    return static_cast<int>(SendMessageW(ListViewOf(grid), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32Driver::ClickGridRow(const toolkit::TGrid& grid, int row)
{
    HWND listView = ListViewOf(grid);
    BringToFront(listView);
    Act([&] {
        SendMessageW(listView, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        RECT cell{};
        cell.left = LVIR_LABEL;
        SendMessageW(listView, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        PostMessageW(listView, WM_MOUSEMOVE, 0, at);
        PostMessageW(listView, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(listView, WM_LBUTTONUP, 0, at);
        Pump();
    });
}

} // namespace win32test
