#pragma once
// The program's print pages drawn with GDI on a device context: the printer's that the print
// dialog gives, or in the tests an enhanced metafile's. Lengths come in tenths of a millimetre
// from the sheet's corner and go to the device's pixels at its own resolution, less the margin it
// cannot print on; texts are measured in the fonts they are drawn with, made for that resolution.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ui/toolkit/Printing.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class PrintSurface {
public:
    explicit PrintSurface(HDC dc);
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;
    ~PrintSurface();

    // The text's width on one line, in tenths of a millimetre.
    int TextWidth(std::string_view text, const TPrintFont& font);
    // Draws the page's texts (the page itself is begun and ended by the caller).
    void Draw(const TPrintPage& page);

    // The face the texts are drawn in: the first of the usual ones that has «×», «³», «₽» and «⌀».
    const std::wstring& Face() const { return face_; }
    // A length in tenths of a millimetre from the sheet's corner, in the device's pixels.
    POINT DevicePoint(int x, int y) const;

private:
    HFONT FontOf(const TPrintFont& font);

    HDC dc_;
    int pixelsPerInchX_;
    int pixelsPerInchY_;
    POINT unprintable_;
    std::wstring face_;
    std::map<std::pair<int, bool>, HFONT> fonts_;
};

} // namespace toolkit::win32
