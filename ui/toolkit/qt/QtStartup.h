#pragma once
// Starting Qt on the user's display. The window scales itself by its own rule, so Qt's scaling is
// off and Qt is only told the screen's density (also where only the X screen knows it); without a
// session bus none is autolaunched; and where there is no display to start on, the program says
// so in one line and ends with exit code 1 instead of Qt's abort.

#include <QApplication>

#include <memory>
#include <string>

namespace toolkit::qt {

// The exit code when no graphical display can be opened.
constexpr int NoDisplayExitCode = 1;

// The line printed then, in Russian and English; `display` is DISPLAY's value, null when unset.
std::string NoDisplayMessage(const std::string& programName, const char* display);

// The QApplication on the display, or the end of the process with NoDisplayExitCode.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace toolkit::qt
