#include "ui/app/Unit1.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "calc/Extended.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "ui/app/Form1Layout.h"
#include "ui/forms/FormBuilder.h"
#include "ui/app/Frame.h"
#include "ui/app/Unit2.h"

TForm1* Form1 = nullptr;

namespace {

// The builder binds these by the names in the layout.
using TForm1Published = ui::TPublished<TForm1>;
constexpr TForm1Published::TFieldEntry Form1Fields[] = {
    {"GroupBox1", &TForm1::GroupBox1}, {"GroupBox2", &TForm1::GroupBox2}, {"GroupBox3", &TForm1::GroupBox3},
    {"ComboBox1", &TForm1::ComboBox1}, {"ComboBox2", &TForm1::ComboBox2}, {"Label1", &TForm1::Label1},
    {"Label2", &TForm1::Label2},       {"ComboBox3", &TForm1::ComboBox3}, {"Label3", &TForm1::Label3},
    {"Button1", &TForm1::Button1},     {"Label4", &TForm1::Label4},       {"Label5", &TForm1::Label5},
    {"ComboBox4", &TForm1::ComboBox4}, {"ComboBox5", &TForm1::ComboBox5}, {"Label8", &TForm1::Label8},
    {"Label9", &TForm1::Label9},       {"Button2", &TForm1::Button2},     {"Label10", &TForm1::Label10},
    {"Label12", &TForm1::Label12},     {"ComboBox6", &TForm1::ComboBox6}, {"Label14", &TForm1::Label14},
    {"Label15", &TForm1::Label15},     {"Label16", &TForm1::Label16},     {"ComboBox7", &TForm1::ComboBox7},
    {"ComboBox8", &TForm1::ComboBox8}, {"Button3", &TForm1::Button3},     {"Label17", &TForm1::Label17},
    {"Label18", &TForm1::Label18},     {"Edit1", &TForm1::Edit1},         {"Label6", &TForm1::Label6},
    {"Label7", &TForm1::Label7},       {"Edit2", &TForm1::Edit2},         {"Edit3", &TForm1::Edit3},
    {"Label11", &TForm1::Label11},
};
constexpr TForm1Published::TNotifyEntry Form1NotifyHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},
    {"Button2Click", &TForm1::Button2Click},
    {"Button3Click", &TForm1::Button3Click},
};
constexpr TForm1Published::TKeyPressEntry Form1KeyPressHandlers[] = {
    {"Edit1KeyPress", &TForm1::Edit1KeyPress},
};
constexpr TForm1Published Form1Published = {
    .Fields = Form1Fields,
    .NotifyHandlers = Form1NotifyHandlers,
    .KeyPressHandlers = Form1KeyPressHandlers,
};

// A list is read through its selected entry, never through what its edit part shows; with no
// entry selected the text is empty, and its conversion fails.
std::string SelectedEntry(const toolkit::TComboBox& list)
{
    return list.Items()->Strings(list.ItemIndex());
}

// The program writes its half-metre log lengths with a comma ("3,5") whatever the user's decimal
// mark, so they are read with the comma too.
constexpr char LogLengthMark = ',';

} // namespace

TForm1::TForm1(toolkit::TComponent* AOwner) : toolkit::TForm(AOwner)
{
    ui::BuildForm(*this, ui::ScaledForScreen(ui::Form1Layout()), ui::Bindings(*this, Form1Published));
    for (toolkit::TEdit* quantity : {Edit1, Edit2, Edit3})
        quantity->SetNumericKeyboard(true);
    OnDensityChange = [this](int pixelsPerInch) {
        ui::RelayOutForm(*this, ui::ScaledForDensity(ui::Form1Layout(), pixelsPerInch));
    };
    // The order window is reached from anywhere in this one, from each box's context menu and
    // from the window menu (where the platform lets a window add to it); no control here shows
    // the way.
    const auto open = [](toolkit::TObject*) { OpenOrderWindow(); };
    AddShortCut({'E', true, false}, open);
    AddWindowMenuItem(ui::kOrderWindowCommand, open);
    beamsMenu_.Items = {{"Добавить в смету", toolkit::Method(this, &TForm1::AddBeamsToOrder)}, {"Открыть смету", open}};
    logsMenu_.Items = {{"Добавить в смету", toolkit::Method(this, &TForm1::AddLogsToOrder)}, {"Открыть смету", open}};
    boardsMenu_.Items = {{"Добавить в смету", toolkit::Method(this, &TForm1::AddBoardsToOrder)}, {"Открыть смету", open}};
    GroupBox1->PopupMenu = &beamsMenu_;
    GroupBox2->PopupMenu = &logsMenu_;
    GroupBox3->PopupMenu = &boardsMenu_;
    // The program ends with this window; the order's unsaved changes are asked about first.
    OnCloseQuery = OrderAllowsTheEnd;
}

