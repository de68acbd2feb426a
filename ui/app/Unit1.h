#pragma once
// The main window: three calculators side by side (edged boards, beams, round logs). Its controls
// come from its layout (Form1Layout.h) when it is created; the handlers read the selected entries
// and the typed quantity, compute the volume and write it into the group box's result label.

#include "order/OrderLine.h"
#include "ui/toolkit/Toolkit.h"

class TForm1 : public toolkit::TForm {
public:
    // Builds the controls from the window's layout and binds their handlers.
    explicit TForm1(toolkit::TComponent* AOwner);

    toolkit::TGroupBox* GroupBox1 = nullptr;
    toolkit::TGroupBox* GroupBox2 = nullptr;
    toolkit::TGroupBox* GroupBox3 = nullptr;
    toolkit::TComboBox* ComboBox1 = nullptr;
    toolkit::TComboBox* ComboBox2 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    toolkit::TLabel* Label2 = nullptr;
    toolkit::TComboBox* ComboBox3 = nullptr;
    toolkit::TLabel* Label3 = nullptr;
    toolkit::TButton* Button1 = nullptr;
    toolkit::TLabel* Label4 = nullptr;
    toolkit::TLabel* Label5 = nullptr;
    toolkit::TComboBox* ComboBox4 = nullptr;
    toolkit::TComboBox* ComboBox5 = nullptr;
    toolkit::TLabel* Label8 = nullptr;
    toolkit::TLabel* Label9 = nullptr;
    toolkit::TButton* Button2 = nullptr;
    toolkit::TLabel* Label10 = nullptr;
    toolkit::TLabel* Label12 = nullptr;
    toolkit::TComboBox* ComboBox6 = nullptr;
    toolkit::TLabel* Label14 = nullptr;
    toolkit::TLabel* Label15 = nullptr;
    toolkit::TLabel* Label16 = nullptr;
    toolkit::TComboBox* ComboBox7 = nullptr;
    toolkit::TComboBox* ComboBox8 = nullptr;
    toolkit::TButton* Button3 = nullptr;
    toolkit::TLabel* Label17 = nullptr;
    toolkit::TLabel* Label18 = nullptr;
    toolkit::TEdit* Edit1 = nullptr;
    toolkit::TLabel* Label6 = nullptr;
    toolkit::TLabel* Label7 = nullptr;
    toolkit::TEdit* Edit2 = nullptr;
    toolkit::TEdit* Edit3 = nullptr;
    toolkit::TLabel* Label11 = nullptr;

    void Button1Click(toolkit::TObject* Sender);
    void Button2Click(toolkit::TObject* Sender);
    void Button3Click(toolkit::TObject* Sender);
    void Edit1KeyPress(toolkit::TObject* Sender, char& Key);

private:
    // «Добавить в смету»: the calculator's picks and quantity, read as its Calculate button reads
    // them, become a line of the order; its result label stays as it is.
    void AddBeamsToOrder(toolkit::TObject* Sender);
    void AddLogsToOrder(toolkit::TObject* Sender);
    void AddBoardsToOrder(toolkit::TObject* Sender);
    void AddToOrder(const order::TLineInput& line);

    // Each box's context menu: «Добавить в смету», «Открыть смету».
    toolkit::TPopupMenu beamsMenu_;
    toolkit::TPopupMenu logsMenu_;
    toolkit::TPopupMenu boardsMenu_;
};

extern TForm1* Form1;
