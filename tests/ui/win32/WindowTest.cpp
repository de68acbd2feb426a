// What only the Win32 program has, in-process: the system's error box, the clipboard in the ANSI
// code page and held by another process, the z-order that names the controls, the first focus,
// the frame, fonts, the taskbar entry and the settings change. Form1's behaviour on every backend
// is the scenario table (tests/ui/scenarios). Everything goes through the program's own message
// loop; boxes are driven from a timer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <oleacc.h>

#include "Form1Session.h"
#include "Win32Testing.h"
#include "ui/app/Frame.h"
#include "ui/app/Unit1.h"
#include "ui/toolkit/win32/Win32Forms.h"
#include "ui/app/Unit2.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace {

using namespace win32test;
using toolkit::win32::FromAnsi;

const char* const MissingLog = "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.";

// What the system's accessibility tells a screen reader a window is called.
std::string AccessibleName(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = accessible->get_accName(self, &name);
    accessible->Release();
    std::string text = result == S_OK && name != nullptr ? Utf8(name) : "(no name)";
    SysFreeString(name);
    return text;
}

HWND ApplicationWindowHandle()
{
    return GetWindow(HandleOf(Form1), GW_OWNER);
}

// Each case starts from the window as it comes up (Form1Case).
class Window : public Form1Case {
protected:
    // Clicks the button and returns what the error box said (caption and text); the box is closed
    // with its OK button.
    struct ErrorBox {
        std::string Caption, Text;
        bool StopIcon = false, OwnedByApplicationWindow = false, MainWindowDisabled = false;
    };
    static ErrorBox ClickForErrorBox(const toolkit::TButton* button)
    {
        ErrorBox seen;
        const bool closed = WithBoxes([&] { Click(button); }, {[&] {
            HWND box = ReadyBox(ErrorBoxClass);
            if (box == nullptr)
                return false;
            seen = {Utf8(TextOf(box)), Utf8(MessageBoxText(box)), ShowsStopIcon(box),
                    GetWindow(box, GW_OWNER) == ApplicationWindowHandle(), !IsWindowEnabled(HandleOf(Form1))};
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        }});
        EXPECT_TRUE(closed) << "no error box";
        return seen;
    }
};

// The error box is the system's message box, modal to the whole program.
TEST_F(Window, ReportsAFailureInTheSystemsStopBox)
{
    Click(Form1->Button1);
    SetWindowTextW(HandleOf(Form1->Edit1), L"");
    const ErrorBox box = ClickForErrorBox(Form1->Button1);
    EXPECT_EQ(box.Text, "'' is not a valid integer value.");
    EXPECT_TRUE(box.StopIcon);
    EXPECT_TRUE(box.OwnedByApplicationWindow);
    EXPECT_TRUE(box.MainWindowDisabled) << "the box is modal to the whole program";
    EXPECT_TRUE(IsWindowEnabled(HandleOf(Form1)));
    EXPECT_EQ(GetActiveWindow(), HandleOf(Form1)) << "the window that was active gets the activation back";
    EXPECT_EQ(Utf8(TextOf(HandleOf(Form1->Label5))), "0,06") << "the result keeps its former text";
}

// Opens the information box and plays the steps in it.
bool InInformationBox(std::vector<Step> steps)
{
    Form1->ComboBox4->SetItemIndex(10);
    Form1->ComboBox5->SetItemIndex(90);
    return WithBoxes([] { SendMessageW(HandleOf(Form1->Button2), BM_CLICK, 0, 0); }, std::move(steps));
}

HWND InformationBoxButton()
{
    return GetDlgItem(FindBox(InformationBoxClass), IDOK);
}

// The seven lines go to the clipboard in the ANSI code page, as CF_TEXT.
TEST_F(Window, CopiesTheInformationBoxInTheAnsiCodePage)
{
    EmptyTheClipboard();
    std::string copied;
    ASSERT_TRUE(InInformationBox({
        [&] { return ReadyBox(InformationBoxClass) != nullptr; },
        [&] {
            Press(InformationBoxButton(), 'C', {VK_CONTROL});
            copied = ClipboardBytes(CF_TEXT);
            Press(InformationBoxButton(), VK_RETURN);
            return true;
        },
    }));
    EXPECT_EQ(copied.find(MissingLog), std::string::npos) << "no UTF-8 on the clipboard";
    EXPECT_NE(FromAnsi(copied).find(MissingLog), std::string::npos);
    EXPECT_NE(copied.find('\xC1'), std::string::npos) << "Cyrillic in Windows-1251 ('Б' is C1)";
}

