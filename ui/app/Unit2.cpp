/*
 * Drives the order window: it turns the editor's picks and texts into lines of one order and
 * writes that order back as grid rows, an explanation, totals and VAT. An edit goes from a button
 * to the order and then to Apply, which refreshes the grid, selects a row, rewrites the figures
 * and calls Changed, so that the order is marked unsaved and kept. An order shown in place of
 * another goes through ShowOrder instead, and the caller then sets its file and unsaved mark with
 * SetFile. The header fields enter the order later than they are typed, so saving, printing and
 * the unsaved-changes question first call TakeHeaderFields.
 */
#include "ui/app/Unit2.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/Money.h"
#include "order/OrderClipboard.h"
#include "order/OrderDate.h"
#include "order/PieceFigures.h"
#include "order/TimberSize.h"
#include "order/Vat.h"
#include "ui/app/Form2Layout.h"
#include "ui/app/Frame.h"
#include "ui/app/OrderFilePlace.h"
#include "ui/app/OrderFileRules.h"
#include "ui/app/OrderPrinting.h"
#include "ui/app/Unit1.h"
#include "ui/forms/FormBuilder.h"

TForm2* Form2 = nullptr;

namespace {

using order::TTimberKind;

using TForm2Published = ui::TPublished<TForm2>;
// Pairs the layout's control names with the members that hold the controls. The constructor uses
// several of these members right after BuildForm, so a control it touches needs its entry here.
constexpr TForm2Published::TFieldEntry Form2Fields[] = {
    {"GroupBox1", &TForm2::GroupBox1}, {"Label1", &TForm2::Label1},       {"ComboBox1", &TForm2::ComboBox1},
    {"Label2", &TForm2::Label2},       {"ComboBox2", &TForm2::ComboBox2}, {"Label3", &TForm2::Label3},
    {"ComboBox3", &TForm2::ComboBox3}, {"Label4", &TForm2::Label4},       {"ComboBox4", &TForm2::ComboBox4},
    {"Label5", &TForm2::Label5},       {"Edit1", &TForm2::Edit1},         {"ComboBox5", &TForm2::ComboBox5},
    {"Label6", &TForm2::Label6},       {"Edit2", &TForm2::Edit2},         {"Button1", &TForm2::Button1},
    {"Button2", &TForm2::Button2},     {"Button3", &TForm2::Button3},     {"Button4", &TForm2::Button4},
    {"Button5", &TForm2::Button5},     {"Button6", &TForm2::Button6},     {"Button7", &TForm2::Button7},
    {"Button8", &TForm2::Button8},     {"Button9", &TForm2::Button9},     {"Button10", &TForm2::Button10},
    {"Button11", &TForm2::Button11},   {"Button12", &TForm2::Button12},   {"Grid1", &TForm2::Grid1},
    {"Label7", &TForm2::Label7},       {"Label8", &TForm2::Label8},       {"Edit3", &TForm2::Edit3},
    {"Label9", &TForm2::Label9},       {"Edit4", &TForm2::Edit4},         {"Label10", &TForm2::Label10},
    {"Edit5", &TForm2::Edit5},         {"Label11", &TForm2::Label11},     {"ComboBox6", &TForm2::ComboBox6},
    {"Label12", &TForm2::Label12},     {"Label13", &TForm2::Label13},
};
// The button handlers are found by name, through the layout. The private handlers for the lists
// and the grid are not in this table: the constructor binds those itself.
constexpr TForm2Published::TNotifyEntry Form2NotifyHandlers[] = {
    {"Button1Click", &TForm2::Button1Click}, {"Button2Click", &TForm2::Button2Click},
    {"Button3Click", &TForm2::Button3Click}, {"Button4Click", &TForm2::Button4Click},
    {"Button5Click", &TForm2::Button5Click}, {"Button6Click", &TForm2::Button6Click},
    {"Button7Click", &TForm2::Button7Click}, {"Button8Click", &TForm2::Button8Click},
    {"Button9Click", &TForm2::Button9Click}, {"Button10Click", &TForm2::Button10Click},
    {"Button11Click", &TForm2::Button11Click}, {"Button12Click", &TForm2::Button12Click},
};
// These handlers take the key by reference: one that sets it to 0 swallows the key press.
constexpr TForm2Published::TKeyPressEntry Form2KeyPressHandlers[] = {
    {"Edit1KeyPress", &TForm2::Edit1KeyPress}, {"Edit2KeyPress", &TForm2::Edit2KeyPress},
    {"Edit3KeyPress", &TForm2::Edit3KeyPress}, {"Edit4KeyPress", &TForm2::Edit4KeyPress},
    {"Edit5KeyPress", &TForm2::Edit5KeyPress},
};
// Designated initialisers have to follow the order in which the members are declared, so the three
// tables can't be swapped freely.
constexpr TForm2Published Form2Published = {
    .Fields = Form2Fields,
    .NotifyHandlers = Form2NotifyHandlers,
    .KeyPressHandlers = Form2KeyPressHandlers,
};

// These two control characters reach the key handlers as ordinary keys, so Edit1KeyPress must let
// Backspace through by name or a digits-only field could not be corrected.
constexpr char Enter = '\r';
constexpr char Backspace = '\b';

// The kind list's entries, in the order of TTimberKind.
TTimberKind KindAt(int index)
{
    // An index other than 1 or 2, also the -1 of an empty selection, counts as the edged board.
    switch (index) {
    case 1: return TTimberKind::Beam;
    case 2: return TTimberKind::RoundLog;
    default: return TTimberKind::EdgedBoard;
    }
}

// The reverse of KindAt: a change to the order of the kind list has to be made in both.
int IndexOfKind(TTimberKind kind) { return kind == TTimberKind::Beam ? 1 : kind == TTimberKind::RoundLog ? 2 : 0; }

std::string KindName(TTimberKind kind)
{
    // There is no default, so a compiler that checks enum switches can point out a kind added
    // later. Boards leave the switch and get the final return.
    switch (kind) {
    case TTimberKind::Beam: return "Брус";
    case TTimberKind::RoundLog: return "Бревно";
    case TTimberKind::EdgedBoard: break;
    }
    return "Доска";
}

// Needs a selected entry. Offer selects the first one of a filled list; the width list is empty
// for logs, and EditorInput does not read it then.
std::string SelectedEntry(const toolkit::TComboBox& list) { return list.Items()->Strings(list.ItemIndex()); }

// The entry with that text selected, the first when the list has none such.
void SelectEntry(toolkit::TComboBox& list, const std::string& text)
{
    // The texts are compared exactly and only with what the list holds now, so the list must
    // already be filled for the right kind.
    const std::vector<std::string>& entries = list.Items()->Items();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) {
            list.SetItemIndex(static_cast<int>(i));
            return;
        }
    list.SetItemIndex(0);
}

