/*
 * Lets a test act as the user of a window on its own thread, and start and watch other processes.
 * Input is posted to the queue and then run through the program's message loop, so it takes the
 * route real input takes. While a modal box blocks the caller in a nested loop, a thread timer
 * keeps a script of steps moving; the script is reached through one file-wide pointer, so one
 * script runs at a time. Window lookups share a pattern: an enumeration callback fills a search
 * struct passed through its context parameter. Waits on other processes poll against a deadline
 * instead.
 */
#include "Win32Testing.h"

#include <algorithm>
#include <array>

#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

#include "ui/app/Frame.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace win32test {

HWND HandleOf(const toolkit::TControl* control)
{
    // The control must already have its native peer, as the pointer is followed unchecked.
    return static_cast<HWND>(control->Peer()->NativeHandle());
}

// In a combo box with an edit part, that child window holds the focus, not the combo box itself,
// so focus checks need this handle. It is null if the query fails, since the struct starts zeroed.
HWND EditPartOf(const toolkit::TComboBox* list)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(HandleOf(list), &info);
    return info.hwndItem;
}

HWND Focus()
{
    return GetFocus();
}

void Pump()
{
    ui::Application->ProcessMessages();
}

void Type(HWND window, std::wstring_view characters)
{
    // Each character is handled completely before the next is posted, so whatever the control does
    // in response to one is in place when the next arrives.
    for (wchar_t character : characters) {
        PostMessageW(window, WM_CHAR, character, 1);
        Pump();
    }
}

HeldKeys::HeldKeys(const std::vector<int>& keys)
{
    // Starting from the present state keeps the other keys and the toggle bits; the high bit,
    // 0x80, marks a key as down. The saved copy is put back by the destructor.
    GetKeyboardState(before_);
    std::array<BYTE, 256> held{};
    std::copy(std::begin(before_), std::end(before_), held.begin());
    for (int key : keys)
        held[static_cast<std::size_t>(key)] |= 0x80;
    SetKeyboardState(held.data());
}

HeldKeys::~HeldKeys()
{
    SetKeyboardState(before_);
}

void PostKey(HWND window, UINT key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 say that the key was down before and is now being released, which gives
    // 0xC0000001 with the repeat count of 1.
    PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
}

void Press(HWND window, UINT key, std::vector<int> modifiers, const std::function<void()>& pump)
{
    const std::function<void()> run = pump ? pump : std::function<void()>(&Pump);
    // Lives until the function returns, so both the key-down and the key-up are handled with the
    // modifiers seen as held.
    HeldKeys held(modifiers);
    const bool alt = std::find(modifiers.begin(), modifiers.end(), VK_MENU) != modifiers.end();
    // With Alt held, Windows sends the WM_SYSKEY messages and sets bit 29: the key-down carries
    // 0x20000001 and the key-up below 0xE0000001. Menu shortcuts depend on this form.
    PostMessageW(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? (1 | (1 << 29)) : 1);
    run();
    PostMessageW(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, alt ? (1 | (1 << 29) | (3u << 30)) : (1 | (3u << 30)));
    run();
}

namespace {

struct Search {
    const wchar_t* windowClass;
    HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && std::wstring_view(name) == search.windowClass)
        search.found = window;
    // The enumeration goes on after a match, so a later matching window replaces an earlier one.
    return TRUE;
}

} // namespace