TEST_F(Window, ReportsAClipboardThatAnotherProgramHoldsOverTheInformationBox)
{
    HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"Kubaturnik.Test.ClipboardHeld");
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, L"Kubaturnik.Test.ClipboardRelease");
    Process holder(ProgramFolder() + L"ui_win32_clipboard_holder.exe");
    ASSERT_TRUE(holder.Started());
    ASSERT_EQ(WaitForSingleObject(held, 20000), WAIT_OBJECT_0);

    std::string errorText;
    bool informationBoxDisabled = false, informationBoxStayed = false;
    std::optional<HeldKeys> control;
    const bool done = InInformationBox({
        [&] {
            if (ReadyBox(InformationBoxClass) == nullptr)
                return false;
            control.emplace(std::vector<int>{VK_CONTROL});
            PostKey(InformationBoxButton(), 'C');
            return true;
        },
        [&] {
            HWND box = ReadyBox(ErrorBoxClass);
            if (box == nullptr)
                return false;
            control.reset();
            errorText = Utf8(MessageBoxText(box));
            informationBoxDisabled = !IsWindowEnabled(FindBox(InformationBoxClass));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (FindBox(ErrorBoxClass) != nullptr)
                return false;
            informationBoxStayed = FindBox(InformationBoxClass) != nullptr;
            PostMessageW(FindBox(InformationBoxClass), WM_CLOSE, 0, 0);
            return true;
        },
    });
    SetEvent(release);
    EXPECT_EQ(holder.WaitForExit(), 0);
    CloseHandle(held);
    CloseHandle(release);
    ASSERT_TRUE(done);
    EXPECT_EQ(errorText, "Cannot open clipboard.");
    EXPECT_TRUE(informationBoxDisabled) << "the error box is modal over the information box";
    EXPECT_TRUE(informationBoxStayed);
}

