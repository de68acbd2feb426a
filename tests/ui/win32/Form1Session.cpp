/*
 * Starts the calculator's window once for the test program and puts its inputs back before a case,
 * so that cases share one live window. AddForm1Program registers an environment whose SetUp
 * creates and shows Form1, then notes the first focus and selection before a case can move them.
 * Form1Case::SetUp restores lists, fields and results on that same window. The other functions
 * read what native controls hold, or press a button and answer the box it opens.
 */
#include "Form1Session.h"

#include <memory>

#include "ui/app/Frame.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace win32test {

std::string Utf8(const std::wstring& text)
{
    return toolkit::win32::FromWide(text);
}

std::string NativeText(const toolkit::TControl* control)
{
    return Utf8(TextOf(HandleOf(control)));
}

Realised RealisedFontOf(HWND control)
{
    HDC dc = GetDC(control);
    // A DC from GetDC starts with the default font, so the control's own is selected before
    // anything is measured, and the former one goes back before the release.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    Realised font;
    font.Charset = GetTextCharset(dc);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    font.Face = Utf8(face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    font.Bold = metrics.tmWeight >= FW_BOLD;
    font.TextHeight = metrics.tmHeight;
    const std::wstring text = TextOf(control);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    font.TextWidth = size.cx;
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return font;
}

namespace {

HWND firstFocus = nullptr;
DWORD firstSelection = 0;

class Form1Program : public testing::Environment {
public:
    void SetUp() override
    {
        frame_ = std::make_unique<ui::TFrame>();
        ui::Application->Initialize();
        ui::Application->CreateForm(Form1);
        Form1->Show();
        Pump();
        firstFocus = GetFocus();
        firstSelection = static_cast<DWORD>(SendMessageW(firstFocus, EM_GETSEL, 0, 0));
    }
    // Runs after the last case but still inside RUN_ALL_TESTS, so the frame does not wait for the
    // destruction of statics.
    void TearDown() override { frame_.reset(); }

private:
    std::unique_ptr<ui::TFrame> frame_;
};

} // namespace

HWND Form1FirstFocus()
{
    return firstFocus;
}

DWORD Form1FirstSelection()
{
    return firstSelection;
}

void AddForm1Program()
{
    // GoogleTest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new Form1Program);
}

void Form1Case::SetUp()
{
    for (toolkit::TComboBox* list : {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4,
                                      Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8})
        list->SetItemIndex(0);
    for (toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        field->SetText("1");
    for (toolkit::TLabel* result : {Form1->Label5, Form1->Label12, Form1->Label17})
        result->SetCaption("");
    SetForegroundWindow(HandleOf(Form1));
    Pump();
}

void Form1Case::Click(const toolkit::TButton* button)
{
    SendMessageW(HandleOf(button), BM_CLICK, 0, 0);
    Pump();
}

std::string Form1Case::ClickForErrorText(const toolkit::TButton* button)
{
    std::string text = "<no box>";
    // The click does not return while the modal box is open, so the box is answered from the step,
    // which returns false until the box is there.
    WithBoxes([&] { Click(button); }, {[&] {
        HWND box = FindBox(ErrorBoxClass);
        if (box == nullptr)
            return false;
        text = Utf8(MessageBoxText(box));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    }});
    return text;
}

} // namespace win32test
