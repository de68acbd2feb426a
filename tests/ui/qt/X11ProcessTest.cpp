// The program on an X server of its own (Xvfb), as window managers and users see it from outside:
// what its windows tell a window manager, the density it takes from the X screen, and the one line
// it prints where there is no display at all.

#include <gtest/gtest.h>

// Before Xlib, whose None macro would stand in the order's names.
#include "order/OrderFiles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Waits for a state, polling, within a limit far above what it takes; false when it never came.
bool WaitFor(const std::function<bool()>& state, std::chrono::seconds limit = 30s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!state()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A child process with its environment changed as given (an empty value removes the variable),
// its standard error read back by the test.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& arguments,
          const std::map<std::string, std::string>& environment, int extraFd = -1)
    {
        std::map<std::string, std::string> merged;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry(*variable);
            merged[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
        }
        for (const auto& [name, value] : environment)
            value.empty() ? (void)merged.erase(name) : (void)(merged[name] = value);
        std::vector<std::string> entries;
        for (const auto& [name, value] : merged)
            entries.push_back(name + "=" + value);
        std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        int errorPipe[2];
        if (pipe2(errorPipe, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
        if (extraFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(errorPipe[1]);
        errorFd_ = errorPipe[0];
    }
    ~Child()
    {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (errorFd_ >= 0)
            close(errorFd_);
    }

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const { kill(pid_, signal); }

    // The wait status once the process has ended, or nothing after the limit.
    std::optional<int> Ended(std::chrono::seconds limit = 30s)
    {
        WaitFor([&] {
            int status = 0;
            if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = status;
            return status_.has_value();
        }, limit);
        return status_;
    }

    std::string ErrorOutput()
    {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(errorFd_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    pid_t pid_ = -1;
    int errorFd_ = -1;
    std::optional<int> status_;
};

// An Xvfb of the given density on a display number it picks itself, and a connection to it.
class XServer {
public:
    explicit XServer(int dotsPerInch)
    {
        int numberPipe[2];
        if (pipe(numberPipe) != 0)
            return;
        server_.emplace("/usr/bin/Xvfb",
                        std::vector<std::string>{"-displayfd", "3", "-screen", "0", "1280x1024x24", "-dpi",
                                                 std::to_string(dotsPerInch), "-nolisten", "tcp", "-noreset"},
                        std::map<std::string, std::string>{}, numberPipe[1]);
        close(numberPipe[1]);
        std::string number;
        char c;
        while (read(numberPipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numberPipe[0]);
        if (number.empty())
            return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~XServer()
    {
        if (display_ != nullptr)
            XCloseDisplay(display_);
        if (server_) {
            server_->Signal(SIGTERM);
            server_->Ended();
        }
    }

    Display* display() const { return display_; }
    const std::string& Name() const { return name_; }

    // The server goes away at once, as at the end of a session (or a crash of the server).
    void Kill()
    {
        if (display_ != nullptr)
            XCloseDisplay(display_);
        display_ = nullptr;
        if (server_) {
            server_->Signal(SIGKILL);
            server_->Ended();
            server_.reset();
        }
    }

    // The environment of a Qt program on this server, with no session bus and no font density set.
    std::map<std::string, std::string> ProgramEnvironment() const
    {
        return {{"DISPLAY", name_}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_FONT_DPI", ""},
                {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}, {"QT_ACCESSIBILITY", "0"}};
    }

    // Top-level windows that are shown (no window manager: the root's children are the clients').
    std::vector<Window> ShownWindows() const
    {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> shown;
        if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
            return shown;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.c_class == InputOutput)
                shown.push_back(children[i]);
        }
        XFree(children);
        return shown;
    }

    std::vector<long> Property(Window window, const char* name) const
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1 << 20, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success && data != nullptr) {
            if (format == 32)
                values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
            XFree(data);
        }
        return values;
    }

    bool HasState(Window window, const char* state) const
    {
        const Atom wanted = XInternAtom(display_, state, False);
        for (long atom : Property(window, "_NET_WM_STATE"))
            if (static_cast<Atom>(atom) == wanted)
                return true;
        return false;
    }

    // A key pressed and released in the window, as the keyboard's focus would send it there.
    void PressKey(Window window, KeySym key) const
    {
        XKeyEvent event{};
        event.display = display_;
        event.window = window;
        event.root = DefaultRootWindow(display_);
        event.keycode = XKeysymToKeycode(display_, key);
        event.same_screen = True;
        event.type = KeyPress;
        XSendEvent(display_, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
        event.type = KeyRelease;
        XSendEvent(display_, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
        XFlush(display_);
    }

    Window TransientFor(Window window) const
    {
        Window owner = 0;
        return XGetTransientForHint(display_, window, &owner) ? owner : 0;
    }

    // The window's place on the screen and its size.
    XRectangle Geometry(Window window) const
    {
        Window root, child;
        int x = 0, y = 0, screenX = 0, screenY = 0;
        unsigned width = 0, height = 0, border, depth;
        XGetGeometry(display_, window, &root, &x, &y, &width, &height, &border, &depth);
        XTranslateCoordinates(display_, window, root, 0, 0, &screenX, &screenY, &child);
        return {static_cast<short>(screenX), static_cast<short>(screenY), static_cast<unsigned short>(width),
                static_cast<unsigned short>(height)};
    }

    XSizeHints SizeHints(Window window) const
    {
        XSizeHints hints{};
        long supplied = 0;
        XGetWMNormalHints(display_, window, &hints, &supplied);
        return hints;
    }

private:
    std::optional<Child> server_;
    std::string name_;
    Display* display_ = nullptr;
};

// The motif hints' functions field, and its bits as window managers read them.
constexpr long MotifFunctionsField = 1L << 0;
constexpr long MotifAll = 1L << 0, MotifResize = 1L << 1, MotifMinimize = 1L << 3, MotifMaximize = 1L << 4;

std::string Program() { return KUBATURNIK_PROGRAM; }
std::string Probe() { return KUBATURNIK_FRAME_PROBE; }

TEST(NoDisplay, OneLineInBothLanguagesAndExitCodeOne)
{
    // Unset, and a display that does not exist.
    for (const std::string display : {"", ":987654"}) {
        Child program(Program(), {}, {{"DISPLAY", display}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""},
                                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}});
        ASSERT_TRUE(program.Started());
        const std::optional<int> status = program.Ended();
        ASSERT_TRUE(status.has_value()) << "DISPLAY=" << display;
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ", DISPLAY=" << display;
        EXPECT_EQ(WEXITSTATUS(*status), 1) << "DISPLAY=" << display;
        const std::string output = program.ErrorOutput();
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find("no graphical display was found"), std::string::npos) << output;
        EXPECT_NE(output.find("не найден графический дисплей"), std::string::npos) << output;
    }
}

// The calculator shown on a 96-dpi Xvfb; it ends with exit code 0 on SIGTERM afterwards.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.display(), nullptr);
        program.emplace(Program(), std::vector<std::string>{}, server.ProgramEnvironment());
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 1; }));
        window = server.ShownWindows().front();
    }
    void TearDown() override
    {
        program->Signal(SIGTERM);
        EXPECT_EQ(program->Ended(), std::optional<int>(0));
    }

    XServer server{96};
    std::optional<Child> program;
    Window window = 0;
};