HWND FindBox(const wchar_t* windowClass)
{
    Search search{windowClass, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ReadyBox(const wchar_t* windowClass)
{
    HWND box = FindBox(windowClass);
    if (box == nullptr || GetActiveWindow() != box)
        return nullptr;
    HWND button = GetDlgItem(box, IDOK);
    return button != nullptr && GetFocus() == button ? box : nullptr;
}

std::wstring TextOf(HWND window)
{
    // One extra character leaves room for the terminator, and the second resize cuts the string to
    // what was really copied. For "OK" the buffer has 3 characters, 2 are copied and 2 remain.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

namespace {

std::vector<HWND> StaticsOf(HWND box)
{
    std::vector<HWND> statics;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        // Window class names are case-insensitive, so the spelling reported for a static may
        // differ from this one.
        if (_wcsicmp(name, L"Static") == 0)
            statics.push_back(child);
    }
    return statics;
}

bool IsIconStatic(HWND control)
{
    // The static's type is a number in the low bits, not a set of flags: SS_ICON is 3, which
    // shares bits with SS_CENTER (1) and SS_RIGHT (2), so it must be masked and compared whole.
    return (GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

} // namespace

std::wstring MessageBoxText(HWND box)
{
    for (HWND control : StaticsOf(box))
        if (!IsIconStatic(control))
            return TextOf(control);
    return L"<no text>";
}

bool ShowsStopIcon(HWND box)
{
    // System icons are shared, so loading one again gives the same handle; that makes the
    // comparison below valid, and the icon must not be destroyed.
    HICON stop = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND));
    for (HWND control : StaticsOf(box))
        if (IsIconStatic(control) && reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)) == stop)
            return true;
    return false;
}

namespace {

// Progress of one WithBoxes call, kept on its stack and advanced by Tick. `next` is the index of
// the step to run, and equals the number of steps once all are done.
struct Script {
    std::vector<Step> steps;
    std::size_t next = 0;
    DWORD deadline = 0;
    bool timedOut = false;
    bool inStep = false;
};

// A timer callback gets no context argument, so it finds its script here. WithBoxes calls must
// therefore not be nested: the inner one would replace the pointer and leave it null.
Script* running = nullptr;

BOOL CALLBACK CloseBox(HWND window, LPARAM)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    // Posting instead of sending leaves each box to close from its own loop, after this
    // enumeration has moved on.
    if (IsWindowVisible(window) &&
        (std::wstring_view(name) == L"#32770" || std::wstring_view(name) == L"KubaturnikInformationBox" ||
         std::wstring_view(name) == L"KubaturnikQuestionBox"))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Script* script = running;
    // A step that presses a key runs the loop, where the timer may fire again (on a busy machine
    // it does): the step in progress is not started a second time.
    if (script == nullptr || script->inStep)
        return;
    // At most one step runs per tick, and one that returns false is tried again on the next tick.
    // Steps should therefore look and return, not wait.
    if (script->next < script->steps.size() && GetTickCount() < script->deadline) {
        script->inStep = true;
        const bool done = script->steps[script->next]();
        script->inStep = false;
        if (done)
            ++script->next;
        return;
    }
    // This repeats on later ticks while steps remain, so a box that opens after the time ran out
    // is closed as well and the action can still return.
    if (script->next < script->steps.size()) {
        script->timedOut = true;
        EnumThreadWindows(GetCurrentThreadId(), &CloseBox, 0);
    }
}

} // namespace

bool WithBoxes(const std::function<void()>& action, std::vector<Step> steps, int timeoutMilliseconds)
{
    Script script{std::move(steps), 0, GetTickCount() + static_cast<DWORD>(timeoutMilliseconds), false, false};
    running = &script;
    // A timer without a window posts to the thread's queue, so whichever loop is dispatching,
    // including a message box's own, calls Tick while `action` is still blocked.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &Tick);
    action();
    // Steps after the boxes closed (checks of what the action left) run here.
    while (script.next < script.steps.size() && !script.timedOut && GetTickCount() < script.deadline) {
        MSG message;
        // This blocks until a message comes, but the timer supplies one about every 20 ms, so the
        // loop condition gets to see the deadline. WM_QUIT or an error ends the wait early.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    // A tick already in the queue can outlive KillTimer; with the pointer null it does nothing
    // instead of reaching a script that is gone.
    running = nullptr;
    return script.next == script.steps.size() && !script.timedOut;
}

HGLOBAL DroppedFiles(const std::vector<std::wstring>& paths)
{
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    // An additional null ends the list: the paths "a" and "bc" become a, 0, b, c, 0, 0, which is 6
    // characters or 12 bytes after the header.
    list += L'\0';
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset of the first path, in bytes from the start of the structure; `fWide` declares the
    // paths as UTF-16.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES)));
    GlobalUnlock(memory);
    // The block is not freed here; it passes to the caller.
    return memory;
}

HWND FileNameFieldOf(HWND dialog)
{
    HWND field = GetDlgItem(dialog, cmb13);
    return field != nullptr ? field : GetDlgItem(dialog, edt1);
}

std::string ClipboardBytes(UINT format)
{
    if (!OpenClipboard(nullptr))
        return "<cannot open>";
    std::string bytes = "<none>";
    // The handle stays the clipboard's property, so it is locked and unlocked but not freed. The
    // text is read up to its first null.
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* locked = GlobalLock(data)) {
            bytes = format == CF_UNICODETEXT ? toolkit::win32::FromWide(static_cast<const wchar_t*>(locked))
                                             : std::string(static_cast<const char*>(locked));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

Process::Process(const std::wstring& program, const std::wstring& arguments, int showWindow)
{
    wchar_t folder[MAX_PATH] = {}, file[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"out", 0, file);
    outputFile_ = file;
    // The child can use the output file only if its handle is inheritable and CreateProcessW is
    // told to inherit handles.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE output = CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = output;
    if (showWindow >= 0) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showWindow);
    }
    PROCESS_INFORMATION created{};
    std::wstring line = L"\"" + program + L"\" " + arguments;
    // The explicit program path avoids a search and an added ".exe". The command line must be a
    // writable buffer, as CreateProcessW may modify it. On failure `process_` stays null, which
    // Started reports.
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &created)) {
        CloseHandle(created.hThread);
        process_ = created.hProcess;
        id_ = created.dwProcessId;
        threadId_ = created.dwThreadId;
    }
    // The child has its own inherited handle, so the parent's copy is no longer needed.
    if (output != INVALID_HANDLE_VALUE)
        CloseHandle(output);
}

