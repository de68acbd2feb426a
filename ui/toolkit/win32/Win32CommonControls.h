#pragma once
// The system's common controls library (tooltips, list-views), loaded when a control of it is
// first made, at run time, so that a program without any neither loads it nor imports more than
// the system's core libraries.

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

// Registers the window classes asked for (ICC_* flags); false when the library cannot be had.
bool CommonControlsReady(DWORD classes);

} // namespace toolkit::win32
