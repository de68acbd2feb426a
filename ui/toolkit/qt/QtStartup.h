#pragma once
// Starting Qt on the user's display. The window scales itself by its own rule, so Qt's scaling is
// off and Qt is only told the screen's density (also where only the X screen knows it); without a
// session bus none is autolaunched; and where there is no display to start on, the program says
// so in one line and ends with exit code 1 instead of Qt's abort.

#include <QApplication>

#include <memory>
#include <string>

namespace toolkit::qt {

// The scale factor a desktop asks Qt for, QT_SCALE_FACTOR times the first screen's entry of
// QT_SCREEN_SCALE_FACTORS ("1.5", "2;1", "DP-1=2;HDMI-1=1"); 1 where neither is set or readable.
// Either may be null. The window folds it into the density it scales for.
//   "2", null -> 2;   null, "1.5" -> 1.5;   "2", "DP-1=1.5;HDMI-1=1" -> 3;   "x", "" -> 1.
double DesktopScaleFactor(const char* scaleFactor, const char* screenScaleFactors);

// The exit code when no graphical display can be opened.
constexpr int NoDisplayExitCode = 1;

// The line printed then, in Russian and English; `display` is DISPLAY's value, null when unset.
std::string NoDisplayMessage(const std::string& programName, const char* display);

// The QApplication on the display, or the end of the process with NoDisplayExitCode.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace toolkit::qt
