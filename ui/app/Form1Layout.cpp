/*
 * Describes the main window as a table of rows: three group boxes, each with its captions, lists,
 * button, quantity field and result label. Small makers turn a row into a TControlLayout, filling
 * in the heights and flags that rows of one kind share. Rows refer to each other and to their
 * handlers by name, as plain strings, so a misspelled parent, captioned control or handler still
 * compiles. The list entries come from the calculator's size tables. The table is built at the
 * first request and then shared.
 */
#include "ui/app/Form1Layout.h"

#include "ui/toolkit/DialogFace.h"

#include "calc/TimberSizes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef KUBATURNIK_SELLER_PHONE
#error "KUBATURNIK_SELLER_PHONE: the build sets the seller's telephone number"
#endif

namespace ui {
namespace {

using enum TControlClass;

// The no-break space keeps the number on the caption's line when the caption is cut.
constexpr char WindowCaption[] = "Производство пиломатериалов\u00A0 " KUBATURNIK_SELLER_PHONE;

// One maker per kind of row, so that every row of the table below reads as what it is.
TControlLayout Box(std::string_view name, int left, int top, int width, int height, std::string_view caption,
                     int tabOrder)
{
    // The values go in by position, ending with bold, tab order, click handler, key handler,
    // captioned control and accessible description. A member put into TControlLayout among them
    // would shift the later ones in all the makers here. The empty parent places the box on the
    // form itself.
    return {GroupBox, std::string(name), "", left, top, width, height, std::string(caption), {}, true, tabOrder,
            "", "", "", ""};
}

// A label that captions the list, field or result label named by forControl.
TControlLayout Caption(std::string_view name, std::string_view parent, int left, int top, int width,
                       std::string_view text, std::string_view forControl = "")
{
    // A caption takes no part in the tab order; forControl ties it to what it describes, for a
    // total's caption the result label beside it.
    return {Label, std::string(name), std::string(parent), left, top, width, toolkit::DialogFaceLineHeight,
            std::string(text), {}, false, NoTabOrder, "", "", std::string(forControl), ""};
}

// A bold label that receives the result text; empty at start, so its design width is 5.
TControlLayout Result(std::string_view name, std::string_view parent, int left, int top)
{
    return {Label, std::string(name), std::string(parent), left, top, 5, toolkit::DialogFaceLineHeight, "", {}, true,
            NoTabOrder, "", "", "", ""};
}

// The entries arrive as a copy and are moved into the row, so the calculator's own table stays
// whole.
TControlLayout List(std::string_view name, std::string_view parent, int left, int top, int width,
                    std::vector<std::string> entries, int tabOrder)
{
    return {ComboBox, std::string(name), std::string(parent), left, top, width, 21, "", std::move(entries), false,
            tabOrder, "", "", "", ""};
}

// A quantity field: starts at "1", its typed characters go through the digit filter.
TControlLayout Quantity(std::string_view name, std::string_view parent, int left, int top, int width, int tabOrder)
{
    // All three quantity fields name the same key handler, whatever their own number.
    return {Edit, std::string(name), std::string(parent), left, top, width, 21, "1", {}, false, tabOrder, "",
            "Edit1KeyPress", "", ""};
}

// A Calculate button; its accessible description names its calculator.
TControlLayout Calculate(std::string_view name, std::string_view parent, int left, int top, int width, int tabOrder,
                         std::string_view onClick, std::string_view calculator)
{
    // The three buttons show the same word, so the calculator's name is what tells them apart for
    // a user who hears the window instead of seeing it.
    return {Button, std::string(name), std::string(parent), left, top, width, 25, "Вычислить", {}, false, tabOrder,
            std::string(onClick), "", "", std::string(calculator)};
}

TFormLayout MakeForm1Layout()
{
    // These three names serve twice, as a box's caption and as its button's description, so that
    // the two agree.
    const std::string beams = "Кубатурник бруса";
    const std::string logs = "Кубатурник круглого леса";
    const std::string boards = "Кубатурник доски обрезной";
    const std::string length = "Длина в метрах:";
    const std::string width = "Ширина в миллиметрах:";
    const std::string thickness = "Толщина в миллиметрах:";
    const std::string quantity = "Количество:";

    // Positions and sizes are pixels at 96 per inch, inner ones measured from their box.
    // Neighbouring boxes overlap by one pixel so that their frames share a line: GroupBox3 covers
    // 0 to 248, GroupBox1 248 to 488, GroupBox2 488 to 736. Tab order is not the order on screen:
    // the boxes go middle, right, left, and in the left and middle ones the lists go from the
    // lowest up, thickness, width, length, then the button and the quantity. The numbers start
    // again from 0 in each box. The font height is negative because that, by the Windows
    // convention, means the height of the characters and not of the line.
    return TFormLayout{
        .Name = "Form1",
        .Caption = WindowCaption,
        .Left = 358,
        .Top = 158,
        .ClientWidth = 738,
        .ClientHeight = 178,
        .FontName = toolkit::DialogFaceName,
        .FontHeight = -toolkit::DialogFaceCharacterHeight,
        .DesignPixelsPerInch = 96,
        .DesignTextHeight = toolkit::DialogFaceLineHeight,
        .Controls = {
            // Name, parent, left, top, width, [height,] text or entries, tab order, ...
            Box("GroupBox1", 248, 0, 241, 177, beams, 0),
            Caption("Label1", "GroupBox1", 8, 24, 84, length, "ComboBox3"),
            Caption("Label2", "GroupBox1", 8, 48, 122, width, "ComboBox2"),
            Caption("Label3", "GroupBox1", 8, 72, 129, thickness, "ComboBox1"),
            Caption("Label4", "GroupBox1", 8, 151, 178, "Объём бруса в кубических метрах:", "Label5"),
            Result("Label5", "GroupBox1", 189, 151),
            Caption("Label6", "GroupBox1", 8, 101, 62, quantity, "Edit1"),
            List("ComboBox1", "GroupBox1", 144, 72, 89, calc::BeamSizes().Thicknesses, 0),
            List("ComboBox2", "GroupBox1", 136, 48, 97, calc::BeamSizes().Widths, 1),
            List("ComboBox3", "GroupBox1", 96, 24, 137, calc::BeamSizes().Lengths, 2),
            Calculate("Button1", "GroupBox1", 8, 120, 225, 3, "Button1Click", beams),
            Quantity("Edit1", "GroupBox1", 76, 96, 153, 4),

            Box("GroupBox2", 488, 0, 249, 177, logs, 1),
            Caption("Label8", "GroupBox2", 8, 24, 84, length, "ComboBox4"),
            Caption("Label9", "GroupBox2", 8, 48, 126, "Диаметр в сантиметрах:", "ComboBox5"),
            Caption("Label10", "GroupBox2", 8, 133, 185, "Объём брёвен в кубических метрах:", "Label12"),
            Result("Label12", "GroupBox2", 197, 133),
            Caption("Label11", "GroupBox2", 9, 76, 62, quantity, "Edit3"),
            List("ComboBox4", "GroupBox2", 96, 24, 145, calc::RoundLogSizes().Lengths, 0),
            List("ComboBox5", "GroupBox2", 136, 48, 105, calc::RoundLogSizes().Diameters, 1),
            Calculate("Button2", "GroupBox2", 8, 101, 233, 2, "Button2Click", logs),
            Quantity("Edit3", "GroupBox2", 74, 74, 164, 3),

            Box("GroupBox3", 0, 0, 249, 177, boards, 2),
            Caption("Label14", "GroupBox3", 8, 48, 122, width, "ComboBox7"),
            Caption("Label15", "GroupBox3", 8, 72, 129, thickness, "ComboBox6"),
            Caption("Label16", "GroupBox3", 8, 24, 84, length, "ComboBox8"),
            Result("Label17", "GroupBox3", 192, 151),
            Caption("Label18", "GroupBox3", 8, 151, 179, "Объём досок в кубических метрах:", "Label17"),
            Caption("Label7", "GroupBox3", 8, 100, 62, quantity, "Edit2"),
            List("ComboBox6", "GroupBox3", 144, 72, 99, calc::EdgedBoardSizes().Thicknesses, 0),
            List("ComboBox7", "GroupBox3", 136, 48, 107, calc::EdgedBoardSizes().Widths, 1),
            List("ComboBox8", "GroupBox3", 96, 24, 147, calc::EdgedBoardSizes().Lengths, 2),
            Calculate("Button3", "GroupBox3", 8, 122, 233, 3, "Button3Click", boards),
            Quantity("Edit2", "GroupBox3", 76, 96, 165, 4),
        },
    };
}

} // namespace

const TFormLayout& Form1Layout()
{
    // Built once, at the first call; the reference stays good until the program ends, and the
    // lists keep the sizes read then.
    static const TFormLayout layout = MakeForm1Layout();
    return layout;
}

} // namespace ui