void TForm1::AddBeamsToOrder(toolkit::TObject*)
{
    AddToOrder({{order::TTimberKind::Beam, SelectedEntry(*ComboBox3), SelectedEntry(*ComboBox2),
                 SelectedEntry(*ComboBox1), ""},
                order::TCountBy::Pieces, Edit1->Text(), ""});
}

void TForm1::AddBoardsToOrder(toolkit::TObject*)
{
    AddToOrder({{order::TTimberKind::EdgedBoard, SelectedEntry(*ComboBox8), SelectedEntry(*ComboBox7),
                 SelectedEntry(*ComboBox6), ""},
                order::TCountBy::Pieces, Edit2->Text(), ""});
}

void TForm1::AddLogsToOrder(toolkit::TObject*)
{
    AddToOrder({{order::TTimberKind::RoundLog, SelectedEntry(*ComboBox4), "", "", SelectedEntry(*ComboBox5)},
                order::TCountBy::Pieces, Edit3->Text(), ""});
}

// The order reads the texts in the calculators' own order, so a bad text fails as Calculate fails.
void TForm1::AddToOrder(const order::TLineInput& line)
{
    TForm2& orderWindow = OrderWindow();
    if (orderWindow.AddLine(line)) {
        orderWindow.ShowInFront();
        return;
    }
    ui::ShowInformationBox(order::kNoSuchLogText);
    ComboBox5->SetItemIndex(0);
}

// Each read is converted at once, so a failing text ends the handler before the next is read.
void TForm1::Button1Click(toolkit::TObject*)
{
    const std::int32_t thickness = calc::TextToInteger(SelectedEntry(*ComboBox1));
    const std::int32_t width = calc::TextToInteger(SelectedEntry(*ComboBox2));
    const std::int32_t length = calc::TextToInteger(SelectedEntry(*ComboBox3));
    const std::int32_t quantity = calc::TextToInteger(Edit1->Text());
    Label5->SetCaption(calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity)));
}

// The boards read their width before their thickness.
void TForm1::Button3Click(toolkit::TObject*)
{
    const std::int32_t width = calc::TextToInteger(SelectedEntry(*ComboBox7));
    const std::int32_t thickness = calc::TextToInteger(SelectedEntry(*ComboBox6));
    const std::int32_t length = calc::TextToInteger(SelectedEntry(*ComboBox8));
    const std::int32_t quantity = calc::TextToInteger(Edit2->Text());
    Label17->SetCaption(calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity)));
}

void TForm1::Button2Click(toolkit::TObject*)
{
    const double length = calc::ToDouble(calc::TextToDecimal(SelectedEntry(*ComboBox4), LogLengthMark));
    const std::int32_t diameter = calc::TextToInteger(SelectedEntry(*ComboBox5));
    const std::int32_t quantity = calc::TextToInteger(Edit3->Text());
    if (const auto volume = calc::RoundLogVolume(length, diameter, quantity)) {
        Label12->SetCaption(calc::VolumeToText(*volume));
        return;
    }
    // 8 m with 100 cm: the table has no such log. No volume stands beside it afterwards, not even
    // the one of an earlier calculation.
    ui::ShowInformationBox(order::kNoSuchLogText);
    ComboBox5->SetItemIndex(0);
    Label12->SetCaption("");
}

// Only the ten digits reach a quantity field; Backspace and Ctrl+letter are characters too and go.
void TForm1::Edit1KeyPress(toolkit::TObject*, char& Key)
{
    const auto code = static_cast<unsigned char>(Key);
    if (code < '0' || code > '9') {
        Key = 0;
    }
}