void Offer(toolkit::TComboBox& list, const std::vector<std::string>& entries)
{
    list.Items()->Assign(entries);
    // An empty list gets -1, no selection, since it has no entry 0; that is the width list's state
    // for logs.
    list.SetItemIndex(entries.empty() ? -1 : 0);
}

std::string VolumeSumText(const order::TCubicMetres& volume)
{
    // The decimal mark is asked for at each call, so a changed setting shows as soon as the
    // figures are written again. The no-break space keeps a number from being split at a line end.
    return order::FixedText(volume, calc::DecimalMark(), 0, "\u00A0");
}

// "Итого: 25 шт.; 1,035 м³; 12 937,50 ₽", and the lines that have no price.
std::string TotalsText(const order::TTotals& totals)
{
    // With no unpriced lines the text ends at the cost; with two of them it goes on with "; строк
    // без цены: 2", which tells the reader that the cost leaves something out.
    std::string text = "Итого: " + order::GroupedWhole(totals.Pieces) + " шт.; " + VolumeSumText(totals.Volume) +
                       " м³; " + order::MoneyText(totals.Cost);
    if (totals.UnpricedLines > 0)
        text += "; строк без цены: " + order::GroupedWhole(static_cast<std::int64_t>(totals.UnpricedLines));
    return text;
}

std::string VatText(order::TVatChoice choice, const order::TVatFigures& vat)
{
    // The VAT amount is dereferenced for the two choices that have one, so the choice and the
    // figures must come from the same order in the same state, as ShowFigures passes them.
    switch (choice) {
    case order::TVatChoice::Included:
        return "В т. ч. НДС 20 %: " + order::MoneyText(*vat.Vat);
    case order::TVatChoice::OnTop:
        return "НДС 20 % сверху: " + order::MoneyText(*vat.Vat) + "; всего с НДС: " + order::MoneyText(vat.TotalToPay);
    case order::TVatChoice::None:
        break;
    }
    return "Без НДС.";
}

order::TVatChoice VatAt(int index)
{
    // ShowOrder holds the reverse mapping (1 for included, 2 for on top, 0 for none), and the two
    // have to agree. An index of -1 also gives no VAT.
    return index == 1 ? order::TVatChoice::Included : index == 2 ? order::TVatChoice::OnTop : order::TVatChoice::None;
}

} // namespace

// ---- The grid's view of the order ----------------------------------------------------------------

int TOrderRows::RowCount() const { return static_cast<int>(order_.LineCount()); }

std::string TOrderRows::CellText(int row, int column) const
{
    // The row must be from 0 to RowCount() - 1; it is the line's index in the order, with no
    // mapping between them.
    const order::TLine& line = order_.Line(static_cast<std::size_t>(row));
    switch (column) {
    // Rows are counted from 0 and shown from 1, so row 0 reads "1".
    case 0: return std::to_string(row + 1);
    case 1: return KindName(line.Size.Kind) + " " + order::SizeText(line.Size);
    case 2: return order::GroupedWhole(line.Pieces);
    case 3: return order::PieceVolumeText(line);
    case 4: return order::PiecesPerCubicMetreText(line);
    case 5: return order::LineVolumeText(line);
    // A line without a price leaves the cell empty, so that it can't be mistaken for a price of
    // zero.
    case 6: return line.Price ? order::MoneyText(*line.Price) : "";
    case 7: return order::CostText(line);
    default: return "";
    }
}

