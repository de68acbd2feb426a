#pragma once
// The order window «Смета»: one editor of a line (kind, the main window's lists, a count in pieces
// or as a wanted volume, a price) above the grid of the order's lines; the selected line's
// explanation under the grid; the order's note, number, date and VAT choice; the totals at the
// foot. It is not modal, closing it hides it, and the order lives until the program ends. Its
// controls come from its layout (Form2Layout.h); the rules are the order's (order/).

#include <functional>
#include <string>

#include "order/Order.h"
#include "order/OrderFile.h"
#include "ui/toolkit/Toolkit.h"

namespace app {
struct TSaveOutcome;
}

// The grid's view of the order: the texts of a line written when the grid asks for them, with
// the decimal mark of that moment.
class TOrderRows final : public toolkit::TGridRows {
public:
    explicit TOrderRows(const order::TOrder& order) : order_(order) {}
    int RowCount() const override;
    std::string CellText(int row, int column) const override;
    std::string RowDescription(int row) const override;

private:
    const order::TOrder& order_;
};

class TForm2 : public toolkit::TForm {
public:
    // Builds the controls from the window's layout, binds their handlers and its keys.
    explicit TForm2(toolkit::TComponent* AOwner);
    ~TForm2() override;

    toolkit::TGroupBox* GroupBox1 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    toolkit::TComboBox* ComboBox1 = nullptr;
    toolkit::TLabel* Label2 = nullptr;
    toolkit::TComboBox* ComboBox2 = nullptr;
    toolkit::TLabel* Label3 = nullptr;
    toolkit::TComboBox* ComboBox3 = nullptr;
    toolkit::TLabel* Label4 = nullptr;
    toolkit::TComboBox* ComboBox4 = nullptr;
    toolkit::TLabel* Label5 = nullptr;
    toolkit::TEdit* Edit1 = nullptr;
    toolkit::TComboBox* ComboBox5 = nullptr;
    toolkit::TLabel* Label6 = nullptr;
    toolkit::TEdit* Edit2 = nullptr;
    toolkit::TButton* Button1 = nullptr;
    toolkit::TButton* Button2 = nullptr;
    toolkit::TButton* Button3 = nullptr;
    toolkit::TButton* Button4 = nullptr;
    toolkit::TButton* Button5 = nullptr;
    toolkit::TButton* Button6 = nullptr;
    toolkit::TButton* Button7 = nullptr;
    toolkit::TButton* Button8 = nullptr;
    toolkit::TButton* Button9 = nullptr;
    toolkit::TButton* Button10 = nullptr;
    toolkit::TButton* Button11 = nullptr;
    toolkit::TButton* Button12 = nullptr;
    toolkit::TGrid* Grid1 = nullptr;
    toolkit::TLabel* Label7 = nullptr;
    toolkit::TLabel* Label8 = nullptr;
    toolkit::TEdit* Edit3 = nullptr;
    toolkit::TLabel* Label9 = nullptr;
    toolkit::TEdit* Edit4 = nullptr;
    toolkit::TLabel* Label10 = nullptr;
    toolkit::TEdit* Edit5 = nullptr;
    toolkit::TLabel* Label11 = nullptr;
    toolkit::TComboBox* ComboBox6 = nullptr;
    toolkit::TLabel* Label12 = nullptr;
    toolkit::TLabel* Label13 = nullptr;

    void Button1Click(toolkit::TObject* Sender);  // «Добавить»: the editor's line, added last
    void Button2Click(toolkit::TObject* Sender);  // «Изменить»: the editor's line in place of the selected
    void Button3Click(toolkit::TObject* Sender);  // «Копия»
    void Button4Click(toolkit::TObject* Sender);  // «Выше»
    void Button5Click(toolkit::TObject* Sender);  // «Ниже»
    void Button6Click(toolkit::TObject* Sender);  // «Удалить»
    void Button7Click(toolkit::TObject* Sender);  // «Отменить» (Ctrl+Z)
    void Button8Click(toolkit::TObject* Sender);  // «Новая смета» (Ctrl+N), asking first
    void Button9Click(toolkit::TObject* Sender);  // «Сохранить» (Ctrl+S)
    void Button10Click(toolkit::TObject* Sender); // «Сохранить как…» (Ctrl+Shift+S)
    void Button11Click(toolkit::TObject* Sender); // «Открыть…» (Ctrl+O), asking first
    void Button12Click(toolkit::TObject* Sender); // «Печать…» (Ctrl+P)
    void Edit1KeyPress(toolkit::TObject* Sender, char& Key);
    void Edit2KeyPress(toolkit::TObject* Sender, char& Key);
    void Edit3KeyPress(toolkit::TObject* Sender, char& Key);
    void Edit4KeyPress(toolkit::TObject* Sender, char& Key);
    void Edit5KeyPress(toolkit::TObject* Sender, char& Key);

