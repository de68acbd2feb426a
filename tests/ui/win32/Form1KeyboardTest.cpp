// Form1 on the Win32 backend as the keyboard and the clipboard reach it: what a list selects after
// edits that complete nothing, Enter on a Calculate button however the focus came to it, and where
// the focus stands after an error box over the information box.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Form1Session.h"

namespace {

using namespace win32test;

void PutOnClipboard(const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard takes movable memory for its data. The extra character is for the terminating
    // zero that CF_UNICODETEXT requires.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* bytes = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, bytes);
    GlobalUnlock(memory);
    // On success the system owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Checks the toolkit's ItemIndex against the native control's own selection, as an edit that
// completes nothing must change both.
class Lists : public Form1Case {
protected:
    // The diameter list with "30" selected, the caret behind it.
    static HWND DiameterAt30()
    {
        // The entries start at "10" and rise by 1, so index 20 is "30".
        Form1->ComboBox5->SetItemIndex(20);
        HWND edit = EditPartOf(Form1->ComboBox5);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 2, 2);
        return edit;
    }
    // CB_GETCURSEL returns CB_ERR, which is -1, when nothing is selected, so the value compares
    // directly with ItemIndex.
    static int NativeSelection() { return static_cast<int>(SendMessageW(HandleOf(Form1->ComboBox5), CB_GETCURSEL, 0, 0)); }
};

TEST_F(Lists, ACharacterThatBeginsNoEntryLeavesNoneSelected)
{
    // "307" begins no entry, so the "30" selected before must be dropped on both sides.
    HWND edit = DiameterAt30();
    Type(edit, L"7");
    EXPECT_EQ(Utf8(TextOf(edit)), "307");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), -1) << "the list must not compute for 30 while it shows 307";
    EXPECT_EQ(NativeSelection(), -1);
    EXPECT_EQ(ClickForErrorText(Form1->Button2), "'' is not a valid integer value.");
}

TEST_F(Lists, DeleteSelectsTheEntryThatTheTextNowEquals)
{
    HWND edit = DiameterAt30();
    Type(edit, L"5");
    ASSERT_EQ(Utf8(TextOf(edit)), "305");
    // Puts the caret between "30" and "5", so that Delete removes the "5".
    SendMessageW(edit, EM_SETSEL, 2, 2);
    Press(edit, VK_DELETE);
    EXPECT_EQ(Utf8(TextOf(edit)), "30");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 20);
    EXPECT_EQ(NativeSelection(), 20);
    EXPECT_EQ(Form1->ComboBox5->EditState(), (toolkit::TEditState{"30", 2, 0})) << "the caret stays";
    // Highlights only the "3". Deleting it leaves "0", which equals no entry, so the selection
    // goes.
    SendMessageW(edit, EM_SETSEL, 0, 1);
    Press(edit, VK_DELETE);
    EXPECT_EQ(Utf8(TextOf(edit)), "0");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), -1);
}

TEST_F(Lists, PasteAndCutSelectByTheWholeText)
{
    HWND edit = DiameterAt30();
    // From 0 to -1 highlights the whole text, so the paste replaces it instead of adding to it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    PutOnClipboard(L"45");
    SendMessageW(edit, WM_PASTE, 0, 0);
    Pump();
    EXPECT_EQ(Utf8(TextOf(edit)), "45");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 35);
    Click(Form1->Button2);
    // Keeps the result for the pasted "45" and compares it with the one after selecting entry 35
    // directly, as 45 - 10 = 35.
    const std::string for45 = NativeText(Form1->Label12);
    Form1->ComboBox5->SetItemIndex(35);
    Click(Form1->Button2);
    EXPECT_EQ(for45, NativeText(Form1->Label12)) << "computed for what the list shows";

    SendMessageW(edit, EM_SETSEL, 0, -1);
    // With the space inside, the text equals no entry, although its digits are those of "45".
    PutOnClipboard(L"4 5");
    SendMessageW(edit, WM_PASTE, 0, 0);
    Pump();
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), -1);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CUT, 0, 0);
    Pump();
    EXPECT_EQ(Utf8(TextOf(edit)), "");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), -1);
}