std::string TOrderRows::RowDescription(int row) const
{
    // The same explanation as under the grid, with the row's number as shown in column 0: row 2
    // begins "Строка 3: ".
    return "Строка " + std::to_string(row + 1) + ": " + order::Explanation(order_.Line(static_cast<std::size_t>(row)));
}

// ---- The window ------------------------------------------------------------------------------------

TForm2::TForm2(toolkit::TComponent* AOwner) : toolkit::TForm(AOwner)
{
    ui::TFormLayout layout = ui::ScaledForScreen(ui::Form2Layout());
    // The face is picked by the signs the order's texts need, and before BuildForm, which creates
    // the controls from this layout.
    layout.FontName = toolkit::CurrentBackend()->FaceWithCharacters(ui::Form2Faces(), ui::OrderSigns);
    // Fills the control members, which are null until now; the lines below dereference them and
    // must stay after it.
    ui::BuildForm(*this, layout, ui::Bindings(*this, Form2Published));
    Edit1->SetNumericKeyboard(true);
    ComboBox1->OnChange = toolkit::Method(this, &TForm2::KindChanged);
    ComboBox6->OnChange = toolkit::Method(this, &TForm2::VatChanged);
    // rows_ refers to order_ itself, so the grid sees each later state of the order without being
    // given new rows; it only has to be told when they changed.
    Grid1->SetRows(&rows_);
    Grid1->OnSelect = toolkit::Method(this, &TForm2::RowSelected);
    Grid1->OnKeyCommand = toolkit::Method(this, &TForm2::GridKeyCommand);
    Grid1->OnContextMenu = toolkit::Method(this, &TForm2::GridContextMenu);
    AddShortCut({'Z', true, false}, toolkit::Method(this, &TForm2::Button7Click));
    AddShortCut({'N', true, false}, toolkit::Method(this, &TForm2::Button8Click));
    AddShortCut({'S', true, false}, toolkit::Method(this, &TForm2::Button9Click));
    AddShortCut({'S', true, true}, toolkit::Method(this, &TForm2::Button10Click));
    AddShortCut({'O', true, false}, toolkit::Method(this, &TForm2::Button11Click));
    AddShortCut({'P', true, false}, toolkit::Method(this, &TForm2::Button12Click));
    // When several files are dropped, the first is opened and the others are ignored, since the
    // window holds one order.
    AcceptDroppedFiles([this](const std::vector<std::string>& paths) { OpenFile(paths.front()); });
    // This and the settings callback below capture the window, so the destructor has to take both
    // back.
    toolkit::Application->OnEndOfSession = [this] { KeepUnsavedOrder(); };
    if (app::OrderFilePlace().CanShare())
        AddWindowMenuItem("Поделиться", toolkit::Method(this, &TForm2::ShareOrder));
    // The figures follow the settings' decimal mark, as the main window's results are read with it.
    settingsChanged_ = toolkit::Application->OnSettingsChange;
    // The application has one slot for this event. The answer found there is stored and called
    // first, then the figures are rewritten with the settings it leaves.
    toolkit::Application->OnSettingsChange = [this] {
        if (settingsChanged_)
            settingsChanged_();
        ShowFigures();
    };
    ShowFigures();
    // Comes last because it may show an order, which needs the controls, the rows and the handlers
    // in place.
    TakeOrderOfLastVisit();
}

TForm2::~TForm2()
{
    // At the end of the program the application object may be gone before this window, and then
    // there is nothing to hand back.
    if (toolkit::Application != nullptr) {
        toolkit::Application->OnSettingsChange = settingsChanged_;
        toolkit::Application->OnEndOfSession = nullptr;
    }
    // rows_ and order_ are destroyed before the base class part of the form, so the grid must stop
    // asking them for texts here.
    Grid1->SetRows(nullptr);
    // With the pointer cleared, OrderWindow builds a new window at its next call and
    // OrderAllowsTheEnd sees that there is none.
    if (Form2 == this)
        Form2 = nullptr;
}

TForm2& OrderWindow()
{
    // CreateForm is given the global pointer itself and sets it, which the return below relies on.
    if (Form2 == nullptr)
        toolkit::Application->CreateForm(Form2);
    return *Form2;
}

TForm2& OpenOrderWindow()
{
    OrderWindow().ShowInFront();
    return *Form2;
}

void TForm2::ShowInFront() { Show(); }

