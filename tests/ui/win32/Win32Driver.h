#pragma once
// The window driver on the Win32 backend under Wine, in-process: messages to the native controls
// through the program's own loop. Every action runs with a timer that answers the boxes it opens
// inside their nested loops, one key a tick, each only once the box is the active window and its
// button holds the focus, so no key races the box's creation.

#include "tests/ui/driver/WindowDriver.h"
#include "ui/app/Frame.h"
#include "ui/toolkit/win32/Win32Api.h"

#include <functional>
#include <memory>

namespace win32test {

class Win32Driver final : public windowtest::TWindowDriver {
public:
    // Starts the frame and Form1 as Project1 does, and shows it.
    Win32Driver();
    ~Win32Driver() override;

    void Click(const toolkit::TControl& control) override;
    void Type(std::string_view characters) override;
    void Press(windowtest::TKey key, windowtest::TModifiers modifiers) override;
    void Pick(const toolkit::TComboBox& list, int index) override;
    void SelectAll(const toolkit::TWinControl& control) override;
    void Paste() override;
    void Cut() override;
    std::string Text(const toolkit::TControl& control) override;
    std::string Tooltip(const toolkit::TControl& control) override;
    int SelectedIndex(const toolkit::TComboBox& list) override;
    toolkit::TEditState EditState(const toolkit::TWinControl& control) override;
    bool DropDownOpen() override;
    std::vector<std::string> GridHeader(const toolkit::TGrid& grid) override;
    int GridRowCount(const toolkit::TGrid& grid) override;
    std::string GridCellText(const toolkit::TGrid& grid, int row, int column) override;
    int GridSelectedRow(const toolkit::TGrid& grid) override;
    void ClickGridRow(const toolkit::TGrid& grid, int row) override;
    void RightClick(const toolkit::TControl& control) override;
    std::vector<std::string> MenuItems() override;
    void ChooseMenuItem(const std::string& caption) override;
    void DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths) override;
    std::string ShownPath(std::string path) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    // Called by the answering timer.
    void Tick();

protected:
    bool HasFocus(const toolkit::TWinControl& control) override;
    void Settle() override;

private:
    // Runs the action with the boxes it opens answered.
    void Act(const std::function<void()>& action);
    void Finish();
    // Plays the key that picks the item asked for (or dismisses the menu) once the menu is open.
    bool AnswerMenu();
    // Answers a question box or a file dialog that is up as the scenario asked, once each.
    bool AnswerQuestion();
    bool AnswerFileDialog();

    struct Answering {
        HWND Box = nullptr;
        std::size_t Noted = 0;
        std::vector<windowtest::TKeyStroke> Keys;
        int Pressed = 0;
    };
    std::unique_ptr<ui::TFrame> frame_;
    std::unique_ptr<Answering> answering_;
    DWORD deadline_ = 0;
    // The item to pick in the next popup menu that opens (-1: dismiss it).
    int menuChoice_ = -1;
};

} // namespace win32test
