#pragma once
// Driving the Win32 backend from a test on its own GUI thread: native handles of the controls,
// typed characters and keys through the program's own message loop, keyboard state, the boxes that
// open in nested loops (a script of steps run from a timer), the clipboard and other processes.

#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/ComboBox.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace win32test {

HWND HandleOf(const toolkit::TControl* control);
HWND EditPartOf(const toolkit::TComboBox* list);
// The focused window, as the program's thread sees it.
HWND Focus();

// Runs the messages that are waiting through the program's loop (keyboard navigation included).
void Pump();
// Typed characters (WM_CHAR), one after the other.
void Type(HWND window, std::wstring_view characters);
// A key press with the given modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU), run at once (by
// `pump`, Pump unless given).
void Press(HWND window, UINT key, std::vector<int> modifiers = {}, const std::function<void()>& pump = {});
// Only posts the key press, for a key that opens a box: the loop of the box that has the focus
// takes it after the current step.
void PostKey(HWND window, UINT key);

// Keys that the thread sees held down while the object lives.
class HeldKeys {
public:
    explicit HeldKeys(const std::vector<int>& keys);
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys();

private:
    unsigned char before_[256] = {};
};

// The visible top-level window of this thread with that class ("#32770" is the system's message
// box), the last one found; null for none.
HWND FindBox(const wchar_t* windowClass);
// The box of that class once a user could answer it: it is the active window and its OK button
// holds the focus; null before (a key posted earlier would race the box's creation).
HWND ReadyBox(const wchar_t* windowClass);
std::wstring TextOf(HWND window);
// The message box's text and whether it shows the stop icon.
std::wstring MessageBoxText(HWND box);
bool ShowsStopIcon(HWND box);

// Runs `action` (which opens boxes in nested loops) while a timer plays `steps` in order: each
// runs on every tick until it returns true. When the steps do not finish within the time, every
// box is closed so that the action returns, and the result is false.
using Step = std::function<bool()>;
bool WithBoxes(const std::function<void()>& action, std::vector<Step> steps, int timeoutMilliseconds = 10000);

// What the file manager hands over in WM_DROPFILES: DROPFILES and the wide paths after it.
HGLOBAL DroppedFiles(const std::vector<std::wstring>& paths);
// The file name field of a file dialog (the explorer style's combo box, or the plain field); null
// for a window that is none.
HWND FileNameFieldOf(HWND dialog);

// The text of the tooltip that the control offers, or "<none>".
std::string TooltipOf(HWND control);

// What the clipboard holds in the format, as its bytes ("<none>" when it holds none, "<cannot
// open>"); CF_UNICODETEXT in UTF-8.
std::string ClipboardBytes(UINT format);
void EmptyTheClipboard();

// Another process, ended and waited for when the object goes.
class Process {
public:
    // The program by its full path (any name, also one without ".exe"), with its arguments; a
    // `showWindow` below 0 gives no start-up show request.
    explicit Process(const std::wstring& program, const std::wstring& arguments = L"", int showWindow = -1);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();
    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    DWORD ThreadId() const { return threadId_; }
    // What the program wrote to its standard output (complete once it has ended).
    std::string Output() const;
    // The exit code, or -1 when it did not end within the time.
    long WaitForExit(DWORD milliseconds = 20000);

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    DWORD threadId_ = 0;
    std::wstring outputFile_;
};

// The process's top-level window of that class, waiting up to the time for it; null for none.
HWND WaitForWindowOf(DWORD processId, const wchar_t* windowClass, DWORD milliseconds = 20000);
// Waits until the condition holds (true) or the time is out (false).
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = 20000);

// The full path of this test program's folder, with a final backslash.
std::wstring ProgramFolder();

} // namespace win32test