bool TForm2::AddLine(const order::TLineInput& input)
{
    // The missing log is reported by the result, not by a box, because the caller tells the user;
    // an exception from the order passes through before the window has changed.
    if (order_.Add(input) == order::TEdit::NoSuchLog)
        return false;
    // The new line is the last one: when it is the fourth, row 3 is selected.
    Apply(order::TEdit::Done, static_cast<int>(order_.LineCount()) - 1);
    return true;
}

// The lists of the kind: boards and beams by length, width and thickness; logs by length and
// diameter, with no width.
void TForm2::OfferSizesOf(TTimberKind kind)
{
    const bool log = kind == TTimberKind::RoundLog;
    // For logs this refers to the board sizes, but each use below picks the log lists or an empty
    // one instead.
    const calc::TSawnSizes& sawn = kind == TTimberKind::Beam ? calc::BeamSizes() : calc::EdgedBoardSizes();
    Offer(*ComboBox2, log ? calc::RoundLogSizes().Lengths : sawn.Lengths);
    Offer(*ComboBox3, log ? std::vector<std::string>{} : sawn.Widths);
    // One list serves as the diameter for logs and the thickness otherwise, so its label changes
    // with it below, and EditorInput and LoadEditor make the same distinction.
    Offer(*ComboBox4, log ? calc::RoundLogSizes().Diameters : sawn.Thicknesses);
    ComboBox3->SetEnabled(!log);
    Label3->SetEnabled(!log);
    Label4->SetCaption(log ? "Диаметр, см:" : "Толщина, мм:");
}

// Refilling the lists puts each back to its first entry, so sizes picked for the former kind are
// not carried over.
void TForm2::KindChanged(toolkit::TObject*) { OfferSizesOf(KindAt(ComboBox1->ItemIndex())); }

order::TLineInput TForm2::EditorInput() const
{
    order::TLineInput input;
    input.Size.Kind = KindAt(ComboBox1->ItemIndex());
    input.Size.Length = SelectedEntry(*ComboBox2);
    // Only the fields that belong to the kind are filled; the others stay as TLineInput creates
    // them.
    if (input.Size.Kind == TTimberKind::RoundLog) {
        input.Size.Diameter = SelectedEntry(*ComboBox4);
    } else {
        input.Size.Width = SelectedEntry(*ComboBox3);
        input.Size.Thickness = SelectedEntry(*ComboBox4);
    }
    input.CountBy = ComboBox5->ItemIndex() == 1 ? order::TCountBy::Volume : order::TCountBy::Pieces;
    // Count and price go on as typed. The order reads them, so a text it can't accept is refused
    // there, not here.
    input.Count = Edit1->Text();
    input.Price = Edit2->Text();
    return input;
}

void TForm2::LoadEditor(const order::TLine& line)
{
    const order::TLineInput input = order::InputOf(line);
    ComboBox1->SetItemIndex(IndexOfKind(input.Size.Kind));
    // The lists must hold the sizes of the line's kind before its entries are looked up; otherwise
    // SelectEntry would not find them and would fall back to the first.
    OfferSizesOf(input.Size.Kind);
    SelectEntry(*ComboBox2, input.Size.Length);
    if (input.Size.Kind == TTimberKind::RoundLog) {
        SelectEntry(*ComboBox4, input.Size.Diameter);
    } else {
        SelectEntry(*ComboBox3, input.Size.Width);
        SelectEntry(*ComboBox4, input.Size.Thickness);
    }
    ComboBox5->SetItemIndex(input.CountBy == order::TCountBy::Volume ? 1 : 0);
    Edit1->SetText(input.Count);
    Edit2->SetText(input.Price);
}

// Below 0 when no line is selected; callers check this before converting the row to an unsigned
// index.
int TForm2::SelectedLine() const { return Grid1->Row(); }

// The log the table lacks gets the main window's information text; nothing changed.
void TForm2::Apply(order::TEdit outcome, int selectRow)
{
    if (outcome == order::TEdit::NoSuchLog) {
        ui::ShowInformationBox(order::kNoSuchLogText);
        return;
    }
    // The order of these steps matters: the grid learns the new number of rows before one is
    // selected, the figures then describe the new selection, and the order is kept last.
    Grid1->RowsChanged();
    Select(selectRow);
    ShowFigures();
    Changed();
}

void TForm2::Select(int row)
{
    // A row past the end becomes the last one: with three lines, removing row 2 leaves two, so row
    // 1 is selected. An empty order gives -1, no selection.
    Grid1->SetRow(row < static_cast<int>(order_.LineCount()) ? row : static_cast<int>(order_.LineCount()) - 1);
}

