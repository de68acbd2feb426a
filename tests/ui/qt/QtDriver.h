#pragma once
// The window driver on the Qt backend under the offscreen platform: keys through the window to the
// widget with the focus, with the texts X11 gives them, clicks where the pointer is (Form1Driver.h);
// every box that opens is noted and answered inside its own loop, on its button.

#include <QObject>

#include "tests/ui/driver/WindowDriver.h"

class QDialog;

namespace form1test {

class QtDriver final : public QObject, public windowtest::TWindowDriver {
public:
    // Starts the frame and Form1 and makes the window active.
    QtDriver();
    ~QtDriver() override;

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
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    // As the file manager drops them: the drag enters the form, then the drop.
    void DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths) override;

protected:
    bool HasFocus(const toolkit::TWinControl& control) override;
    void Settle() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QDialog* box, windowtest::TSeenBox seen);
    void AnswerQuestion(QDialog* box, windowtest::TSeenBox seen);
    void ChooseFile(QDialog* dialog);
};

} // namespace form1test
