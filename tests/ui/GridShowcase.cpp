// The grid's small window as a program of its own, for a look at it and for screen-reader checks:
//   ui_grid_showcase [ROWS]    (300 rows unless told; the third row selected)

#include <cstdlib>

#include "tests/ui/driver/GridTestForm.h"
#include "ui/app/Frame.h"

int main(int argc, char** argv)
{
    ui::TFrame frame;
    gridtest::TGridTestForm* form = nullptr;
    ui::Application->CreateForm(form);
    form->ShowRows(argc > 1 ? std::atoi(argv[1]) : 300);
    form->Grid1->SetRow(2);
    ui::Application->Run();
    return 0;
}