void TForm2::ShowFigures()
{
    // Only writes to the screen. It doesn't call Changed, so a new selection or decimal mark does
    // not make the order unsaved.
    Grid1->RowsChanged();
    const int row = SelectedLine();
    const bool selected = row >= 0;
    Label7->SetCaption(selected ? order::Explanation(order_.Line(static_cast<std::size_t>(row))) : "");
    Label12->SetCaption(TotalsText(order_.Totals()));
    Label13->SetCaption(VatText(order_.VatChoice(), order_.Vat()));
    // These five commands act on a selected line. Their handlers check for one as well, because
    // the grid's keys call some of them without going through the button.
    for (toolkit::TButton* needsLine : {Button2, Button3, Button4, Button5, Button6})
        needsLine->SetEnabled(selected);
    Button7->SetEnabled(order_.CanUndo());
}

void TForm2::KeepOrder()
{
    // Off while the constructor takes the stored orders, so that showing the first doesn't write
    // to the store before the second has been dealt with.
    if (!keeping_)
        return;
    const std::string failure = app::OrderFilePlace().KeepCurrent(order_);
    if (!failure.empty())
        ui::ShowErrorBox(failure);
}

// A link's order takes the place of a kept one with lines only if the user says so.
void TForm2::TakeOrderOfLastVisit()
{
    app::TOrderFilePlace& place = app::OrderFilePlace();
    // A reading that failed is reported and leaves the window's order alone. The question is put
    // only if asked for and if there are lines to lose; any answer but yes keeps them.
    const auto take = [this](app::TOpenedOrder& opened, bool ask) {
        if (const auto* failure = std::get_if<order::TReadFailure>(&opened.Reading)) {
            ui::ShowErrorBox(failure->Message());
            return;
        }
        if (ask && order_.LineCount() > 0 &&
            ui::AskYesNoCancel("В браузере сохранена смета (строк: " + std::to_string(order_.LineCount()) +
                               "). Заменить смету из ссылки?") != toolkit::backend::TAnswer::Yes)
            return;
        ShowOrder(std::get<order::TOrder>(std::move(opened.Reading)));
    };
    // The kept order must come first: the question about the shared one counts the lines already
    // in the window.
    if (std::optional<app::TOpenedOrder> kept = place.KeptCurrent())
        take(*kept, false);
    if (std::optional<app::TOpenedOrder> shared = place.SharedOrder())
        take(*shared, true);
    // Keeping starts here, and the call below at once stores whichever order won.
    keeping_ = true;
    KeepOrder();
}

void TForm2::ShareOrder(toolkit::TObject*)
{
    using TKind = app::TOrderFilePlace::TShareOutcome::TKind;
    const app::TOrderFilePlace::TShareOutcome shared = app::OrderFilePlace().Share(order_);
    switch (shared.Kind) {
    // Needs no message of ours, unlike the outcomes below.
    case TKind::Sheet: break;
    case TKind::Copied: ui::ShowInformationBox("Ссылка на смету скопирована в буфер обмена."); break;
    case TKind::Refused:
        // The link is written out in the box, so the user still gets it when the clipboard is
        // refused.
        ui::ShowInformationBox("Браузер не дал скопировать ссылку на смету. Вот она:\n" + shared.Link);
        break;
    case TKind::TooLong:
        if (ui::AskYesNoCancel("Ссылка на эту смету была бы длиннее 8 КиБ (" +
                               order::GroupedWhole(static_cast<std::int64_t>(shared.Link.size())) +
                               " знаков): такую браузеры и письма не передают. Скачать файл сметы?") ==
            toolkit::backend::TAnswer::Yes) {
            // The outcome is not passed to Saved, so this download changes neither the order's
            // file nor its unsaved mark.
            const app::TSaveOutcome saved = app::OrderFilePlace().Save(order_, "", ui::kNewOrderFileName);
            if (saved.Kind == app::TSaveOutcome::TKind::Failed)
                ui::ShowErrorBox(saved.Message);
        }
        break;
    }
}

void TForm2::RowSelected(toolkit::TObject*)
{
    // When the selection is lost, the editor keeps what it showed, so its entries can still be
    // added as a line.
    if (SelectedLine() >= 0)
        LoadEditor(order_.Line(static_cast<std::size_t>(SelectedLine())));
    ShowFigures();
}

// Insert copies the selected line, Delete removes it, Enter takes it into the editor.
void TForm2::GridKeyCommand(toolkit::TObject*, toolkit::TGridKey Key)
{
    switch (Key) {
    case toolkit::TGridKey::Insert: Button3Click(this); break;
    case toolkit::TGridKey::Delete: Button6Click(this); break;
    // RowSelected has already loaded the line into the editor, so moving the focus to the count is
    // enough.
    case toolkit::TGridKey::Enter: Edit1->SetFocus(); break;
    case toolkit::TGridKey::Copy: CopyLines(); break;
    }
}

// «Копировать» always; the line's own commands when a line is selected.
void TForm2::GridContextMenu(toolkit::TObject*, const toolkit::TPoint& where)
{
    // The items are built anew each time the menu opens, because the line commands depend on the
    // selection at that moment.
    gridMenu_.Items = {{"Копировать", [this](toolkit::TObject*) { CopyLines(); }}};
    if (SelectedLine() >= 0) {
        gridMenu_.Items.push_back({"Копия строки", toolkit::Method(this, &TForm2::Button3Click)});
        gridMenu_.Items.push_back({"Удалить", toolkit::Method(this, &TForm2::Button6Click)});
    }
    gridMenu_.Popup(*Grid1, where);
}