TEST_F(MainWindow, FixedSizeAndNoResizeOrMaximiseForAnyWindowManager)
{
    const XSizeHints size = server.SizeHints(window);
    EXPECT_TRUE(size.flags & PMinSize);
    EXPECT_TRUE(size.flags & PMaxSize);
    EXPECT_EQ(size.min_width, 738);
    EXPECT_EQ(size.min_height, 178);
    EXPECT_EQ(size.max_width, size.min_width);
    EXPECT_EQ(size.max_height, size.min_height);

    const std::vector<long> motif = server.Property(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    ASSERT_TRUE(motif[0] & MotifFunctionsField);
    EXPECT_EQ(motif[1] & (MotifAll | MotifResize | MotifMaximize | MotifMinimize), 0) << std::hex << motif[1];
}

// The test stands in for a window manager that puts the window in full screen (as IceWM's Alt+F11
// does whatever the hints), and waits for the program to ask for it to be undone.
TEST_F(MainWindow, AsksToLeaveAFullScreenAWindowManagerGaveIt)
{
    Display* display = server.display();
    // Qt sends its request to the root window for whoever selects StructureNotify there.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&fullScreen), 1);
    XFlush(display);
    const bool askedToLeave = WaitFor([&] {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const XClientMessageEvent& message = event.xclient;
            if (event.type == ClientMessage && message.window == window && message.message_type == state &&
                message.data.l[0] == 0 /* remove */ && static_cast<Atom>(message.data.l[1]) == fullScreen)
                return true;
        }
        return false;
    });
    EXPECT_TRUE(askedToLeave);
}

