/*
 * Shows the system's print dialog, then lays out and draws the pages on the device context it
 * returns. Print owns that context and passes it to PrintJob, which wraps it in a PrintSurface for
 * the length of one job. The same surface measures texts for the layout and later draws them, so
 * both use the same cached fonts. Cancelling gives false, while a missing printer or a refused job
 * throws.
 */
#include "ui/toolkit/win32/Win32Printing.h"

#include <commdlg.h>

#include <stdexcept>

#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32FaceChoice.h"
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32SystemLibrary.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

namespace {

// An inch is 25.4 mm. At 600 pixels per inch, a length of 1000 tenths becomes 1000 * 600 / 254,
// rounded to 2362 pixels.
constexpr int TenthsPerInch = 254;

} // namespace

PrintSurface::PrintSurface(HDC dc)
    : dc_(dc),
      pixelsPerInchX_(GetDeviceCaps(dc, LOGPIXELSX)),
      pixelsPerInchY_(GetDeviceCaps(dc, LOGPIXELSY)),
      // A printer's origin is the corner of what it can print; a metafile's the sheet's.
      unprintable_{GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)}
{
    const std::string face =
        FirstFaceWithCharacters({"Arial", "Tahoma", "Segoe UI", "Microsoft Sans Serif", "DejaVu Sans"}, L"×³₽⌀");
    face_ = ToWide(face.empty() ? "Arial" : face);
    SetBkMode(dc_, TRANSPARENT);
    // Text positions name the top left corner of the text, which is what Draw passes to TextOutW.
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc_, RGB(0, 0, 0));
}

PrintSurface::~PrintSurface()
{
    // GDI doesn't delete a font that is still selected into a device context, so a stock font
    // takes its place first. The context must therefore outlive the surface.
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
}

// Fonts are made once for each size and weight and stay owned by the map until the destructor;
// callers must not delete them.
HFONT PrintSurface::FontOf(const TPrintFont& font)
{
    const std::pair<int, bool> key{font.Points, font.Bold};
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    LOGFONTW description{};
    // A negative height asks for the character height without the internal leading, which is how
    // point sizes are meant. 10 points at 600 pixels per inch give -83.
    description.lfHeight = -MulDiv(font.Points, pixelsPerInchY_, 72);
    description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    // The field holds LF_FACESIZE characters with the terminating null; a longer name is cut.
    lstrcpynW(description.lfFaceName, face_.c_str(), LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    fonts_.emplace(key, created);
    return created;
}

int PrintSurface::TextWidth(std::string_view text, const TPrintFont& font)
{
    const std::wstring wide = ToWide(text);
    if (wide.empty())
        return 0;
    SelectObject(dc_, FontOf(font));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return MulDiv(size.cx, TenthsPerInch, pixelsPerInchX_);
}

POINT PrintSurface::DevicePoint(int x, int y) const
{
    // With 600 pixels per inch and an unprintable margin of 100 pixels, x = 254 gives 600 - 100 =
    // 500. A point inside the margin comes out negative.
    return {MulDiv(x, pixelsPerInchX_, TenthsPerInch) - unprintable_.x,
            MulDiv(y, pixelsPerInchY_, TenthsPerInch) - unprintable_.y};
}

void PrintSurface::Draw(const TPrintPage& page)
{
    for (const TPrintText& text : page.Texts) {
        const std::wstring wide = ToWide(text.Text);
        if (wide.empty())
            continue;
        SelectObject(dc_, FontOf(text.Font));
        const POINT at = DevicePoint(text.X, text.Y);
        TextOutW(dc_, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
    }
}

namespace {

std::runtime_error Refused(const std::wstring& printer)
{
    return std::runtime_error("Не удалось напечатать: принтер «" + FromWide(printer) + "» не принял задание");
}

// The pages printed as one job; a page the printer refuses ends the job.
void PrintJob(HDC dc, const std::wstring& printer, const TPrintRequest& request)
{
    PrintSurface surface(dc);
    // Laid out before StartDocW, so a layout that throws leaves no job begun.
    const std::vector<TPrintPage> pages =
        request.Layout([&](std::string_view text, const TPrintFont& font) { return surface.TextWidth(text, font); });
    const std::wstring name = ToWide(request.DocumentName);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(dc, &document) <= 0)
        throw Refused(printer);
    for (const TPrintPage& page : pages) {
        if (StartPage(dc) <= 0) {
            AbortDoc(dc);
            throw Refused(printer);
        }
        surface.Draw(page);
        if (EndPage(dc) <= 0) {
            AbortDoc(dc);
            throw Refused(printer);
        }
    }
    if (EndDoc(dc) <= 0)
        throw Refused(printer);
}

std::wstring PrinterName(HGLOBAL names)
{
    std::wstring name;
    if (const auto* devices = static_cast<const DEVNAMES*>(GlobalLock(names))) {
        // wDeviceOffset counts characters, not bytes, from the start of the structure, hence the
        // cast before the addition.
        name = reinterpret_cast<const wchar_t*>(devices) + devices->wDeviceOffset;
        GlobalUnlock(names);
    }
    return name;
}

} // namespace

bool Win32Backend::Print(const TPrintRequest& request)
{
    if (Quitting() || !request.Layout)
        return false;
    static const auto printDialog = SystemFunction<BOOL(WINAPI*)(PRINTDLGW*)>(L"comdlg32.dll", "PrintDlgW");
    static const auto failure = SystemFunction<DWORD(WINAPI*)()>(L"comdlg32.dll", "CommDlgExtendedError");
    HWND owner = ApplicationHandle();
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Page ranges and selections are disabled, as the job prints every page of the layout. Copies
    // are left to the printer driver, so PrintJob sends each page once.
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    BOOL chosen = FALSE;
    {
        // The active window is read before the modality disables the windows. Destruction runs in
        // reverse: they are enabled again before the application window's move is undone.
        ApplicationWindowFollows follows(owner, GetActiveWindow());
        ProgramModality modality(owner);
        chosen = printDialog != nullptr && printDialog(&dialog);
    }
    // The name is copied out before the memory holding it is freed.
    const std::wstring printer = dialog.hDevNames != nullptr ? PrinterName(dialog.hDevNames) : std::wstring();
    GlobalFree(dialog.hDevMode);
    GlobalFree(dialog.hDevNames);
    if (!chosen) {
        // The dialog returns FALSE both for a cancel and for an error; only an extended error of 0
        // means the user cancelled.
        if (printDialog != nullptr && failure != nullptr && failure() == 0)
            return false; // cancelled
        throw std::runtime_error("Не удалось напечатать: нет принтера");
    }
    try {
        PrintJob(dialog.hDC, printer, request);
    } catch (...) {
        // PrintJob's surface is already destroyed during unwinding, so its fonts are released
        // while the context still exists.
        DeleteDC(dialog.hDC);
        throw;
    }
    DeleteDC(dialog.hDC);
    return true;
}

} // namespace toolkit::win32
