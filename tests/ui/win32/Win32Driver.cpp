#include "Win32Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Win32Testing.h"
#include "tests/ui/driver/WindowDriver.h"
#include "ui/app/Unit1.h"
#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32PopupMenu.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace win32test {

using windowtest::TKey;
using windowtest::TModifiers;

namespace {

constexpr const wchar_t* ErrorBoxClass = L"#32770";
constexpr const wchar_t* InformationBoxClass = L"KubaturnikInformationBox";
constexpr const wchar_t* MenuClass = L"#32768";
constexpr const wchar_t* QuestionBoxClass = L"KubaturnikQuestionBox";
constexpr DWORD BoxTimeout = 20000;

// Set only while Act runs: a timer callback gets no pointer of its own to the driver.
Win32Driver* answeringDriver = nullptr;

// A key pressed in a box runs the loop, where the timer may fire again: one tick at a time.
bool ticking = false;

void CALLBACK AnswerTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (answeringDriver == nullptr || ticking)
        return;
    ticking = true;
    answeringDriver->Tick();
    ticking = false;
}

// A box of this thread that is open; null for none.
HWND OpenBox()
{
    HWND box = FindBox(InformationBoxClass);
    if (box == nullptr)
        box = FindBox(QuestionBoxClass);
    return box != nullptr ? box : FindBox(ErrorBoxClass);
}

bool StillOpen(HWND box)
{
    return IsWindow(box) && IsWindowVisible(box);
}

std::vector<int> VirtualKeys(TModifiers modifiers)
{
    std::vector<int> keys;
    if ((modifiers & windowtest::Shift) != 0)
        keys.push_back(VK_SHIFT);
    if ((modifiers & windowtest::Ctrl) != 0)
        keys.push_back(VK_CONTROL);
    if ((modifiers & windowtest::Alt) != 0)
        keys.push_back(VK_MENU);
    return keys;
}

// The window that holds the control's text: a list's edit part, else the control itself.
HWND TextWindowOf(const toolkit::TControl& control)
{
    // A list's text and caret belong to its child edit window, so text, edit state and clicks are
    // aimed there.
    if (const auto* list = dynamic_cast<const toolkit::TComboBox*>(&control))
        return EditPartOf(list);
    return HandleOf(&control);
}

void ClickAt(HWND window, POINT point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    // All three messages are queued before the first is handled, so a control that runs its own
    // mouse loop on the button press finds the release waiting.
    PostMessageW(window, WM_MOUSEMOVE, 0, at);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
}

// Whether the driver answered this window already (noted on the window itself, which a new
// window of the same handle has not), and notes it.
bool Answered(HWND window)
{
    constexpr const wchar_t* Mark = L"KubaturnikDriverAnswered";
    if (GetPropW(window, Mark) != nullptr)
        return true;
    SetPropW(window, Mark, reinterpret_cast<HANDLE>(1));
    return false;
}

POINT CentreOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so half of right and bottom is the centre.
    return {client.right / 2, client.bottom / 2};
}

toolkit::win32::Win32Backend& Backend()
{
    return static_cast<toolkit::win32::Win32Backend&>(*toolkit::CurrentBackend());
}

// Runs the waiting messages as the program's loop does, but leaves a popup menu that waits to be
// opened in the queue: the system's menu loop would hold the test until the menu closed.
void PumpLeavingTheMenu()
{
    constexpr UINT open = toolkit::win32::OpenPopupMenuMessage;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, open - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, open + 1, 0xFFFF, PM_REMOVE))
        Backend().Dispatch(message);
}

} // namespace

Win32Driver::Win32Driver() : frame_(std::make_unique<ui::TFrame>())
{
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    Form1->Show();
    Pump();
}

Win32Driver::~Win32Driver()
{
    frame_.reset();
    // Cleared after the frame is gone, so the global never outlives this driver's run of the
    // program.
    Form1 = nullptr;
}