    // Adds a line computed from the input and selects it. Throws
    // what the order throws (nothing changed); false for the log the table lacks (nothing changed,
    // the caller tells the user).
    bool AddLine(const order::TLineInput& input);
    // The order shown in place of the one there was, its lines computed already (a new order, an
    // opened one): its figures are written once, however many lines it has.
    void ShowOrder(order::TOrder order);
    // Shown, in front, with the focus in its first control.
    void ShowInFront();
    const order::TOrder& Order() const { return order_; }
    // Writes every figure again (the decimal mark may have changed).
    void ShowFigures();
    // Ctrl+C in the grid, «Копировать» in its menu: the selected line, or every line when none is
    // selected, on the clipboard as text and as a table.
    void CopyLines();
    // «Поделиться» (the page only): the order's link shared or copied, or its file offered when
    // the link would be too long.
    void ShareOrder(toolkit::TObject* Sender);

    // ---- The order's file (ui/app/OrderFilePlace.h)
    // A new order with no file and nothing unsaved; nothing is asked.
    void StartNewOrder();
    // Saves to the order's file, or as Save as when it has none; false when not saved (cancelled,
    // or failed with the error box), the order then stays unsaved.
    bool Save();
    bool SaveAs();
    // «Печать…»: the system's print dialog, then the order's pages under the main window's caption
    // and today's date; a failure gets the error box, a cancelled dialog does nothing.
    void PrintOrder();
    // Changes made since the order was saved or opened, in an order that is not blank.
    bool HasUnsavedChanges() const;
    // «Сохранить изменения в смете?» when there are unsaved changes: true when the caller may go
    // on (saved, or the changes discarded), false to keep everything as it is.
    bool MayDiscardChanges();
    // After the question, the file opened in place of the order; a bad file gives the error box
    // and the order stays as it was.
    void OpenFile(const std::string& path);
    // The order kept from a session that ended unsaved: shown with no file, unsaved.
    void ShowRecovered(order::TOrder order);
    // At the end of the session: an order with unsaved changes is kept for the next start.
    void KeepUnsavedOrder();

private:
    void KindChanged(toolkit::TObject* Sender);
    void VatChanged(toolkit::TObject* Sender);
    void RowSelected(toolkit::TObject* Sender);
    void GridKeyCommand(toolkit::TObject* Sender, toolkit::TGridKey Key);
    void GridContextMenu(toolkit::TObject* Sender, const toolkit::TPoint& where);
    void OfferSizesOf(order::TTimberKind kind);
    void HeaderFieldKeyPress(toolkit::TObject* Sender, char& Key);
    bool TakeHeaderFields(bool report);
    order::TLineInput EditorInput() const;
    void LoadEditor(const order::TLine& line);
    void Apply(order::TEdit outcome, int selectRow);
    void Select(int row);
    int SelectedLine() const;
    // The order the last visit kept, then the one a shared link brought (the page's).
    void TakeOrderOfLastVisit();
    // The order kept as it stands (the page's storage), from the moment the last one was taken;
    // after each change and each order shown in place of another, never for a selection or a
    // figure written again.
    void KeepOrder();
    void Changed();
    void SetFile(std::string path, bool unsaved);
    void ShowOpened(const std::string& path, order::TOrderReading reading);
    bool Saved(const app::TSaveOutcome& outcome);

    order::TOrder order_;
    TOrderRows rows_{order_};
    toolkit::TPopupMenu gridMenu_;
    std::function<void()> settingsChanged_;  // the application's own answer, which runs first
    bool keeping_ = false;
    std::string path_;     // the order's file, "" for none
    bool unsaved_ = false;  // changed since saved or opened
};

extern TForm2* Form2;

// The order window, created hidden on first use.
TForm2& OrderWindow();
// The order window shown in front.
TForm2& OpenOrderWindow();
// Whether the program may end: no order window, or the answer to its unsaved-changes question.
bool OrderAllowsTheEnd();
// At start: the order a session left unsaved, offered with «Восстановить несохранённую смету?»;
// then the file the command line names opened in the order window.
void OfferUnsavedOrder();
void OpenOrderFileAtStart(const std::string& path);
