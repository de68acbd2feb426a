// The information box: our own dialog, laid out by InformationBoxLayout.h in the system's
// message-box font. Its nested loop closes it on OK, Enter, Space, Esc, Alt+F4 and the close
// button, and at once when the end of the run comes; Ctrl+C asks the frame to copy it.
// Everything is done by the system's controls and the dialog manager (IsDialogMessage), apart from
// the three keys that the OK button takes over.

#include <memory>
#include <optional>

#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/rules/KeyRules.h"
#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32BoxParts.h"
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

namespace {

bool KeyDown(int key) { return GetKeyState(key) < 0; }

// A key-down as the key rules see it (KeyRules.h), with the modifiers held now.
TKeyInput KeyInputOf(WPARAM virtualKey)
{
    TKeyInput input;
    input.Modifiers = (KeyDown(VK_SHIFT) ? ShiftKey : 0u) | (KeyDown(VK_CONTROL) ? CtrlKey : 0u) |
                      (KeyDown(VK_MENU) ? AltKey : 0u) | (KeyDown(VK_LWIN) || KeyDown(VK_RWIN) ? MetaKey : 0u);
    if (virtualKey == VK_BACK)
        input.Key = TKeyCode::Backspace;
    else if (virtualKey == VK_RETURN)
        input.Key = TKeyCode::Enter;
    else if (virtualKey == VK_ESCAPE)
        input.Key = TKeyCode::Escape;
    else if (virtualKey >= 'A' && virtualKey <= 'Z')
        input.Key = LetterKey(static_cast<char>(virtualKey));
    return input;
}

// The box's one button, which has the focus for as long as the box is open: it takes Enter, Esc and
// Ctrl+C itself, so that they work in whatever loop dispatches them.
class BoxButton final : public NativeWindow {
public:
    BoxButton(HWND button, std::function<void()> close, std::function<void()> copy)
        : close_(std::move(close)), copy_(std::move(copy))
    {
        Attach(button, false);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            // The dialog manager would answer Enter and Esc itself: the button asks for the keys it answers.
            if (auto* key = reinterpret_cast<const MSG*>(lParam); key != nullptr && Answers(*key))
                return Default(message, wParam, lParam) | DLGC_WANTMESSAGE;
            break;
        case WM_KEYDOWN:
            if (HandleKey(wParam))
                return 0;
            break;
        default:
            break;
        }
        return Default(message, wParam, lParam);
    }

private:
    static bool Answers(const MSG& key)
    {
        return key.message == WM_KEYDOWN && BoxKeyAction(KeyInputOf(key.wParam), true) != TBoxKeyAction::Pass;
    }

    bool HandleKey(WPARAM key) { return AnswerBoxKey(KeyInputOf(key), close_, copy_); }

    std::function<void()> close_;
    std::function<void()> copy_;
};

class InformationBox final : public NativeWindow {
public:
    InformationBox(Win32Backend& backend, const backend::InformationBoxRequest& request, HWND active)
        : backend_(backend)
    {
        const std::wstring text = ToWide(request.Text);
        const MeasuredBoxText measured = MeasureBoxText(font_.Get(), text);
        const TInformationBoxLayout layout = LayOutInformationBox(measured.Text, measured.Units);
        Attach(CreateBoxWindow(L"KubaturnikInformationBox", request.Caption, layout.Client,
                               backend.ApplicationHandle(), active));
        label_ = CreateBoxText(Handle(), text, layout.Text, font_.Get());
        button_ = CreateBoxButton(Handle(), InformationBoxButtonCaption, layout.Button, IDOK, true, font_.Get());
        buttonKeys_ = std::make_unique<BoxButton>(button_, [this] { closed_ = true; }, request.CopyRequested);
    }

    void Run()
    {
        ShowWindow(Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(Handle());
        SetFocus(button_);
        MSG message;
        while (!closed_ && backend_.NextMessage(message))
            backend_.Dispatch(message);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_COMMAND:
            // OK by click or Space, and the dialog manager's Enter and Esc.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                closed_ = true;
            return 0;
        case WM_CLOSE:
            closed_ = true;
            return 0;
        default:
            return Default(message, wParam, lParam);
        }
    }

private:
    Win32Backend& backend_;
    MessageFont font_;
    HWND label_ = nullptr;
    HWND button_ = nullptr;
    std::unique_ptr<BoxButton> buttonKeys_;
    bool closed_ = false;
};

} // namespace

void Win32Backend::ShowInformationBox(const backend::InformationBoxRequest& request)
{
    if (Quitting())
        return;
    std::optional<ProgramModality> modality(std::in_place, ApplicationHandle());
    InformationBox box(*this, request, modality->ActiveBefore());
    box.Run();
    // The windows come back and the one that was active gets the activation, then the box goes.
    modality.reset();
}

} // namespace toolkit::win32