void Win32Driver::Act(const std::function<void()>& action)
{
    answeringDriver = this;
    deadline_ = GetTickCount() + BoxTimeout;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &AnswerTick);
    action();
    PumpLeavingTheMenu();
    KillTimer(nullptr, timer);
    answeringDriver = nullptr;
    Finish();
}

void Win32Driver::Tick()
{
    if (AnswerMenu() || AnswerQuestion() || AnswerFileDialog())
        return;
    if (answering_ != nullptr && !StillOpen(answering_->Box))
        Finish();
    if (answering_ == nullptr) {
        HWND box = ReadyBox(InformationBoxClass);
        if (box == nullptr)
            box = ReadyBox(ErrorBoxClass);
        if (box == nullptr) {
            if (OpenBox() != nullptr && GetTickCount() > deadline_) {
                ADD_FAILURE() << "the box never took the focus on its button";
                PostMessageW(OpenBox(), WM_CLOSE, 0, 0);
            }
            return;
        }
        wchar_t name[64] = {};
        GetClassNameW(box, name, 64);
        const bool error = std::wstring_view(name) == ErrorBoxClass;
        const std::string text = toolkit::win32::FromWide(error ? MessageBoxText(box) : TextOf(GetWindow(box, GW_CHILD)));
        answering_ = std::make_unique<Answering>();
        answering_->Box = box;
        answering_->Keys = TakeAnswer();
        answering_->Noted = Seen({error ? windowtest::TBoxKind::Error : windowtest::TBoxKind::Information,
                                  toolkit::win32::FromWide(TextOf(box)), text, 0});
    }
    Answering& answer = *answering_;
    if (answer.Pressed < static_cast<int>(answer.Keys.size())) {
        const windowtest::TKeyStroke& key = answer.Keys[static_cast<std::size_t>(answer.Pressed++)];
        win32test::Press(GetDlgItem(answer.Box, IDOK), static_cast<UINT>(key.Key), VirtualKeys(key.Modifiers));
    } else if (answer.Pressed == static_cast<int>(answer.Keys.size())) {
        // Not closed by its keys (or none were asked for): the OK button.
        ++answer.Pressed;
        PostMessageW(answer.Box, WM_COMMAND, IDOK, 0);
    }
}

bool Win32Driver::AnswerMenu()
{
    HWND menu = FindBox(MenuClass);
    if (menu == nullptr)
        return false;
    // The menu's loop takes keys from the queue whichever window they are for.
    if (menuChoice_ < 0) {
        PostKey(menu, VK_ESCAPE);
    } else {
        for (int i = 0; i <= menuChoice_; ++i)
            PostKey(menu, VK_DOWN);
        PostMessageW(menu, WM_CHAR, L'\r', 1);
    }
    menuChoice_ = -1;
    return true;
}

// «Да» with Enter on it (it has the focus), «Нет» with a click, «Отмена» with Escape.
bool Win32Driver::AnswerQuestion()
{
    HWND box = FindBox(QuestionBoxClass);
    if (box == nullptr || GetActiveWindow() != box || GetFocus() != GetDlgItem(box, IDYES) || Answered(box))
        return false;
    const std::string text = toolkit::win32::FromWide(TextOf(GetWindow(box, GW_CHILD)));
    switch (Asked({windowtest::TBoxKind::Question, toolkit::win32::FromWide(TextOf(box)), text, 0})) {
    case toolkit::backend::TAnswer::Yes:
        PostKey(GetFocus(), VK_RETURN);
        break;
    case toolkit::backend::TAnswer::No:
        SendMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
        break;
    case toolkit::backend::TAnswer::Cancel:
        PostKey(GetFocus(), VK_ESCAPE);
        break;
    }
    return true;
}

