// The question box: our own, built as the information box is (its font, its measures, centred on
// the active window's monitor), with «Да», «Нет» and «Отмена» in Russian whatever the system's
// language (a system message box would name them in that). «Да» has the focus; Tab and Shift+Tab
// walk the buttons, Enter and Space press the focused one, Escape, Alt+F4 and the close button
// answer «Отмена», and so does the end of the run.

#include <array>
#include <optional>

#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32BoxParts.h"
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

namespace {

constexpr std::array<int, 3> ButtonIds = {IDYES, IDNO, IDCANCEL};

std::optional<backend::TAnswer> AnswerOf(int id)
{
    switch (id) {
    case IDYES: return backend::TAnswer::Yes;
    case IDNO: return backend::TAnswer::No;
    case IDCANCEL: return backend::TAnswer::Cancel;
    default: return std::nullopt;
    }
}

// A button of the box looks the default one exactly while it has the focus, so that Enter (which
// the dialog manager gives to the focused default button) presses the one the user sees marked.
class QuestionButton final : public NativeWindow {
public:
    explicit QuestionButton(HWND button) { Attach(button, false); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == BM_SETSTYLE)
            wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) |
                     (GetFocus() == Handle() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const LRESULT result = Default(message, wParam, lParam);
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
            SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        return result;
    }
};

class QuestionBox final : public NativeWindow {
public:
    QuestionBox(Win32Backend& backend, const std::string& caption, const std::string& text, HWND active)
        : backend_(backend)
    {
        const std::wstring wide = ToWide(text);
        const MeasuredBoxText measured = MeasureBoxText(font_.Get(), wide);
        const TQuestionBoxLayout layout = LayOutQuestionBox(measured.Text, measured.Units, ButtonIds.size());
        Attach(CreateBoxWindow(L"KubaturnikQuestionBox", caption, layout.Client, backend.ApplicationHandle(), active));
        CreateBoxText(Handle(), wide, layout.Text, font_.Get());
        for (std::size_t i = 0; i < ButtonIds.size(); ++i) {
            HWND button = CreateBoxButton(Handle(), QuestionBoxButtonCaptions[i], layout.Buttons[i], ButtonIds[i],
                                          i == 0, font_.Get());
            buttons_[i] = std::make_unique<QuestionButton>(button);
        }
    }

    backend::TAnswer Run()
    {
        ShowWindow(Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(Handle());
        SetFocus(GetDlgItem(Handle(), IDYES));
        MSG message;
        while (!answer_ && backend_.NextMessage(message))
            backend_.Dispatch(message);
        return answer_.value_or(backend::TAnswer::Cancel);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_COMMAND:
            Answered(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            answer_ = backend::TAnswer::Cancel;
            return 0;
        default:
            return Default(message, wParam, lParam);
        }
    }

private:
    // A button's click; the dialog manager's Escape (IDCANCEL), and its Enter with no default
    // button of its own (IDOK): the focused button's.
    void Answered(int id)
    {
        if (id == IDOK)
            id = GetDlgCtrlID(GetFocus());
        if (const auto answer = AnswerOf(id))
            answer_ = answer;
    }

    Win32Backend& backend_;
    MessageFont font_;
    std::array<std::unique_ptr<QuestionButton>, 3> buttons_;
    std::optional<backend::TAnswer> answer_;
};

} // namespace

backend::TAnswer Win32Backend::AskYesNoCancel(const std::string& caption, const std::string& text)
{
    if (Quitting())
        return backend::TAnswer::Cancel;
    std::optional<ProgramModality> modality(std::in_place, ApplicationHandle());
    backend::TAnswer answer = backend::TAnswer::Cancel;
    {
        QuestionBox box(*this, caption, text, modality->ActiveBefore());
        answer = box.Run();
        // The windows come back and the one that was active gets the activation, then the box goes.
        modality.reset();
    }
    return answer;
}

} // namespace toolkit::win32
