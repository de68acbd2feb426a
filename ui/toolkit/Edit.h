#pragma once
// TEdit: a single-line edit field. Every typed character goes to OnKeyPress first (as one byte of
// the ANSI code page, by reference); Key == 0 discards it.

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Events.h"

namespace toolkit {

class TEdit : public TWinControl, private backend::EditEvents {
public:
    explicit TEdit(TComponent* AOwner);

    TKeyPressEvent OnKeyPress;

    // The text the field holds now (what the user typed or pasted included).
    std::string Text() const override;
    void SetText(std::string_view text) override;

    void SetSelection(int start, int length);

    // A field of whole numbers: a touch screen offers its digit keyboard for it. Only a hint to
    // the keyboard; what the field takes is OnKeyPress's.
    bool NumericKeyboard() const { return numericKeyboard_; }
    void SetNumericKeyboard(bool numeric);

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;
    void DestroyHandle() override;
    // Runs OnKeyPress (failures escape to the caller).
    virtual void KeyPress(char& key);

private:
    char KeyPressed(char key) noexcept override;
    TEditState state_;
    bool numericKeyboard_ = false;
};

} // namespace toolkit
