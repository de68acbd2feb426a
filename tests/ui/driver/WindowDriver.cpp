#include "tests/ui/driver/WindowDriver.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "calc/NumericText.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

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
    ResetOrderWindow();
    answers_.clear();
    questions_.clear();
    files_.clear();
    boxes_.clear();
    folder_.clear();
    Settle();
    // The start's focus is that of Tab: from the last control round to the first, which highlights
    // its whole text as a list entered with the keyboard does.
    toolkit::TabSequence(*Form1).back()->SetFocus();
    Press(TKey::Tab);
}

// The order window as it first comes up, hidden, with a new order.
void TWindowDriver::ResetOrderWindow()
{
    if (Form2 == nullptr)
        return;
    Form2->StartNewOrder();
    Form2->ComboBox1->SetItemIndex(0);
    Form2->ComboBox1->OnChange(Form2->ComboBox1);
    for (toolkit::TComboBox* list : {Form2->ComboBox5, Form2->ComboBox6})
        list->SetItemIndex(0);
    Form2->Edit1->SetText("1");
    Form2->Edit2->SetText("");
    Form2->Hide();
}

const toolkit::TWinControl* TWindowDriver::Focused()
{
    for (toolkit::TForm* form : {static_cast<toolkit::TForm*>(Form1), static_cast<toolkit::TForm*>(Form2)})
        if (form != nullptr)
            for (toolkit::TWinControl* control : toolkit::TabSequence(*form))
                if (HasFocus(*control))
                    return control;
    return nullptr;
}

// A backend's driver without popup menus yet cannot play a step that needs one.
void TWindowDriver::RightClick(const toolkit::TControl&)
{
    throw std::logic_error("this backend's driver has no right click yet");
}

std::vector<std::string> TWindowDriver::MenuItems()
{
    throw std::logic_error("this backend's driver sees no popup menu yet");
}

void TWindowDriver::ChooseMenuItem(const std::string&)
{
    throw std::logic_error("this backend's driver sees no popup menu yet");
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
    // The index stays valid while later boxes are appended, so Closed finds the right box even
    // when another opened over it.
    return boxes_.size() - 1;
}

toolkit::backend::TAnswer TWindowDriver::Asked(TSeenBox box)
{
    Seen(std::move(box));
    if (questions_.empty())
        return toolkit::backend::TAnswer::Cancel;
    const toolkit::backend::TAnswer answer = questions_.front();
    questions_.pop_front();
    return answer;
}

std::optional<std::string> TWindowDriver::TakeChosenFile()
{
    if (files_.empty())
        return std::nullopt;
    std::optional<std::string> name = std::move(files_.front());
    files_.pop_front();
    if (!name)
        return std::nullopt;
    return Folder() + "/" + *name;
}

// A new folder for each scenario under the system's temporary one, named by the process so that
// runs beside each other keep apart; the previous scenario's files are removed.
const std::string& TWindowDriver::Folder()
{
    if (!folder_.empty())
        return folder_;
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("kubaturnik-scenario-" + std::to_string(getpid()));
    std::error_code ignored;
    fs::remove_all(base, ignored);
    const fs::path folder = base / std::to_string(++folders_);
    fs::create_directories(folder);
    folder_ = folder.generic_string();
    return folder_;
}

void TWindowDriver::DropFiles(const toolkit::TForm&, const std::vector<std::string>&)
{
    throw std::logic_error("this backend's driver drops no files yet");
}

} // namespace windowtest