// A resize from outside that ignores the size hints (a tool; IceWM's and Fluxbox's keyboard resize)
// is undone by the program.
TEST_F(MainWindow, TakesBackItsSizeAfterAResizeFromOutside)
{
    for (const auto& [width, height] : {std::pair{1000u, 400u}, std::pair{300u, 100u}}) {
        XResizeWindow(server.display(), window, width, height);
        XSync(server.display(), False);
        EXPECT_TRUE(WaitFor([&] {
            const XRectangle now = server.Geometry(window);
            return now.width == 738 && now.height == 178;
        }, 10s)) << "after " << width << "x" << height << ": " << server.Geometry(window).width << "x"
                 << server.Geometry(window).height;
    }
}

// One window of the program in the whole tree: the controls are no X windows of their own, so a
// tool listing the program's windows finds the one the user sees.
TEST_F(MainWindow, TheControlsAreNoWindowsOfTheirOwn)
{
    std::function<int(Window)> classedWindows = [&](Window window) {
        XClassHint hint{};
        int count = 0;
        if (XGetClassHint(server.display(), window, &hint) != 0) {
            count += std::string(hint.res_class != nullptr ? hint.res_class : "") == "kubaturnik" &&
                     !server.Property(window, "_NET_WM_WINDOW_TYPE").empty();
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        Window root, parent, *children = nullptr;
        unsigned n = 0;
        if (XQueryTree(server.display(), window, &root, &parent, &children, &n) != 0) {
            for (unsigned i = 0; i < n; ++i)
                count += classedWindows(children[i]);
            XFree(children);
        }
        return count;
    };
    EXPECT_EQ(classedWindows(DefaultRootWindow(server.display())), 1);
}

// The window whole on a 1280-pixel-wide screen: at 96 dpi at its designed place, at 120 dpi (964
// pixels wide) moved left just as far as needed.
TEST(Placement, WholeOnTheScreenAtItsDesignedPlaceWhereItFits)
{
    struct Case { const char* fontDpi; int left; };
    for (const Case& c : {Case{"96", 358}, Case{"120", 1280 - 964}}) {
        XServer server(96);
        ASSERT_NE(server.display(), nullptr);
        auto environment = server.ProgramEnvironment();
        environment["QT_FONT_DPI"] = c.fontDpi;
        Child program(Program(), {}, environment);
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 1; })) << c.fontDpi;
        const Window window = server.ShownWindows().front();
        EXPECT_TRUE(WaitFor([&] { return server.Geometry(window).x == c.left; }, 10s))
            << c.fontDpi << " dpi: at " << server.Geometry(window).x << ", " << server.Geometry(window).width << " wide";
        EXPECT_EQ(server.Geometry(window).y, 158) << c.fontDpi;
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Ended(), std::optional<int>(0));
    }
}

// The processes whose environment holds the line, as /proc shows them.
std::vector<pid_t> ProcessesWithEnvironment(const std::string& line)
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream environment(entry.path() / "environ", std::ios::binary);
        for (std::string variable; std::getline(environment, variable, '\0');)
            if (variable == line)
                found.push_back(std::stoi(name));
    }
    return found;
}