void TForm2::CopyLines()
{
    // Left empty when no line is selected, which stands for all the lines.
    std::vector<std::size_t> selection;
    if (SelectedLine() >= 0)
        selection.push_back(static_cast<std::size_t>(SelectedLine()));
    try {
        // Text and table are set in one call, so both forms on the clipboard hold the same lines.
        toolkit::CurrentBackend()->SetClipboardTextAndHtml(order::CopiedLinesText(order_, selection),
                                                           order::CopiedLinesHtml(order_, selection));
    } catch (const std::runtime_error& error) {
        ui::ShowErrorBox(error.what());
    }
}

void TForm2::PrintOrder()
{
    // Takes in what was typed without Enter. If the order refuses a field, the user sees why and
    // nothing is printed, so paper and window can't disagree.
    if (!TakeHeaderFields(true))
        return;
    // The main window may not exist; the application's title then heads the pages.
    const order::TPageHeading heading{Form1 != nullptr ? Form1->Caption() : ui::ApplicationTitle(), ui::TodayText()};
    try {
        toolkit::CurrentBackend()->Print(ui::OrderPrintRequest(order_, heading));
    } catch (const std::runtime_error& error) {
        ui::ShowErrorBox(error.what());
    }
}

void TForm2::Button1Click(toolkit::TObject*)
{
    // Add stands in a statement of its own because the line count below must be read after it;
    // inside one call the order of the arguments would not be fixed.
    const order::TEdit outcome = order_.Add(EditorInput());
    Apply(outcome, static_cast<int>(order_.LineCount()) - 1);
}

void TForm2::Button2Click(toolkit::TObject*)
{
    if (SelectedLine() < 0)
        return;
    // A changed line keeps its place, so the same row is selected again.
    Apply(order_.Change(static_cast<std::size_t>(SelectedLine()), EditorInput()), SelectedLine());
}

void TForm2::Button3Click(toolkit::TObject*)
{
    if (SelectedLine() < 0)
        return;
    order_.Duplicate(static_cast<std::size_t>(SelectedLine()));
    Apply(order::TEdit::Done, SelectedLine() + 1);
}

void TForm2::Button4Click(toolkit::TObject*)
{
    // The test also covers no selection (-1) and the first line (0), which has nowhere to go. The
    // selection follows the moved line, so repeated clicks carry it on upwards.
    if (SelectedLine() > 0 && order_.MoveUp(static_cast<std::size_t>(SelectedLine())))
        Apply(order::TEdit::Done, SelectedLine() - 1);
}

void TForm2::Button5Click(toolkit::TObject*)
{
    // The lower end is left to MoveDown: when it returns false, nothing is refreshed or marked
    // unsaved.
    if (SelectedLine() >= 0 && order_.MoveDown(static_cast<std::size_t>(SelectedLine())))
        Apply(order::TEdit::Done, SelectedLine() + 1);
}

void TForm2::Button6Click(toolkit::TObject*)
{
    if (SelectedLine() < 0)
        return;
    order_.Remove(static_cast<std::size_t>(SelectedLine()));
    // The next line has moved into the removed one's row, so keeping the row selects it; after the
    // last line Select steps back by one.
    Apply(order::TEdit::Done, SelectedLine());
}

void TForm2::Button7Click(toolkit::TObject*)
{
    // Undo may leave fewer lines than the selected row needs, which Select corrects. An undone
    // step is a change too and marks the order unsaved.
    if (order_.Undo())
        Apply(order::TEdit::Done, SelectedLine());
}

void TForm2::Button8Click(toolkit::TObject*)
{
    if (MayDiscardChanges())
        StartNewOrder();
}

void TForm2::ShowOrder(order::TOrder order)
{
    // Assigned into the same member, since the grid's rows hold a reference to it.
    order_ = std::move(order);
    Edit3->SetText(order_.Note());
    // A number or date the order doesn't have is shown as an empty field.
    Edit4->SetText(order_.Number() ? std::to_string(*order_.Number()) : "");
    Edit5->SetText(order_.Date() ? order::DateText(*order_.Date()) : "");
    const order::TVatChoice vat = order_.VatChoice();
    ComboBox6->SetItemIndex(vat == order::TVatChoice::Included ? 1 : vat == order::TVatChoice::OnTop ? 2 : 0);
    Grid1->RowsChanged();
    // The old row would point at an unrelated line of the new order, so the selection is dropped.
    Grid1->SetRow(-1);
    ShowFigures();
    // Kept, but not marked as changed: an opened order is saved and a recovered one is not, and
    // the caller knows which.
    KeepOrder();
}

