#include "tests/ui/driver/WindowDriver.h"

#include "calc/NumericText.h"
#include "ui/app/Unit1.h"

namespace windowtest {

void TWindowDriver::Reset()
{
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        toolkit::TComponent* component = Form1->Components(i);
        if (auto* list = dynamic_cast<toolkit::TComboBox*>(component))
            list->SetItemIndex(0);
        else if (auto* field = dynamic_cast<toolkit::TEdit*>(component))
            field->SetText("1");
    }
    for (toolkit::TLabel* result : {Form1->Label5, Form1->Label12, Form1->Label17})
        result->SetCaption("");
    calc::SetDecimalMark(',');
    answers_.clear();
    boxes_.clear();
    Settle();
    // The start's focus is that of Tab: from the last control round to the first, which highlights
    // its whole text as a list entered with the keyboard does.
    toolkit::TabSequence(*Form1).back()->SetFocus();
    Press(TKey::Tab);
}

const toolkit::TWinControl* TWindowDriver::Focused()
{
    for (toolkit::TWinControl* control : toolkit::TabSequence(*Form1))
        if (HasFocus(*control))
            return control;
    return nullptr;
}

std::vector<TKeyStroke> TWindowDriver::TakeAnswer()
{
    if (answers_.empty())
        return {};
    std::vector<TKeyStroke> keys = std::move(answers_.front());
    answers_.pop_front();
    return keys;
}

std::size_t TWindowDriver::Seen(TSeenBox box)
{
    boxes_.push_back(std::move(box));
    return boxes_.size() - 1;
}

} // namespace windowtest
