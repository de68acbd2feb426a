/*
 * Describes the order window as a table of rows: a line editor in a group box, commands on the
 * lines, their grid, the order's details, totals and file commands. Row makes a plain control, and
 * the other makers start from it and set by name just the members in which their kind differs. Two
 * rows that need something more are finished in place by a lambda. Parents, captioned controls and
 * handlers are linked by name strings, which nothing here checks. The layout is built once at the
 * first request, while Form2Faces separately lists the faces that may replace its font.
 */
#include "ui/app/Form2Layout.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/TimberSizes.h"
#include "order/Vat.h"
#include "ui/toolkit/DialogFace.h"

namespace ui {
namespace {

using enum TControlClass;
using toolkit::TAlignment;

// The height of a text line; the two below it are those of fields and buttons. The makers apply
// them, so a table row gives no height unless it is the group box or the grid.
constexpr int LineHeight = toolkit::DialogFaceLineHeight;
constexpr int FieldHeight = 21;
constexpr int ButtonHeight = 25;
// The order's texts write «×», «³», «₽» and «⌀», which the dialog face lacks on Windows (it draws
// them as «|» in the Russian code page): there the window takes Tahoma, which every Windows has,
// of the same text height, with «×» and «³» everywhere and «₽» since the rouble sign update, or
// the first face of the same height that has all four where Tahoma lacks some (Form2Faces).
#ifdef _WIN32
constexpr char FaceName[] = "Tahoma";
#else
// A pointer, since an array cannot be initialised from another named constant.
constexpr const char* FaceName = toolkit::DialogFaceName;
#endif

// A caption stands this much lower than the field it names, so that their texts share a line.
constexpr int CaptionDrop = 5;

// What the arguments leave out stays empty, not bold and outside the tab order. A maker for a
// control that Tab should reach must therefore set TabOrder itself.
TControlLayout Row(TControlClass kind, std::string_view name, std::string_view parent, int left, int top, int width,
                   int height, std::string_view text = "")
{
    return {kind, std::string(name), std::string(parent), left, top, width, height, std::string(text), {}, false,
            NoTabOrder, "", "", "", ""};
}

// Takes the top of the field, not its own, so caption and field carry the same number in the
// table: with 22 the label stands at 27.
TControlLayout Caption(std::string_view name, std::string_view parent, int left, int fieldTop, int width,
                       std::string_view text, std::string_view forControl)
{
    TControlLayout row = Row(Label, name, parent, left, fieldTop + CaptionDrop, width, LineHeight, text);
    row.FocusControl = forControl;
    return row;
}

// The entries are taken by value and moved on, so callers can pass shared size tables without
// losing them.
TControlLayout List(std::string_view name, std::string_view parent, int left, int top, int width,
                    std::vector<std::string> entries, int tabOrder)
{
    TControlLayout row = Row(ComboBox, name, parent, left, top, width, FieldHeight);
    row.Items = std::move(entries);
    row.TabOrder = tabOrder;
    return row;
}

// The text is what the field holds at the start; the quantity begins at "1", the price and the
// order's details empty.
TControlLayout Field(std::string_view name, std::string_view parent, int left, int top, int width,
                     std::string_view text, std::string_view onKeyPress, int tabOrder)
{
    TControlLayout row = Row(Edit, name, parent, left, top, width, FieldHeight, text);
    row.OnKeyPress = onKeyPress;
    row.TabOrder = tabOrder;
    return row;
}

// A button is 4 pixels taller than a field, so beside one it starts 2 higher: the field at 52 ends
// at 73, the button at 50 ends at 75, and their middles agree.
TControlLayout Command(std::string_view name, std::string_view parent, int left, int top, int width,
                       std::string_view caption, std::string_view onClick, int tabOrder)
{
    TControlLayout row = Row(Button, name, parent, left, top, width, ButtonHeight, caption);
    row.OnClick = onClick;
    row.TabOrder = tabOrder;
    return row;
}

// A label whose text the window writes; its design width is the room it has.
TControlLayout Shown(std::string_view name, int left, int top, int width, bool bold, std::string_view description)
{
    TControlLayout row = Row(Label, name, "", left, top, width, LineHeight);
    row.Bold = bold;
    row.AccessibleDescription = description;
    return row;
}

// The one maker that fills Columns. A column can be widened only at the cost of another if the sum
// is to hold: 28 + 150 + 62 + 60 + 72 + 62 + 80 + 86 = 600.
TControlLayout LinesGrid(int left, int top, int width, int height, int tabOrder)
{
    TControlLayout row = Row(Grid, "Grid1", "", left, top, width, height);
    row.TabOrder = tabOrder;
    row.AccessibleDescription = "Строки сметы";
    row.Columns = {
        // 600 in all: the grid's 624 less its frame and a vertical scroll bar.
        {"№", 28, TAlignment::Right},          {"Размер", 150, TAlignment::Left},
        {"Кол-во", 62, TAlignment::Right},     {"м³ за шт.", 60, TAlignment::Right},
        {"Шт. в 1 м³", 72, TAlignment::Right}, {"Объём, м³", 62, TAlignment::Right},
        {"Цена, ₽/м³", 80, TAlignment::Right}, {"Стоимость", 86, TAlignment::Right},
    };
    return row;
}

// The wording comes from the order's own code, so the list names a choice just as VatChoiceText
// does; the sequence here is the one the user sees.
std::vector<std::string> VatEntries()
{
    using order::TVatChoice;
    return {VatChoiceText(TVatChoice::None), VatChoiceText(TVatChoice::Included), VatChoiceText(TVatChoice::OnTop)};
}

TFormLayout MakeForm2Layout()
{
    const std::string box = "GroupBox1";
    // The size lists start with the sizes of edged boards, which match the first kind in
    // ComboBox1.
    const calc::TSawnSizes& boards = calc::EdgedBoardSizes();
    // The rows run down the window without overlap: box 4 to 88, line commands 96 to 121, grid 128
    // to 334, file commands 458 to 483 of 490. Full-width rows start at 8 and are 624 wide, which
    // leaves 8 at the right of 640. Tab order counts from 0 to 15 on the form and again from 0 to
    // 8 in the box, so a new control means renumbering only those with the same parent.
    return TFormLayout{
        .Name = "Form2",
        .Caption = "Смета",
        .Left = 400,
        .Top = 200,
        .ClientWidth = 640,
        .ClientHeight = 490,
        .FontName = FaceName,
        .FontHeight = -toolkit::DialogFaceCharacterHeight,
        .DesignPixelsPerInch = 96,
        .DesignTextHeight = toolkit::DialogFaceLineHeight,
        .Controls = {
            [&] { TControlLayout row = Row(GroupBox, box, "", 8, 4, 624, 84, "Строка сметы");
                  // Row sets neither of these; order 0 brings the box's fields before Button3,
                  // which has 1.
                  row.Bold = true; row.TabOrder = 0; return row; }(),
            Caption("Label1", box, 8, 22, 28, "Вид:", "ComboBox1"),
            List("ComboBox1", box, 38, 22, 118, {"Обрезная доска", "Брус", "Бревно"}, 0),
            Caption("Label2", box, 166, 22, 52, "Длина, м:", "ComboBox2"),
            List("ComboBox2", box, 220, 22, 58, boards.Lengths, 1),
            Caption("Label3", box, 290, 22, 66, "Ширина, мм:", "ComboBox3"),
            List("ComboBox3", box, 358, 22, 66, boards.Widths, 2),
            Caption("Label4", box, 436, 22, 72, "Толщина, мм:", "ComboBox4"),
            List("ComboBox4", box, 510, 22, 58, boards.Thicknesses, 3),
            Caption("Label5", box, 8, 52, 64, "Количество:", "Edit1"),
            Field("Edit1", box, 74, 52, 82, "1", "Edit1KeyPress", 4),
            [&] { TControlLayout row = List("ComboBox5", box, 162, 52, 54, {"шт.", "м³"}, 5);
                  // No label captions this list, so it carries its name itself.
                  row.AccessibleName = "Единица количества"; return row; }(),
            Caption("Label6", box, 226, 52, 76, "Цена за м³, ₽:", "Edit2"),
            Field("Edit2", box, 304, 52, 96, "", "Edit2KeyPress", 6),
            Command("Button1", box, 414, 50, 96, "Добавить", "Button1Click", 7),
            Command("Button2", box, 516, 50, 96, "Изменить", "Button2Click", 8),

            Command("Button3", "", 8, 96, 96, "Копия", "Button3Click", 1),
            Command("Button4", "", 110, 96, 96, "Выше", "Button4Click", 2),
            Command("Button5", "", 212, 96, 96, "Ниже", "Button5Click", 3),
            Command("Button6", "", 314, 96, 96, "Удалить", "Button6Click", 4),
            Command("Button7", "", 416, 96, 96, "Отменить", "Button7Click", 5),
            Command("Button8", "", 536, 96, 96, "Новая смета", "Button8Click", 6),

            LinesGrid(8, 128, 624, 206, 7),
            Shown("Label7", 8, 340, 624, false, "Как получены числа строки"),

            Caption("Label8", "", 8, 358, 134, "Покупатель / примечание:", "Edit3"),
            Field("Edit3", "", 144, 358, 488, "", "Edit3KeyPress", 8),
            Caption("Label9", "", 8, 386, 44, "Номер:", "Edit4"),
            Field("Edit4", "", 54, 386, 64, "", "Edit4KeyPress", 9),
            Caption("Label10", "", 132, 386, 32, "Дата:", "Edit5"),
            Field("Edit5", "", 166, 386, 76, "", "Edit5KeyPress", 10),
            Caption("Label11", "", 256, 386, 30, "НДС:", "ComboBox6"),
            List("ComboBox6", "", 288, 386, 130, VatEntries(), 11),

            Shown("Label12", 8, 418, 624, true, "Итого"),
            Shown("Label13", 8, 436, 624, false, "НДС"),

            // The order's file commands, at the foot under its totals.
            Command("Button11", "", 8, 458, 96, "Открыть…", "Button11Click", 12),
            Command("Button9", "", 110, 458, 96, "Сохранить", "Button9Click", 13),
            Command("Button10", "", 212, 458, 112, "Сохранить как…", "Button10Click", 14),
            Command("Button12", "", 536, 458, 96, "Печать…", "Button12Click", 15),
        },
    };
}

} // namespace

// FaceName stands first in both branches, so the face of the layout is the first candidate and the
// list is never empty.
std::vector<std::string> Form2Faces()
{
#ifdef _WIN32
    // DejaVu Sans Condensed: what Wine on a Linux desktop has with all four signs, a little
    // narrower than Tahoma.
    return {FaceName, "Segoe UI", "Arial", "Microsoft Sans Serif", "DejaVu Sans Condensed"};
#else
    return {FaceName};
#endif
}

const TFormLayout& Form2Layout()
{
    // The size tables and VAT texts are read at the first call and kept; later calls return the
    // same object.
    static const TFormLayout layout = MakeForm2Layout();
    return layout;
}

} // namespace ui