// The system's list keeps its own selection: it follows the layer's choice, so what a screen
// reader or the drop-down part shows is the selected entry.
// The system's accessibility names a list or a field after the static right before it, as in
// the system's own dialogs; Tab passes over statics, so the sequence above stays as it is.
TEST_F(Window, StandsEachCaptionRightBeforeTheListOrFieldItNames)
{
    const std::vector<const toolkit::TWinControl*> named = {
        Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6,
        Form1->ComboBox7, Form1->ComboBox8, Form1->Edit1,     Form1->Edit2,     Form1->Edit3};
    for (const toolkit::TWinControl* control : named) {
        const toolkit::TLabel* caption = nullptr;
        for (int i = 0; i < Form1->ComponentCount(); ++i)
            if (auto* label = dynamic_cast<const toolkit::TLabel*>(Form1->Components(i));
                label != nullptr && label->FocusControl() == control)
                caption = label;
        ASSERT_NE(caption, nullptr) << control->Name() << " has no caption";
        HWND previous = GetWindow(HandleOf(control), GW_HWNDPREV);
        EXPECT_EQ(previous, HandleOf(caption)) << control->Name();
        EXPECT_EQ(Utf8(TextOf(previous)), caption->Caption()) << control->Name();
    }
    EXPECT_EQ(Utf8(TextOf(GetWindow(HandleOf(Form1->ComboBox1), GW_HWNDPREV))), "Толщина в миллиметрах:");
    // What a screen reader is told, where it can be asked here: Wine's accessibility names a field
    // after the static before it, but a list after its own text, so the lists rest on the order.
    for (const toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        EXPECT_EQ(AccessibleName(HandleOf(field)), "Количество:") << field->Name();
}

// As if tabbed into: its whole "100" highlighted, so that a typed "2" completes to "200".
TEST_F(Window, StartsWithTheFocusInTheFirstListOfTheTabSequence)
{
    EXPECT_EQ(Form1FirstFocus(), EditPartOf(Form1->ComboBox1));
    EXPECT_EQ(LOWORD(Form1FirstSelection()), 0);
    EXPECT_EQ(HIWORD(Form1FirstSelection()), 3);
}

TEST_F(Window, GivesTheFocusBackAfterTheWindowWasInactive)
{
    HWND edit = HandleOf(Form1->Edit3);
    SetFocus(edit);
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    Pump();
    SetActiveWindow(HandleOf(Form1));
    Pump();
    EXPECT_EQ(Focus(), edit);
    DestroyWindow(other);
}

// The window's client size and the place of its outer frame as designed, at 96 dpi.
void ExpectTheDesignedPlaceAndSize(HWND form)
{
    RECT client{}, outer{};
    GetClientRect(form, &client);
    GetWindowRect(form, &outer);
    EXPECT_EQ(client.right, 738);
    EXPECT_EQ(client.bottom, 178);
    EXPECT_EQ(outer.left, 358);
    EXPECT_EQ(outer.top, 158);
}

TEST_F(Window, StandsWhereTheLayoutSaysWithADialogFrame)
{
    HWND form = HandleOf(Form1);
    ExpectTheDesignedPlaceAndSize(form);
    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

    RECT list{}, field{};
    GetWindowRect(HandleOf(Form1->ComboBox5), &list);
    GetWindowRect(HandleOf(Form1->Edit3), &field);
    EXPECT_EQ(list.bottom - list.top, 21);
    EXPECT_EQ(field.bottom - field.top, 21);
    EXPECT_EQ(SendMessageW(HandleOf(Form1->ComboBox5), CB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(SendMessageW(HandleOf(Form1->ComboBox5), CB_GETCOUNT, 0, 0), 91);
}

// Asked for a place whose frame would reach past the work area, the window moves just onto it.
TEST_F(Window, KeepsTheWholeFrameOnTheWorkArea)
{
    HWND form = HandleOf(Form1);
    auto* peer = dynamic_cast<toolkit::win32::FormWindow*>(toolkit::win32::NativeWindow::FromHandle(form));
    ASSERT_NE(peer, nullptr);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT outer{};
    GetWindowRect(form, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    struct Case { int left, top; LONG expectedLeft, expectedTop; };
    for (const Case& c : {Case{work.right - width - 5, 100, work.right - width - 5, 100},
                          Case{work.right - width + 40, work.bottom - height + 7, work.right - width, work.bottom - height},
                          Case{work.left - 30, work.top - 2, work.left, work.top}}) {
        peer->SetPosition({c.left, c.top});
        GetWindowRect(form, &outer);
        EXPECT_EQ(outer.left, c.expectedLeft) << c.left << "," << c.top;
        EXPECT_EQ(outer.top, c.expectedTop) << c.left << "," << c.top;
    }
    peer->SetPosition({358, 158});
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, 358);
}

// Windows tells a per-monitor aware program that its window was moved onto a monitor of another
// density, with the frame it suggests there; Wine never does, so the message comes from here.
TEST_F(Window, LaysItselfOutAgainOnAMonitorOfAnotherDensity)
{
    HWND form = HandleOf(Form1);
    RECT work{}, client{}, outer{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT suggested{300, 120, 300 + 1116, 120 + 304};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    GetClientRect(form, &client);
    GetWindowRect(form, &outer);
    EXPECT_GE(client.right, MulDiv(738, 144, 96));
    EXPECT_EQ(outer.top, 120) << "at the suggested place";
    EXPECT_EQ(outer.right, work.right) << "and back onto the work area just as far as needed";
    for (const toolkit::TLabel* label : {Form1->Label2, Form1->Label10, Form1->Label18}) {
        const Realised font = RealisedFontOf(HandleOf(label));
        RECT area{};
        GetClientRect(HandleOf(label), &area);
        EXPECT_EQ(font.TextHeight, 20) << label->Name();
        EXPECT_LE(font.TextWidth, area.right) << label->Name();
    }

    RECT back{358, 158, 358 + 771, 158 + 206};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
    Pump();
    ExpectTheDesignedPlaceAndSize(form);
    RECT label{};
    GetWindowRect(HandleOf(Form1->Label2), &label);
    EXPECT_EQ(label.right - label.left, 122) << "as designed again";
    EXPECT_EQ(RealisedFontOf(HandleOf(Form1->Label2)).TextHeight, 13);
}

LOGFONTW FontOf(const toolkit::TControl* control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(HandleOf(control), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_F(Window, UsesMsSansSerifEightPointAndBoldForTheResults)
{
    for (const toolkit::TControl* control : std::vector<const toolkit::TControl*>{
             Form1->Label4, Form1->Label5, Form1->ComboBox1, Form1->Edit1, Form1->Button1}) {
        const LOGFONTW font = FontOf(control);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif") << control->Name();
        EXPECT_EQ(font.lfHeight, -11) << control->Name();
        EXPECT_EQ(font.lfWeight >= FW_BOLD, control == Form1->Label5) << control->Name();
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(HandleOf(Form1->Label4), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(std::wstring(face), L"MS Sans Serif") << "the real face, not a substitute";
    EXPECT_EQ(metrics.tmHeight, 13);
    RECT label{};
    GetWindowRect(HandleOf(Form1->Label2), &label);
    EXPECT_EQ(label.right - label.left, 122) << "\"Ширина в миллиметрах:\" as wide as designed";
}

TEST_F(Window, HasOneTaskbarEntryOnTheApplicationWindow)
{
    HWND application = ApplicationWindowHandle();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
    EXPECT_TRUE(IsWindowVisible(application));
    EXPECT_EQ(Utf8(TextOf(application)), ui::ApplicationTitle());
    RECT area{};
    GetWindowRect(application, &area);
    EXPECT_EQ(area.right - area.left, 0);
    EXPECT_EQ(area.bottom - area.top, 0);
    EXPECT_EQ(area.left, GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_NE(SendMessageW(application, WM_GETICON, ICON_BIG, 0), 0);

    // Of the window commands, the entry's menu holds these three (Wine adds an item of its own).
    HMENU menu = GetSystemMenu(application, FALSE);
    std::vector<UINT> commands;
    for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
        if (GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1))
            commands.push_back(command);
    EXPECT_EQ(commands, (std::vector<UINT>{SC_RESTORE, SC_MINIMIZE, SC_CLOSE}));
}

// Alt+Space on the main window offers «Смета…» at its foot, which brings the order window up.
TEST_F(Window, TheWindowMenuEndsWithTheOrderWindow)
{
    HWND window = HandleOf(Form1);
    HMENU menu = GetSystemMenu(window, FALSE);
    const int last = GetMenuItemCount(menu) - 1;
    ASSERT_GE(last, 1);
    wchar_t caption[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(last), caption, 64, MF_BYPOSITION);
    EXPECT_EQ(Utf8(caption), "Смета…");
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(last - 1), MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(menu, last), 0);
    ASSERT_NE(Form2, nullptr);
    EXPECT_TRUE(IsWindowVisible(HandleOf(Form2)));
    Form2->Hide();
}

TEST_F(Window, MinimisesAndRestoresWithTheTaskbarEntry)
{
    HWND application = ApplicationWindowHandle();
    HWND field = HandleOf(Form1->Edit2);
    SetFocus(field);
    SendMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(IsIconic(application));
    EXPECT_FALSE(IsWindowVisible(HandleOf(Form1)));
    SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(HandleOf(Form1)));
    EXPECT_EQ(Focus(), field) << "the focus returns to the control that had it";
}

// The user's separator changes inside this session (another process's change is not seen by a
// running program), then the system announces it.
class DecimalSeparator {
public:
    DecimalSeparator()
    {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original_, 8);
    }
    ~DecimalSeparator() { Set(original_, WM_SETTINGCHANGE); }
    static void Set(const wchar_t* separator, UINT announcement)
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
        SendMessageW(ApplicationWindowHandle(), announcement, 0, reinterpret_cast<LPARAM>(L"intl"));
        Pump();
    }

private:
    wchar_t original_[8] = {};
};

TEST_F(Window, ReadsTheDecimalMarkAgainOnASettingsChangeAndANewTaskbar)
{
    DecimalSeparator separator;
    separator.Set(L".", WM_SETTINGCHANGE);
    Click(Form1->Button1);
    EXPECT_EQ(Utf8(TextOf(HandleOf(Form1->Label5))), "0.06");
    separator.Set(L",", RegisterWindowMessageW(L"TaskbarCreated"));
    Click(Form1->Button1);
    EXPECT_EQ(Utf8(TextOf(HandleOf(Form1->Label5))), "0,06");
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    AddForm1Program();
    return RUN_ALL_TESTS();
}
