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
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

namespace {

constexpr DWORD BoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// No icon in the caption bar.
constexpr DWORD BoxExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr UINT TextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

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

class MessageFont {
public:
    MessageFont()
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    }
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;
    ~MessageFont()
    {
        if (font_ != nullptr)
            DeleteObject(font_);
    }
    // The font when it could not be read: the dialogs' default one.
    HFONT Get() const { return font_ != nullptr ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

private:
    HFONT font_ = nullptr;
};

struct Measured {
    TSize Text;
    TDialogUnits Units;
};

// The wrapped text's size and the font's dialog units, as the system measures a dialog's font:
// the average width of the Latin letters and the text height.
Measured Measure(HFONT font, const std::wstring& text, int wrapWidth)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE letters{0, 0};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    RECT bounds{0, 0, wrapWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, TextFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {{bounds.right - bounds.left, bounds.bottom - bounds.top},
            {static_cast<int>((letters.cx / 26 + 1) / 2), static_cast<int>(metrics.tmHeight)}};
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
        const RECT primary = MonitorAreaOf(nullptr);
        const Measured measured =
            Measure(font_.Get(), text, InformationBoxWrapWidth({primary.left, primary.top, primary.right - primary.left,
                                                                primary.bottom - primary.top}));
        const TInformationBoxLayout layout = LayOutInformationBox(measured.Text, measured.Units);

        RECT outer{0, 0, layout.Client.Width, layout.Client.Height};
        AdjustWindowRectEx(&outer, BoxStyle, FALSE, BoxExtendedStyle);
        const TSize outerSize{outer.right - outer.left, outer.bottom - outer.top};
        // Centred on the monitor of the program's active window, else on the primary one.
        const RECT monitor = MonitorAreaOf(active);
        const TPoint topLeft = CentreOnMonitor(
            outerSize, {monitor.left, monitor.top, monitor.right - monitor.left, monitor.bottom - monitor.top});

        Attach(CreateWindowExW(BoxExtendedStyle, OwnWindowClass(L"KubaturnikInformationBox"),
                               ToWide(request.Caption).c_str(), BoxStyle, topLeft.X, topLeft.Y, outerSize.Width,
                               outerSize.Height, backend.ApplicationHandle(), nullptr, GetModuleHandleW(nullptr),
                               nullptr));
        HINSTANCE instance = GetModuleHandleW(nullptr);
        // SS_LEFT wraps at word boundaries and expands tabs, as the measure did.
        label_ = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 layout.Text.Left, layout.Text.Top, layout.Text.Width, layout.Text.Height, Handle(),
                                 nullptr, instance, nullptr);
        button_ = CreateWindowExW(0, L"BUTTON", ToWide(InformationBoxButtonCaption).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, layout.Button.Left,
                                  layout.Button.Top, layout.Button.Width, layout.Button.Height, Handle(),
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDOK)), instance, nullptr);
        for (HWND child : {label_, button_})
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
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
