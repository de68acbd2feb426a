#include "ui/toolkit/win32/Win32Window.h"

#include <unordered_map>

#include "ui/toolkit/Dispatch.h"

namespace toolkit::win32 {

namespace {

// The object of each window of ours, looked up for every message: a table of the process's own
// (all on the one GUI thread) costs nothing, where a window property would cost the system a
// round trip each time.
std::unordered_map<HWND, NativeWindow*>& Objects()
{
    static std::unordered_map<HWND, NativeWindow*> objects;
    return objects;
}

} // namespace

NativeWindow::~NativeWindow()
{
    if (handle_ != nullptr) {
        HWND window = handle_;
        Detach();
        if (owned_)
            DestroyWindow(window);
    }
}

NativeWindow* NativeWindow::FromHandle(HWND window)
{
    const auto found = Objects().find(window);
    return found != Objects().end() ? found->second : nullptr;
}

void NativeWindow::Attach(HWND window, bool owned)
{
    if (window == nullptr)
        return;
    handle_ = window;
    owned_ = owned;
    Objects()[window] = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeWindow::Dispatch)));
}

void NativeWindow::Detach()
{
    if (handle_ == nullptr)
        return;
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    Objects().erase(handle_);
    handle_ = nullptr;
}

LRESULT NativeWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT NativeWindow::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(previous_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* object = FromHandle(window);
    if (object == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window goes (with its parent, say) before its object: the object forgets it.
        WNDPROC previous = object->previous_;
        object->Detach();
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
    // No failure may unwind through the system's code that called us.
    LRESULT result = 0;
    bool handled = false;
    Guarded(nullptr, [&] {
        result = object->WindowProc(message, wParam, lParam);
        handled = true;
    });
    return handled ? result : object->Default(message, wParam, lParam);
}

bool ReflectCommand(WPARAM wParam, LPARAM lParam)
{
    NativeWindow* control = NativeWindow::FromHandle(reinterpret_cast<HWND>(lParam));
    if (control == nullptr)
        return false;
    control->Notified(HIWORD(wParam));
    return true;
}

bool ReflectNotify(LPARAM lParam, LRESULT& result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    NativeWindow* control = header != nullptr ? NativeWindow::FromHandle(header->hwndFrom) : nullptr;
    return control != nullptr && control->Notified(*header, result);
}

const wchar_t* OwnWindowClass(const wchar_t* name, UINT style)
{
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!GetClassInfoExW(instance, name, &known)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = style;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
    return name;
}

HMENU NextControlId()
{
    static UINT_PTR next = 100;
    return reinterpret_cast<HMENU>(next++);
}

} // namespace toolkit::win32