void TForm2::VatChanged(toolkit::TObject*)
{
    order_.SetVatChoice(VatAt(ComboBox6->ItemIndex()));
    ShowFigures();
    Changed();
}

// Pieces take digits only (and Backspace); a wanted volume any text, which the order reads. Enter
// adds the editor's line.
void TForm2::Edit1KeyPress(toolkit::TObject* Sender, char& Key)
{
    if (Key == Enter) {
        // Clearing the key stops the field from handling Enter as well.
        Key = 0;
        Button1Click(Sender);
        return;
    }
    const auto code = static_cast<unsigned char>(Key);
    // When counting pieces, '7' passes and 'a' or ',' is dropped. With entry 1, the volume, this
    // filter is off, so a decimal mark can be typed.
    if (ComboBox5->ItemIndex() != 1 && Key != Backspace && (code < '0' || code > '9'))
        Key = 0;
}

void TForm2::Edit2KeyPress(toolkit::TObject* Sender, char& Key)
{
    if (Key == Enter) {
        Key = 0;
        Button1Click(Sender);
    }
}

// The note, the number and the date are the order's when Enter is pressed in their field, and
// before the order is saved, printed or kept (TakeHeaderFields); a text the order refuses changes
// nothing.
void TForm2::Edit3KeyPress(toolkit::TObject* Sender, char& Key) { HeaderFieldKeyPress(Sender, Key); }
void TForm2::Edit4KeyPress(toolkit::TObject* Sender, char& Key) { HeaderFieldKeyPress(Sender, Key); }
void TForm2::Edit5KeyPress(toolkit::TObject* Sender, char& Key) { HeaderFieldKeyPress(Sender, Key); }

void TForm2::HeaderFieldKeyPress(toolkit::TObject*, char& Key)
{
    if (Key == Enter) {
        Key = 0;
        TakeHeaderFields(true);
    }
}

// What the three fields show, taken into the order, so that a text typed without Enter is never
// lost: saving, printing, the unsaved-changes question and the end of the session all take it.
// False when the order refuses one of them; `report` shows why in the error box (else the field
// keeps its text for the user to mend).
bool TForm2::TakeHeaderFields(bool report)
{
    // The state before, to tell below whether the fields really brought anything new.
    const std::string note = order_.Note();
    const std::optional<std::int32_t> number = order_.Number();
    const std::optional<order::TDate> date = order_.Date();
    bool taken = true;
    // Each field is tried on its own, so a refused date doesn't stop the note or the number from
    // being taken.
    const auto attempt = [&](auto take) {
        try {
            take();
        } catch (const std::exception& error) {
            if (report)
                ui::ShowErrorBox(error.what());
            taken = false;
        }
    };
    attempt([this] { order_.SetNote(Edit3->Text()); });
    attempt([this] { order_.SetNumber(Edit4->Text()); });
    attempt([this] { order_.SetDate(Edit5->Text()); });
    // Without this comparison, just asking about unsaved changes would mark an untouched order as
    // unsaved, since that question calls this method first.
    if (order_.Note() != note || order_.Number() != number || order_.Date() != date) {
        ShowFigures();
        Changed();
    }
    return taken;
}

// ---- The order's file ---------------------------------------------------------------------------

// The order itself changed: it is unsaved now, and kept as it stands.
void TForm2::Changed()
{
    // An order already marked keeps its mark and caption; only the first change after a save or an
    // opening sets them.
    if (!unsaved_)
        SetFile(path_, true);
    KeepOrder();
}

void TForm2::SetFile(std::string path, bool unsaved)
{
    // Changed passes path_ itself; as the parameter is a copy, overwriting the member does no
    // harm. The caption is made from both members, so it comes after them.
    path_ = std::move(path);
    unsaved_ = unsaved;
    SetCaption(ui::OrderWindowCaption(path_, unsaved_));
}

// A blank order doesn't count even when marked, so the user isn't asked to save an empty one.
bool TForm2::HasUnsavedChanges() const { return unsaved_ && !ui::IsBlank(order_); }

void TForm2::StartNewOrder()
{
    ShowOrder(order::TOrder());
    // After ShowOrder, so that the new order does not keep the former one's file, which a later
    // save would overwrite.
    SetFile("", false);
}

void TForm2::ShowRecovered(order::TOrder order)
{
    ShowOrder(std::move(order));
    // Marked unsaved although just shown: it has no file, so closing or replacing it must ask
    // first.
    SetFile("", true);
}

bool TForm2::Saved(const app::TSaveOutcome& outcome)
{
    switch (outcome.Kind) {
    case app::TSaveOutcome::TKind::Saved:
        // The path comes from the outcome, since Save as may have chosen another file; later saves
        // go there.
        SetFile(outcome.Path, false);
        return true;
    case app::TSaveOutcome::TKind::Failed:
        ui::ShowErrorBox(outcome.Message);
        return false;
    case app::TSaveOutcome::TKind::Cancelled:
        // The user cancelled on purpose, so there is no box, but the caller still learns that
        // nothing was saved.
        break;
    }
    return false;
}

