#pragma once
// The system's tooltip for one control, made when it is first needed (the common controls library
// that draws it is loaded then: Win32CommonControls.h).

#include <string>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class Tooltip {
public:
    Tooltip() = default;
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;
    ~Tooltip();

    // Shows `text` while the pointer rests on `control`; an empty text shows none.
    void Show(HWND control, const std::wstring& text);
    explicit operator bool() const { return window_ != nullptr; }
    // The tooltip window (null until made), for tests.
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
    std::wstring text_;
};

} // namespace toolkit::win32