std::string Process::Output() const
{
    std::string text;
    // Write sharing is required because a program that is still running holds the file open for
    // writing; the result is then what it has written so far.
    HANDLE file = CreateFileW(outputFile_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}

Process::~Process()
{
    if (process_ == nullptr) {
        DeleteFileW(outputFile_.c_str());
        return;
    }
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 99);
        // Termination is asynchronous; waiting lets the process release its output file before the
        // deletion below.
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
    DeleteFileW(outputFile_.c_str());
}

long Process::WaitForExit(DWORD milliseconds)
{
    // A process that failed to start also gives -1.
    if (process_ == nullptr || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return static_cast<long>(code);
}

namespace {

struct ProcessWindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<ProcessWindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    // Unlike Match, this accepts hidden windows and stops at the first hit.
    if (owner == search.processId && std::wstring_view(name) == search.windowClass) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND WaitForWindowOf(DWORD processId, const wchar_t* windowClass, DWORD milliseconds)
{
    ProcessWindowSearch search{processId, windowClass, nullptr};
    WaitUntil(
        [&] {
            EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        milliseconds);
    return search.found;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds)
{
    const DWORD deadline = GetTickCount() + milliseconds;
    // The condition is tested before the time, so it is evaluated at least once even with a wait
    // of 0. No messages are pumped meanwhile, so it must not depend on this thread handling any.
    while (!condition()) {
        if (GetTickCount() > deadline)
            return false;
        Sleep(10);
    }
    return true;
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Keeps everything through the last backslash: "C:\t\a.exe" gives "C:\t\".
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

namespace {

struct TooltipSearch {
    HWND label;
    std::string text;
};

BOOL CALLBACK AskTooltip(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<TooltipSearch*>(context);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring_view(name) != TOOLTIPS_CLASSW)
        return TRUE;
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    // The version 1 size is also accepted by common controls older than version 6, which reject
    // the longer structure.
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    // A tooltip identifies a tool by this pair, the parent window and the control's handle as the
    // id, so both must match the registration. A tooltip window without the tool answers zero and
    // leaves the result unchanged.
    tool.hwnd = GetParent(search.label);
    tool.uId = reinterpret_cast<UINT_PTR>(search.label);
    tool.lpszText = text;
    if (SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
        SendMessageW(window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        search.text = toolkit::win32::FromWide(text);
    }
    return TRUE;
}

} // namespace

std::string TooltipOf(HWND label)
{
    TooltipSearch search{label, "<none>"};
    EnumThreadWindows(GetCurrentThreadId(), &AskTooltip, reinterpret_cast<LPARAM>(&search));
    return search.text;
}

} // namespace win32test