bool TForm2::Save()
{
    if (!TakeHeaderFields(true))
        return false;
    // SaveAs takes the header fields again; they were just taken, so this finds no difference.
    if (path_.empty())
        return SaveAs();
    return Saved(app::OrderFilePlace().Save(order_, path_, ui::FileNameOf(path_)));
}

bool TForm2::SaveAs()
{
    if (!TakeHeaderFields(true))
        return false;
    // The empty path stands for no fixed file. The present path, or the default name for a new
    // order, goes along as the name.
    return Saved(app::OrderFilePlace().Save(order_, "", path_.empty() ? std::string(ui::kNewOrderFileName) : path_));
}

bool TForm2::MayDiscardChanges()
{
    // No box for a refused field here: the question below follows directly, and if the user
    // chooses to save, Save reports the field then.
    TakeHeaderFields(false);
    if (!HasUnsavedChanges())
        return true;
    switch (ui::AskYesNoCancel("Сохранить изменения в смете?")) {
    // Saving may be cancelled or fail, and then the caller must not go on either, so its result is
    // the answer.
    case toolkit::backend::TAnswer::Yes: return Save();
    case toolkit::backend::TAnswer::No: return true;
    case toolkit::backend::TAnswer::Cancel: break;
    }
    return false;
}

void TForm2::ShowOpened(const std::string& path, order::TOrderReading reading)
{
    // Checked before anything is shown, so a file that can't be read leaves the order, its path
    // and its unsaved mark alone.
    if (const auto* failure = std::get_if<order::TReadFailure>(&reading)) {
        ui::ShowErrorBox(ui::OpenFailureText(path, *failure));
        return;
    }
    ShowOrder(std::get<order::TOrder>(std::move(reading)));
    SetFile(path, false);
}

void TForm2::OpenFile(const std::string& path)
{
    // Asked before the file is read, so refusing costs nothing and the order stays.
    if (!MayDiscardChanges())
        return;
    app::TOpenedOrder opened = app::OrderFilePlace().Open(path);
    ShowOpened(opened.Path, std::move(opened.Reading));
}

void TForm2::KeepUnsavedOrder()
{
    // No box may appear while the session ends, so a refused field is passed over in silence and
    // the rest of the order is still kept.
    TakeHeaderFields(false);
    if (!HasUnsavedChanges())
        return;
    // The session is ending: no box can be shown, the error stream is all there is.
    const std::string failure = app::OrderFilePlace().KeepUnsaved(order_);
    if (!failure.empty())
        std::fprintf(stderr, "%s\n", failure.c_str());
}

void TForm2::Button9Click(toolkit::TObject*) { Save(); }

void TForm2::Button10Click(toolkit::TObject*) { SaveAs(); }

void TForm2::Button11Click(toolkit::TObject*)
{
    if (!MayDiscardChanges())
        return;
    // The chosen file arrives through a callback. The question about unsaved changes is settled
    // before the choice begins, so it isn't repeated there.
    app::OrderFilePlace().ChooseAndOpen([this](app::TOpenedOrder opened) {
        ShowOpened(opened.Path, std::move(opened.Reading));
    });
}

void TForm2::Button12Click(toolkit::TObject*) { PrintOrder(); }

// With no window there is no order to lose. Otherwise this may show the question and save, so it
// is more than a plain query.
bool OrderAllowsTheEnd() { return Form2 == nullptr || Form2->MayDiscardChanges(); }

void OfferUnsavedOrder()
{
    app::TOrderFilePlace& place = app::OrderFilePlace();
    std::optional<app::TOpenedOrder> kept = place.KeptUnsaved();
    if (!kept)
        return;
    if (const auto* failure = std::get_if<order::TReadFailure>(&kept->Reading)) {
        // Removed, so that a bad file is reported once and never again.
        ui::ShowErrorBox("Несохранённая смета не восстановлена. " + failure->Message());
        place.ForgetUnsaved();
        return;
    }
    switch (ui::AskYesNoCancel("Восстановить несохранённую смету?")) {
    case toolkit::backend::TAnswer::Yes:
        // The stored copy is dropped only after the order is on screen, so an exception on the way
        // leaves it for the next start.
        OpenOrderWindow().ShowRecovered(std::get<order::TOrder>(std::move(kept->Reading)));
        place.ForgetUnsaved();
        break;
    case toolkit::backend::TAnswer::No:
        place.ForgetUnsaved();
        break;
    case toolkit::backend::TAnswer::Cancel:
        // Kept: the next start asks again, nothing is lost by a box closed in haste.
        break;
    }
}

// OpenFile asks about unsaved changes, so an order recovered just before is not replaced without
// the user's answer.
void OpenOrderFileAtStart(const std::string& path) { OpenOrderWindow().OpenFile(path); }