// Started without a session bus (as from a bare X session), the program autolaunches none: no
// dbus-daemon outlives it and nothing appears under ~/.dbus. (Where dbus-x11 is not installed, D-Bus
// cannot autolaunch at all.)
TEST(NoSessionBus, NoDaemonLeftAndNothingWritten)
{
    XServer server(96);
    ASSERT_NE(server.display(), nullptr);
    char folder[] = "/tmp/kubaturnik-home-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string home = folder;
    auto environment = server.ProgramEnvironment();
    for (const char* unset : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "QT_ACCESSIBILITY", "AT_SPI_BUS_ADDRESS"})
        environment[unset] = "";
    environment["HOME"] = home;
    Child program(Program(), {}, environment);
    ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 1; }));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Ended(), std::optional<int>(0));

    const std::vector<pid_t> left = ProcessesWithEnvironment("HOME=" + home);
    EXPECT_TRUE(left.empty()) << left.size() << " processes left, the first " << left.front();
    for (pid_t process : left)
        kill(process, SIGTERM);
    EXPECT_FALSE(std::filesystem::exists(home + "/.dbus"));
    std::filesystem::remove_all(home);
}

// The window's client width on Xvfb of a density, with Xft.dpi set or not, and with the scale
// factors a desktop may ask Qt for on top of it.
TEST(Density, TheXScreensUnlessXftSaysOtherwiseTimesTheDesktopsScaleFactor)
{
    struct Case { int screenDpi; const char* resources; double scale; const char* variable = nullptr; const char* value = nullptr; };
    const std::vector<Case> cases = {
        {96, nullptr, 1.0},
        {144, nullptr, 1.5},             // only the X core screen knows
        {144, "Xft.dpi:\t120\n", 1.25},  // what a desktop sets wins
        {96, nullptr, 2.0, "QT_SCALE_FACTOR", "2"},
        {96, "Xft.dpi:\t120\n", 2.5, "QT_SCALE_FACTOR", "2"},
        {96, nullptr, 1.5, "QT_SCREEN_SCALE_FACTORS", "1.5"},
        {192, nullptr, 2.0, "QT_AUTO_SCREEN_SCALE_FACTOR", "1"},
    };
    for (const Case& c : cases) {
        XServer server(c.screenDpi);
        ASSERT_NE(server.display(), nullptr);
        if (c.resources != nullptr) {
            XChangeProperty(server.display(), DefaultRootWindow(server.display()), XA_RESOURCE_MANAGER, XA_STRING, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(c.resources),
                            static_cast<int>(std::char_traits<char>::length(c.resources)));
            XSync(server.display(), False);
        }
        auto environment = server.ProgramEnvironment();
        if (c.variable != nullptr)
            environment[c.variable] = c.value;
        const std::string name = std::to_string(c.screenDpi) + " dpi, " + (c.resources ? c.resources : "no Xft") +
                                 (c.variable ? std::string(", ") + c.variable + "=" + c.value : "");
        Child program(Program(), {}, environment);
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 1; })) << name;
        const double scale = server.SizeHints(server.ShownWindows().front()).min_width / 738.0;
        EXPECT_NEAR(scale, c.scale, 0.12 * c.scale) << name; // the captions widen the window a little more
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Ended(), std::optional<int>(0));
    }
}

TEST(Boxes, TransientForTheMainWindowOffTheTaskbarWithAVisibleIcon)
{
    for (const std::string scenario : {"information-box", "error-box"}) {
        XServer server(96);
        ASSERT_NE(server.display(), nullptr);
        Child probe(Probe(), {scenario}, server.ProgramEnvironment());
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 2; })) << scenario;
        Window box = 0, main = 0;
        for (Window window : server.ShownWindows())
            (server.TransientFor(window) != 0 ? box : main) = window;
        ASSERT_NE(box, 0u) << scenario;
        ASSERT_NE(main, 0u) << scenario;
        EXPECT_EQ(server.TransientFor(box), main) << scenario;
        EXPECT_TRUE(server.HasState(box, "_NET_WM_STATE_SKIP_TASKBAR")) << scenario;
        EXPECT_FALSE(server.HasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << scenario;

        // No icon, or one with something to see: width, height, then ARGB pixels.
        const std::vector<long> icon = server.Property(box, "_NET_WM_ICON");
        if (!icon.empty()) {
            ASSERT_GE(icon.size(), 2u);
            const bool visible = std::any_of(icon.begin() + 2, icon.end(), [](long pixel) { return (pixel >> 24 & 0xff) != 0; });
            EXPECT_TRUE(visible) << scenario << ": a fully transparent icon";
        }
        probe.Signal(SIGTERM);
        EXPECT_TRUE(probe.Ended().has_value()) << scenario;
    }
}

