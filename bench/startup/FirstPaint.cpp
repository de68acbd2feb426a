// Starts a program and measures, from the exec to the moment the centre of its first top-level
// window shows painted pixels, then the program's peak resident memory and the processor time it
// takes in one idle second. Works for any X11 program on an X server whose root window is black
// (Xvfb): an unpainted window shows the root.
//   first_paint <program> [arguments...]   ->   "<milliseconds> <peak RSS in KiB> <idle CPU ms>"
// With --settled first it measures instead the processor time of ten idle seconds that begin 11 s
// after the first paint, once a caret that blinks only for 10 s after the last input has stopped
// (the focus is in a field from the start):
//   first_paint --settled <program> [arguments...]   ->   "<CPU µs in those 10 s> <wake-ups in them>"
// (from the scheduler's per-thread figures, finer than the clock ticks of the plain measure).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long PidOf(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

// The program's mapped top-level window, or None.
Window MappedWindowOf(Display* display, pid_t pid)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && attributes.width > 1 && PidOf(display, children[i]) == pid)
            found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

bool CentrePainted(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2, &x,
                          &y, &child);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) != 0;
}

long PeakRssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// User plus system processor time of the process so far, in milliseconds.
double CpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2)); // the name may hold spaces
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stoull(field);
        if (i == 15)
            system = std::stoull(field);
    }
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The scheduler's figures summed over the process's threads: nanoseconds on a processor, and the
// times a thread went to sleep of its own accord (each is a wake-up later).
struct SchedulerFigures {
    double cpuNanoseconds = 0;
    long long sleeps = 0;
};

SchedulerFigures SchedulerFiguresOf(pid_t pid)
{
    SchedulerFigures figures;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return figures;
    while (dirent* task = readdir(folder)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            figures.cpuNanoseconds += onCpu;
        std::ifstream status(tasks + "/" + task->d_name + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                figures.sleeps += std::stoll(line.substr(24));
    }
    closedir(folder);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const bool settled = argc > 1 && std::strcmp(argv[1], "--settled") == 0;
    if (settled) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint [--settled] <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    const double started = Now();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double painted = -1;
    while (Now() - started < 20000) {
        if (Window window = MappedWindowOf(display, pid); window != None && CentrePainted(display, window)) {
            painted = Now() - started;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "first_paint: the program ended before it painted\n");
            return 1;
        }
        usleep(200);
    }
    usleep(settled ? 11000000 : 300000); // what start-up still allocates after the first paint counts too
    long peak = PeakRssKiB(pid);
    double busyBefore = CpuMilliseconds(pid);
    const SchedulerFigures before = SchedulerFiguresOf(pid);
    usleep(settled ? 10000000 : 1000000);
    double idle = CpuMilliseconds(pid) - busyBefore;
    const SchedulerFigures after = SchedulerFiguresOf(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "first_paint: no painted window within 20 s\n");
        return 1;
    }
    if (settled)
        std::printf("%.0f %lld\n", (after.cpuNanoseconds - before.cpuNanoseconds) / 1000, after.sleeps - before.sleeps);
    else
        std::printf("%.1f %ld %.0f\n", painted, peak, idle);
    return 0;
}