// Enter presses the focused Calculate button whether Tab, Shift+Tab or a click brought the focus.
TEST_F(Form1Case, EnterPressesTheCalculateButtonThatTabOrShiftTabReached)
{
    SetFocus(EditPartOf(Form1->ComboBox3));
    Press(Focus(), VK_TAB);
    ASSERT_EQ(Focus(), HandleOf(Form1->Button1));
    Press(Focus(), VK_RETURN);
    EXPECT_EQ(NativeText(Form1->Label5), "0,06");

    // Edit3 comes right after Button2 in the Tab order, so Shift+Tab goes back to that button.
    SetFocus(HandleOf(Form1->Edit3));
    Press(Focus(), VK_TAB, {VK_SHIFT});
    ASSERT_EQ(Focus(), HandleOf(Form1->Button2));
    Press(Focus(), VK_RETURN);
    EXPECT_EQ(NativeText(Form1->Label12), "0,026");

    // After a click on one button, Tab to another: Enter presses the one with the focus.
    Form1->Edit1->SetText("2");
    Click(Form1->Button1);
    EXPECT_EQ(NativeText(Form1->Label5), "0,12");
    SetFocus(EditPartOf(Form1->ComboBox8));
    Press(Focus(), VK_TAB);
    ASSERT_EQ(Focus(), HandleOf(Form1->Button3));
    // Changes the input of Button1 without clicking it. If Enter pressed that button again, Label5
    // would go from "0,12" to "0,18".
    Form1->Edit1->SetText("3");
    Press(Focus(), VK_RETURN);
    EXPECT_EQ(NativeText(Form1->Label17), "0,0132");
    EXPECT_EQ(NativeText(Form1->Label5), "0,12") << "the button clicked before is not pressed again";
    // A button reports DLGC_DEFPUSHBUTTON while it has the default style, which must have moved to
    // Button3 with the focus.
    EXPECT_EQ(SendMessageW(HandleOf(Form1->Button3), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageW(HandleOf(Form1->Button1), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
}

// "Cannot open clipboard." over the information box: when it closes, the focus is on the
// information box's OK button again, so Space closes that box.
TEST_F(Form1Case, GivesTheFocusBackToTheInformationBoxButtonAfterTheErrorBox)
{
    // Both events must exist before the holder starts, because it only opens them by name and
    // exits with 1 if one is missing. They are manual-reset and start unsignalled.
    HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"Kubaturnik.Test.ClipboardHeld");
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, L"Kubaturnik.Test.ClipboardRelease");
    Process holder(ProgramFolder() + L"ui_win32_clipboard_holder.exe");
    ASSERT_TRUE(holder.Started());
    // Without this wait, Ctrl+C could come before the holder has the clipboard, and no error box
    // would appear.
    ASSERT_EQ(WaitForSingleObject(held, 20000), WAIT_OBJECT_0);

    auto button = [] { return GetDlgItem(FindBox(InformationBoxClass), IDOK); };
    HWND focusAfter = nullptr, buttonThen = nullptr;
    // Lives outside the steps because Ctrl goes down in the first and comes up in the second.
    std::optional<HeldKeys> control;
    Form1->ComboBox4->SetItemIndex(10);
    Form1->ComboBox5->SetItemIndex(90);
    // Each step returns false until the state it waits for is there, then acts and returns true.
    // The click does not return while the information box is open, so the steps have to run during
    // it.
    const bool done = WithBoxes([] { SendMessageW(HandleOf(Form1->Button2), BM_CLICK, 0, 0); }, {
        [&] {
            if (FindBox(InformationBoxClass) == nullptr || GetFocus() != button())
                return false;
            control.emplace(std::vector<int>{VK_CONTROL});
            PostKey(button(), 'C');
            return true;
        },
        [&] {
            HWND box = FindBox(ErrorBoxClass);
            if (box == nullptr)
                return false;
            // Ctrl is released before the error box closes, so that the later Space arrives as a
            // plain key.
            control.reset();
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (FindBox(ErrorBoxClass) != nullptr)
                return false;
            // Both handles are taken while the information box still exists, as its button is gone
            // by the time they are compared.
            focusAfter = GetFocus();
            buttonThen = button();
            // With no focus, the Space goes to the box itself, so that a key is still posted and
            // the handle comparison reports the lost focus.
            PostKey(GetFocus() != nullptr ? GetFocus() : FindBox(InformationBoxClass), VK_SPACE);
            return true;
        },
        [&] { return FindBox(InformationBoxClass) == nullptr; },
    });
    // Lets the holder close the clipboard and exit at once instead of waiting out its 20 s. Its
    // exit code is 0 only if it had opened the clipboard.
    SetEvent(release);
    EXPECT_EQ(holder.WaitForExit(), 0);
    CloseHandle(held);
    CloseHandle(release);
    EXPECT_EQ(focusAfter, buttonThen);
    EXPECT_TRUE(done) << "Space on the focused OK button closes the information box";
}

} // namespace

int main(int argc, char** argv)
{
    // GoogleTest removes its own options from the arguments first. AddForm1Program must come
    // before the run, as the tests use Form1 from their first statements.
    testing::InitGoogleTest(&argc, argv);
    AddForm1Program();
    return RUN_ALL_TESTS();
}
