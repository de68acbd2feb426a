#include "ui/toolkit/qt/QtStartup.h"

#include <X11/Xlib.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace toolkit::qt {

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether Qt will draw through X11: the platform asked for, or the default one outside Wayland.
bool StartsOnX11()
{
    const std::string_view platform = IsSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (!platform.empty())
        return platform.substr(0, 3) == "xcb";
    return std::string_view(IsSet("XDG_SESSION_TYPE") ? std::getenv("XDG_SESSION_TYPE") : "") != "wayland";
}

bool HasXftDpi(Display* display)
{
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr)
        return false;
    for (std::string_view rest(resources); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (rest.substr(0, std::min(end, rest.size())).starts_with("Xft.dpi:"))
            return true;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

// What a desktop sets (Xft.dpi) or the user (QT_FONT_DPI) Qt reads by itself. Without either, Qt
// 6.4 takes 96 from the RandR monitor's millimetres, while the X core screen has the density the
// server was given (Xvfb -dpi, Xorg -dpi, DisplaySize): that one is handed to Qt.
void TellQtTheXScreenDensity()
{
    if (IsSet("QT_FONT_DPI") || !StartsOnX11())
        return;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return; // Qt fails on it too, and says so through StartApplication
    const int screen = DefaultScreen(display);
    const int millimetres = DisplayHeightMM(display, screen);
    if (!HasXftDpi(display) && millimetres > 0) {
        const long density = std::lround(DisplayHeight(display, screen) * 25.4 / millimetres);
        if (density >= 48 && density <= 480)
            setenv("QT_FONT_DPI", std::to_string(density).c_str(), 1);
    }
    XCloseDisplay(display);
}

// Whether the user's session bus is where D-Bus looks for it by itself: named in the environment or
// the per-user socket in the runtime folder.
bool HasSessionBus()
{
    if (IsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    if (!IsSet("XDG_RUNTIME_DIR"))
        return false;
    struct stat socket {};
    const std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
    return stat(path.c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode);
}

// Without a session bus D-Bus would autolaunch one (a daemon that outlives the program, files under
// ~/.dbus) the first time accessibility asks for it; the program starts without one instead.
void KeepFromAutolaunchingABus()
{
    if (!HasSessionBus())
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Qt's messages while it starts wait here: a start that fails prints only our line, and one that
// works passes them on.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;
std::string startingProgram;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The platform plugin could not open a display: nothing of the program has run yet.
        const std::string line = NoDisplayMessage(startingProgram, std::getenv("DISPLAY")) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(NoDisplayExitCode);
    }
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

std::string NoDisplayMessage(const std::string& programName, const char* display)
{
    if (display == nullptr || *display == '\0')
        return programName + ": не найден графический дисплей, DISPLAY не задан / "
                             "no graphical display was found, DISPLAY is not set";
    return programName + ": не найден графический дисплей \"" + display + "\" / no graphical display was found at \"" +
           display + "\"";
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    // The window scales itself by the screen's density; Qt scaling it again would blur the fonts.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    TellQtTheXScreenDensity();
    KeepFromAutolaunchingABus();

    startingProgram = argc > 0 && argv[0] != nullptr ? argv[0] : "kubaturnik";
    previousHandler = qInstallMessageHandler(HoldWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

} // namespace toolkit::qt
