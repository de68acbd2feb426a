#pragma once
// The density of each monitor, as a per-monitor aware program sees it, and a form's outer frame at
// a density. The calls for them came with Windows 8.1 and 10; on older systems the whole desktop has
// the system's one density and the frame its metrics, and so do these functions.

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

// Pixels per inch of the monitor (its effective density: what the user's scaling asks for).
int MonitorPixelsPerInch(HMONITOR monitor);
// That of the primary monitor, where the main window comes up.
int PrimaryMonitorPixelsPerInch();

// The outer frame around a client area, for a window of these styles at that density.
RECT OuterFrameAround(const RECT& client, DWORD style, DWORD extendedStyle, int pixelsPerInch);

} // namespace toolkit::win32
