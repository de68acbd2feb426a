/*
 * Measures a box's text and builds its window, static text and buttons with plain Win32 calls.
 * MeasureBoxText gives the sizes from which a caller works out the client size and the places that
 * the Create functions take. One font has to serve both measuring and controls, or the lines would
 * break elsewhere than measured. WM_SETFONT passes no ownership, so the MessageFont must outlive
 * the controls that use it.
 */
#include "ui/toolkit/win32/Win32BoxParts.h"

#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

namespace {

constexpr DWORD BoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// No icon in the caption bar.
constexpr DWORD BoxExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
// DT_NOPREFIX matches the label's SS_NOPREFIX: an ampersand is measured and drawn as a character,
// not taken as an underline mark.
constexpr UINT TextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// Edges become a corner and a size: {100, 50, 300, 250} gives {100, 50, 200, 200}.
TRect AreaOf(const RECT& area)
{
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

} // namespace

MessageFont::MessageFont()
{
    // When the metrics can't be read, font_ stays null and Get() answers with a stock font, which
    // the destructor therefore never deletes.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

MessageFont::~MessageFont()
{
    if (font_ != nullptr)
        DeleteObject(font_);
}

MeasuredBoxText MeasureBoxText(HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE letters{0, 0};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    // DT_CALCRECT draws nothing: it extends the bottom to the last line, narrows the width for
    // shorter text and widens it for a word that can't be broken.
    RECT bounds{0, 0, InformationBoxWrapWidth(AreaOf(MonitorAreaOf(nullptr))), 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, TextFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    // The 52 letters' width is halved last, which rounds the average: 338 pixels give 13, then 14
    // / 2 = 7 for an average of 6.5.
    return {{bounds.right - bounds.left, bounds.bottom - bounds.top},
            {static_cast<int>((letters.cx / 26 + 1) / 2), static_cast<int>(metrics.tmHeight)}};
}

HWND CreateBoxWindow(const wchar_t* windowClass, const std::string& caption, TSize client, HWND owner, HWND active)
{
    // The frame grows outwards from the client area, so left and top turn negative and the outer
    // size has to be taken as differences.
    RECT outer{0, 0, client.Width, client.Height};
    AdjustWindowRectEx(&outer, BoxStyle, FALSE, BoxExtendedStyle);
    const TSize outerSize{outer.right - outer.left, outer.bottom - outer.top};
    const TPoint topLeft = CentreOnMonitor(outerSize, AreaOf(MonitorAreaOf(active)));
    return CreateWindowExW(BoxExtendedStyle, OwnWindowClass(windowClass), ToWide(caption).c_str(), BoxStyle, topLeft.X,
                           topLeft.Y, outerSize.Width, outerSize.Height, owner, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

HWND CreateBoxText(HWND box, const std::wstring& text, const TRect& place, HFONT font)
{
    // SS_LEFT wraps at word boundaries and expands tabs, as the measure did.
    HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.Left,
                                 place.Top, place.Width, place.Height, box, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

HWND CreateBoxButton(HWND box, std::string_view caption, const TRect& place, int id, bool isDefault, HFONT font)
{
    // For a child window the menu argument carries the control's identifier, which comes back in
    // the box's WM_COMMAND.
    HWND button = CreateWindowExW(0, L"BUTTON", ToWide(caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                  place.Left, place.Top, place.Width, place.Height, box,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return button;
}

} // namespace toolkit::win32