// The name typed into the dialog's file name field and its OK button pressed, or its Cancel button.
bool Win32Driver::AnswerFileDialog()
{
    HWND dialog = FindBox(ErrorBoxClass);
    HWND field = dialog != nullptr ? FileNameFieldOf(dialog) : nullptr;
    if (field == nullptr || !IsWindowEnabled(dialog) || Answered(dialog))
        return false;
    if (const std::optional<std::string> path = TakeChosenFile()) {
        // Typed as a user types a path on Windows.
        std::wstring typed = toolkit::win32::ToWide(*path);
        std::replace(typed.begin(), typed.end(), L'/', L'\\');
        SetWindowTextW(field, typed.c_str());
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    } else {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return true;
}

void Win32Driver::Finish()
{
    if (answering_ == nullptr)
        return;
    const int keys = static_cast<int>(answering_->Keys.size());
    const int pressed = answering_->Pressed;
    // With two keys, a box closed by the first reports 1 and by the second 2; if OK was needed,
    // Pressed is 3 and the report is -1. With no keys asked for, OK is the expected way and gives
    // 0.
    Closed(answering_->Noted, pressed <= keys ? pressed : (keys == 0 ? 0 : -1));
    answering_.reset();
}

void Win32Driver::Click(const toolkit::TControl& control)
{
    Act([&] {
        if (dynamic_cast<const toolkit::TButton*>(&control) != nullptr) {
            // Sent, so it returns only after the click's handler, with any box it opened already
            // closed.
            SendMessageW(HandleOf(&control), BM_CLICK, 0, 0);
        } else {
            HWND window = TextWindowOf(control);
            ClickAt(window, CentreOf(window));
        }
        Pump();
    });
}

void Win32Driver::Type(std::string_view characters)
{
    Act([&] { win32test::Type(Focus(), toolkit::win32::ToWide(characters)); });
}

void Win32Driver::Press(TKey key, TModifiers modifiers)
{
    Act([&] { win32test::Press(Focus(), static_cast<UINT>(key), VirtualKeys(modifiers), &PumpLeavingTheMenu); });
}

void Win32Driver::Pick(const toolkit::TComboBox& list, int index)
{
    Act([&] {
        HWND combo = HandleOf(&list);
        SetFocus(EditPartOf(&list));
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        Pump();
        // The dropped list is a window of its own, and its handle comes from the combo box's
        // information.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        // Scrolls the entry into view first; otherwise its rectangle could lie outside the visible
        // list and the click would miss it.
        SendMessageW(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        RECT item{};
        SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        ClickAt(info.hwndList, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        Pump();
    });
    EXPECT_EQ(SendMessageW(HandleOf(&list), CB_GETDROPPEDSTATE, 0, 0), 0) << list.Name() << " stayed open";
}

void Win32Driver::SelectAll(const toolkit::TWinControl& control)
{
    Act([&] {
        HWND window = TextWindowOf(control);
        SetFocus(window);
        SendMessageW(window, EM_SETSEL, 0, -1);
        Pump();
    });
}

// The edit control's own messages, which its context menu sends.
void Win32Driver::Paste()
{
    Act([] { SendMessageW(Focus(), WM_PASTE, 0, 0); });
}

void Win32Driver::Cut()
{
    Act([] { SendMessageW(Focus(), WM_CUT, 0, 0); });
}

// A label's window text is its whole caption (what accessibility reads); what it draws, cut or
// not, is the caption the front fitted, so that is what it shows while the two agree.
std::string Win32Driver::Text(const toolkit::TControl& control)
{
    const std::string text = toolkit::win32::FromWide(TextOf(TextWindowOf(control)));
    const auto* label = dynamic_cast<const toolkit::TLabel*>(&control);
    return label != nullptr && text == label->Caption() ? label->ShownText() : text;
}

std::string Win32Driver::Tooltip(const toolkit::TControl& control)
{
    const std::string tooltip = TooltipOf(HandleOf(&control));
    return tooltip == "<none>" ? std::string() : tooltip;
}

int Win32Driver::SelectedIndex(const toolkit::TComboBox& list)
{
    return static_cast<int>(SendMessageW(HandleOf(&list), CB_GETCURSEL, 0, 0));
}

toolkit::TEditState Win32Driver::EditState(const toolkit::TWinControl& control)
{
    return toolkit::win32::EditStateOf(TextWindowOf(control));
}

bool Win32Driver::DropDownOpen()
{
    for (int i = 0; i < Form1->ComponentCount(); ++i)
        if (auto* list = dynamic_cast<toolkit::TComboBox*>(Form1->Components(i)))
            if (SendMessageW(HandleOf(list), CB_GETDROPPEDSTATE, 0, 0) != 0)
                return true;
    return false;
}

// Posted to the control itself, as a click is; the pointer stands there too, since a list-view
// takes the menu's place from the message's pointer position.
void Win32Driver::RightClick(const toolkit::TControl& control)
{
    HWND window = TextWindowOf(control);
    const POINT at = CentreOf(window);
    POINT screen = at;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    PumpLeavingTheMenu();
}

// The menu waiting to open, read from the system's menu object the program made.
std::vector<std::string> Win32Driver::MenuItems()
{
    std::vector<std::string> items;
    HMENU menu = Backend().PendingPopupMenuHandle();
    const int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        std::wstring item(text);
        for (std::size_t at = item.find(L"&&"); at != std::wstring::npos; at = item.find(L"&&", at + 1))
            item.erase(at, 1);
        items.push_back(toolkit::win32::FromWide(item));
    }
    return items;
}

// The menu opens in the system's loop, where the answering timer picks the item with the keys.
void Win32Driver::ChooseMenuItem(const std::string& caption)
{
    const std::vector<std::string> items = MenuItems();
    const auto found = std::find(items.begin(), items.end(), caption);
    if (found == items.end())
        throw std::logic_error("the open menu has no item " + caption);
    menuChoice_ = static_cast<int>(found - items.begin());
    Act(&Pump);
    EXPECT_EQ(Backend().PendingPopupMenuHandle(), nullptr) << "the menu never opened";
}

std::string Win32Driver::ShownPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// As the file manager drops them: WM_DROPFILES with the paths, on the form.
void Win32Driver::DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths)
{
    std::vector<std::wstring> wide;
    for (const std::string& path : paths)
        wide.push_back(toolkit::win32::ToWide(path));
    Act([&] { PostMessageW(HandleOf(&form), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles(wide)), 0); });
}

