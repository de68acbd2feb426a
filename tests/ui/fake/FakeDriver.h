#pragma once
// The window driver on the fake backend: the frame and Form1 start on it, with no display, and
// every action reaches the form through the fake's peer events.

#include <memory>

#include "tests/ui/driver/WindowDriver.h"
#include "tests/ui/fake/FakeBackend.h"
#include "ui/app/Frame.h"

namespace fake {

class FakeDriver final : public windowtest::TWindowDriver {
public:
    // Starts the frame on a fake backend and creates and shows Form1.
    FakeDriver();
    ~FakeDriver() override;

    void Click(const toolkit::TControl& control) override;
    void Type(std::string_view characters) override;
    void Press(windowtest::TKey key, windowtest::TModifiers modifiers) override;
    void Pick(const toolkit::TComboBox& list, int index) override;
    void SelectAll(const toolkit::TWinControl& control) override;
    void Paste() override;
    void Cut() override;
    std::string Text(const toolkit::TControl& control) override;
    // The fake draws no tooltip: a label offers its whole caption where it shows it cut.
    std::string Tooltip(const toolkit::TControl& control) override;
    int SelectedIndex(const toolkit::TComboBox& list) override;
    toolkit::TEditState EditState(const toolkit::TWinControl& control) override;
    // The fake's drop-down part opens and closes within a pick.
    bool DropDownOpen() override { return false; }
    std::string ClipboardText() override { return backend_->Clipboard; }
    void SetClipboardText(const std::string& text) override { backend_->Clipboard = text; }

    std::vector<std::string> GridHeader(const toolkit::TGrid& grid) override;
    int GridRowCount(const toolkit::TGrid& grid) override;
    std::string GridCellText(const toolkit::TGrid& grid, int row, int column) override;
    int GridSelectedRow(const toolkit::TGrid& grid) override;
    void ClickGridRow(const toolkit::TGrid& grid, int row) override;
    void RightClick(const toolkit::TControl& control) override;
    std::vector<std::string> MenuItems() override;
    void ChooseMenuItem(const std::string& caption) override;
    void DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths) override;

    FakeBackend& Backend() { return *backend_; }

protected:
    bool HasFocus(const toolkit::TWinControl& control) override;
    // The main window active again, as the window manager makes it when the order window hides.
    void Settle() override;

private:
    void Answer(FakeBox& box);
    FakeBackend* backend_;
    std::unique_ptr<ui::TFrame> frame_;
};

// The fake state of a control's native widget.
FakePeer& PeerOf(const toolkit::TControl& control);

} // namespace fake
