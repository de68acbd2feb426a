#pragma once
// A small window with one grid over numbered rows, built from layout data like the program's
// forms, that every backend's grid tests and screenshots use: it notes each event the grid fires.

#include <string>
#include <vector>

#include "ui/forms/FormLayout.h"
#include "ui/toolkit/Toolkit.h"

namespace gridtest {

// Row n (from 0): "n + 1" | "Доска 6 м × 150 мм × 50 мм" | the volume "0,045" ... aligned right.
class TNumberedRows final : public toolkit::TGridRows {
public:
    int Count = 0;
    mutable int Asked = 0;  // cell texts asked for
    int RowCount() const override { return Count; }
    std::string CellText(int row, int column) const override;
    std::string RowDescription(int row) const override;
};

// What the grid told the window, in order: "select 3", "key Delete", "menu 0,34"; the last of
// them shown in Label1, for a test that sees only the window.
class TGridTestForm : public toolkit::TForm {
public:
    explicit TGridTestForm(toolkit::TComponent* AOwner);
    toolkit::TGrid* Grid1 = nullptr;
    toolkit::TButton* Button1 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    TNumberedRows Rows;
    std::vector<toolkit::TGridColumn> BuiltColumns;  // as the layout gave them
    std::vector<std::string> Events;
    void ShowRows(int count);

private:
    void Note(std::string event);
};

ui::TFormLayout GridTestLayout();

} // namespace gridtest
