/*
 * Describes a small form as layout data, builds it through the same calls that take layout,
 * scaling and name bindings, and joins its grid to generated rows. The grid asks TNumberedRows for
 * its texts; its select, key and menu events run back through lambdas into Note, which shows the
 * latest and keeps them all in order.
 */
#include "tests/ui/driver/GridTestForm.h"

#include "ui/forms/FormBuilder.h"

namespace gridtest {

using toolkit::TAlignment;

std::string TNumberedRows::CellText(int row, int column) const
{
    // The count rises for column numbers outside 0 to 2 too, and by one for each RowDescription,
    // which reads the volume through here.
    ++Asked;
    switch (column) {
    case 0: return std::to_string(row + 1);
    case 1: return "Доска 6 м × 150 мм × 50 мм";
    case 2: return row % 2 == 0 ? "0,045" : "1,125";
    default: return {};
    }
}

std::string TNumberedRows::RowDescription(int row) const
{
    return "Строка " + std::to_string(row + 1) + ": 6 м × 150 мм × 50 мм = " + CellText(row, 2) + " м³";
}

ui::TFormLayout GridTestLayout()
{
    // The grid ends at 392,208 in a client area of 400 by 250, leaving 8 px at the right and above
    // the button.
    ui::TControlLayout grid{ui::TControlClass::Grid, "Grid1", "", 8, 8, 384, 200, "", {}, false, 0, "", "", "", ""};
    grid.Columns = {{"№", 40, TAlignment::Right}, {"Пиломатериал", 240, TAlignment::Left},
                    {"Объём, м³", 80, TAlignment::Right}};
    ui::TControlLayout button{
        ui::TControlClass::Button, "Button1", "", 8, 216, 100, 25, "Добавить", {}, false, 1, "", "", "", ""};
    ui::TControlLayout label{
        ui::TControlClass::Label, "Label1", "", 120, 222, 5, 13, "", {}, false, ui::NoTabOrder, "", "", "", ""};
    return ui::TFormLayout{
        .Name = "GridTestForm",
        .Caption = "Смета",
        .Left = 100,
        .Top = 100,
        .ClientWidth = 400,
        .ClientHeight = 250,
        .FontName = "MS Sans Serif",
        .FontHeight = -11,
        .DesignPixelsPerInch = 96,
        .DesignTextHeight = 13,
        .Controls = {grid, button, label},
    };
}

namespace {

using TGridTestPublished = ui::TPublished<TGridTestForm>;
// The names must match those in GridTestLayout, since they tie a laid out control to its member.
constexpr TGridTestPublished::TFieldEntry GridTestFields[] = {
    {"Grid1", &TGridTestForm::Grid1}, {"Button1", &TGridTestForm::Button1}, {"Label1", &TGridTestForm::Label1}};
constexpr TGridTestPublished Published = {
    .Fields = GridTestFields,
    .NotifyHandlers = {},
    .KeyPressHandlers = {},
};

const char* KeyName(toolkit::TGridKey key)
{
    switch (key) {
    case toolkit::TGridKey::Insert: return "Insert";
    case toolkit::TGridKey::Delete: return "Delete";
    case toolkit::TGridKey::Enter: return "Enter";
    case toolkit::TGridKey::Copy: return "Copy";
    }
    return "?";
}

} // namespace

TGridTestForm::TGridTestForm(toolkit::TComponent* AOwner) : toolkit::TForm(AOwner)
{
    // This must come first: Grid1 and Label1 are null until the form is built.
    ui::BuildForm(*this, ui::ScaledForScreen(GridTestLayout()), ui::Bindings(*this, Published));
    Grid1->SetAccessibleName("Строки сметы");
    BuiltColumns = Grid1->Columns();
    Grid1->SetRows(&Rows);
    Grid1->OnSelect = [this](toolkit::TObject*) { Note("select " + std::to_string(Grid1->Row())); };
    Grid1->OnKeyCommand = [this](toolkit::TObject*, toolkit::TGridKey key) { Note(std::string("key ") + KeyName(key)); };
    Grid1->OnContextMenu = [this](toolkit::TObject*, const toolkit::TPoint& where) {
        Note("menu " + std::to_string(where.X) + "," + std::to_string(where.Y));
    };
}

void TGridTestForm::Note(std::string event)
{
    // The caption is set before the move, which may leave event empty.
    Label1->SetCaption(event);
    Events.push_back(std::move(event));
}

void TGridTestForm::ShowRows(int count)
{
    // Count changes before the grid is told, so that it reads the new number.
    Rows.Count = count;
    Grid1->RowsChanged();
}

} // namespace gridtest