// The X server killed under the program, with only the main window and with a box open: the program
// ends by itself with exit code 0, no signal, and nothing torn down twice (a sanitizer would say so).
TEST(SessionEnd, TheXServerGoneEndsTheProgramWithExitCodeZero)
{
    struct Case { std::string program; std::vector<std::string> arguments; std::size_t windows; };
    const std::vector<Case> cases = {
        {Program(), {}, 1},
        {Probe(), {"information-box"}, 2},
        {Probe(), {"error-box"}, 2},
    };
    for (const Case& c : cases) {
        const std::string name = c.program + (c.arguments.empty() ? "" : " " + c.arguments.front());
        XServer server(96);
        ASSERT_NE(server.display(), nullptr);
        Child program(c.program, c.arguments, server.ProgramEnvironment());
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == c.windows; })) << name;
        server.Kill();
        const std::optional<int> status = program.Ended();
        ASSERT_TRUE(status.has_value()) << name;
        EXPECT_TRUE(WIFEXITED(*status)) << name << ": ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << name;
        const std::string output = program.ErrorOutput();
        for (const char* report : {"Sanitizer", "runtime error", "double free", "corruption"})
            EXPECT_EQ(output.find(report), std::string::npos) << name << ": " << output;
    }
}

// An order left unsaved is offered at the next start: Enter takes «Да», the order window shows it
// and the file goes; SIGTERM, the session's end, writes it again and the program ends with 0. A
// start that ends while the question is open keeps the file.
TEST(SessionEnd, AnUnsavedOrderIsKeptAndOfferedAtTheNextStart)
{
    char folder[] = "/tmp/kubaturnik-data-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string recovery = std::string(folder) + "/kubaturnik/unsaved-order.csv";
    ASSERT_TRUE(order::CreateFolders(std::string(folder) + "/kubaturnik"));
    order::TOrder kept;
    ASSERT_EQ(kept.Add({{order::TTimberKind::Beam, "6", "100", "100", ""}, order::TCountBy::Pieces, "3", ""}),
              order::TEdit::Done);
    ASSERT_EQ(order::SaveOrderFile(recovery, kept), "");

    XServer server(96);
    ASSERT_NE(server.display(), nullptr);
    auto environment = server.ProgramEnvironment();
    environment["XDG_DATA_HOME"] = folder;
    {
        Child program(Program(), {}, environment);
        ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 2; })) << "no question at start";
        Window question = 0;
        for (Window window : server.ShownWindows())
            if (server.TransientFor(window) != 0)
                question = window;
        ASSERT_NE(question, 0u);
        server.PressKey(question, XK_Return);
        ASSERT_TRUE(WaitFor([&] { return !order::FileExists(recovery); })) << "the recovered order's file stayed";
        ASSERT_EQ(server.ShownWindows().size(), 2u) << "the main window and the order window";
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Ended(), std::optional<int>(0));
    }
    const order::TOrderReading reading = order::OpenOrderFile(recovery);
    ASSERT_TRUE(std::holds_alternative<order::TOrder>(reading)) << "the session's end kept no order";
    EXPECT_EQ(std::get<order::TOrder>(reading).LineCount(), 1u);

    Child again(Program(), {}, environment);
    ASSERT_TRUE(WaitFor([&] { return server.ShownWindows().size() == 2; })) << "no question at the next start";
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Ended(), std::optional<int>(0));
    EXPECT_TRUE(order::FileExists(recovery));
    std::filesystem::remove_all(folder);
}

} // namespace
