// Starts a Windows program and measures, from CreateProcess to the moment its GUI thread first
// waits for input with nothing left to do (WaitForInputIdle: the first window created, shown and
// painted), then its working set and peak working set, then ends it.
//   startup_meter <program.exe>   ->   "<milliseconds> <working set KiB> <peak working set KiB>"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    DWORD processId;
    bool found;
};

BOOL CALLBACK VisibleWindowOf(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    RECT area{};
    GetWindowRect(window, &area);
    if (owner == search.processId && IsWindowVisible(window) && area.right > area.left) {
        search.found = true;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_meter <program.exe>\n");
        return 2;
    }
    std::string line = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, started, idle;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (!CreateProcessA(argv[1], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    WaitForInputIdle(process.hProcess, 20000);
    // A program may go idle once before its window shows; the window must be there too.
    Search search{process.dwProcessId, false};
    for (int i = 0; i < 2000 && !search.found; ++i) {
        EnumWindows(&VisibleWindowOf, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(1);
    }
    WaitForInputIdle(process.hProcess, 20000);
    QueryPerformanceCounter(&idle);
    Sleep(300);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const double milliseconds = 1000.0 * static_cast<double>(idle.QuadPart - started.QuadPart) /
                                static_cast<double>(frequency.QuadPart);
    std::printf("%.1f %lu %lu\n", milliseconds, static_cast<unsigned long>(memory.WorkingSetSize / 1024),
                static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024));
    return search.found ? 0 : 1;
}
