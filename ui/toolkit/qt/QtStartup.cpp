#include "ui/toolkit/qt/QtStartup.h"

#include <X11/Xlib.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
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

// Xft.dpi from the X resources, as a desktop sets it; nothing when it is not there.
std::optional<double> XftDpi(Display* display)
{
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr)
        return std::nullopt;
    for (std::string_view rest(resources); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string line(rest.substr(0, std::min(end, rest.size())));
        if (line.starts_with("Xft.dpi:")) {
            const double dpi = std::strtod(line.c_str() + 8, nullptr);
            return dpi > 0 ? std::optional<double>(dpi) : std::nullopt;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return std::nullopt;
}

// The density of the X display as the user's desktop gives it: Xft.dpi where a desktop sets it;
// else the X core screen's, the density the server was given (Xvfb -dpi, Xorg -dpi, DisplaySize),
// where Qt 6.4 would take 96 from the RandR monitor's millimetres. Nothing without a display.
std::optional<int> XDisplayDensity()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return std::nullopt; // Qt fails on it too, and says so through StartApplication
    std::optional<int> density;
    if (const std::optional<double> xft = XftDpi(display)) {
        density = static_cast<int>(std::lround(*xft));
    } else {
        const int screen = DefaultScreen(display);
        const int millimetres = DisplayHeightMM(display, screen);
        const long core = millimetres > 0 ? std::lround(DisplayHeight(display, screen) * 25.4 / millimetres) : 0;
        if (core >= 48 && core <= 480)
            density = static_cast<int>(core);
    }
    XCloseDisplay(display);
    return density;
}

// Qt is told the density the window is drawn for, QT_FONT_DPI: the user's own QT_FONT_DPI, else
// the X display's, times the scale factor the desktop asks for. Qt's own scaling variables are
// taken away, so Qt draws at 1:1 and the window's scaling rule does all the scaling.
void TellQtTheDensity()
{
    const double factor = DesktopScaleFactor(std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"));
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"})
        unsetenv(variable);
    std::optional<int> density;
    if (IsSet("QT_FONT_DPI"))
        density = std::atoi(std::getenv("QT_FONT_DPI"));
    else if (StartsOnX11())
        density = XDisplayDensity();
    if (!density || *density <= 0)
        density = 96;
    setenv("QT_FONT_DPI", std::to_string(std::lround(*density * factor)).c_str(), 1);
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

double DesktopScaleFactor(const char* scaleFactor, const char* screenScaleFactors)
{
    const auto factorOf = [](std::string_view text) {
        const std::string number(text);
        char* end = nullptr;
        const double factor = std::strtod(number.c_str(), &end);
        return end != number.c_str() && factor >= 0.25 && factor <= 16 ? factor : 1.0;
    };
    double factor = scaleFactor != nullptr ? factorOf(scaleFactor) : 1.0;
    if (screenScaleFactors != nullptr && *screenScaleFactors != '\0') {
        std::string_view first(screenScaleFactors);
        first = first.substr(0, first.find(';'));
        if (const std::size_t named = first.find('='); named != std::string_view::npos)
            first = first.substr(named + 1);
        factor *= factorOf(first);
    }
    return factor;
}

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
    TellQtTheDensity();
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