// The Unicode text, as a program that reads the order's signs takes it.
std::string Win32Driver::ClipboardText()
{
    const std::string text = ClipboardBytes(CF_UNICODETEXT);
    return text == "<none>" ? std::string() : text;
}

void Win32Driver::SetClipboardText(const std::string& text)
{
    // Emptied first, so an empty text leaves nothing on the clipboard instead of an empty string.
    EmptyTheClipboard();
    if (!text.empty())
        toolkit::CurrentBackend()->SetClipboardText(text);
}

bool Win32Driver::HasFocus(const toolkit::TWinControl& control)
{
    HWND focus = GetFocus();
    HWND window = HandleOf(&control);
    // In a list the focus sits in the child edit window, so a focused child counts too.
    return focus != nullptr && (focus == window || IsChild(window, focus));
}

void Win32Driver::Settle()
{
    // A menu left open by the last scenario is dismissed.
    menuChoice_ = -1;
    if (Backend().PendingPopupMenuHandle() != nullptr)
        Act(&Pump);
    HWND form = HandleOf(Form1);
    SetForegroundWindow(form);
    const DWORD deadline = GetTickCount() + BoxTimeout;
    for (Pump(); GetActiveWindow() != form && GetTickCount() < deadline; Pump())
        Sleep(5);
}

} // namespace win32test

std::unique_ptr<windowtest::TWindowDriver> windowtest::StartForm1()
{
    return std::make_unique<win32test::Win32Driver>();
}
