// The program entry: the frame starts up, Form1 is created from its layout, the event loop runs.

#include "ui/app/Frame.h"
#include "ui/app/Unit1.h"

int main()
{
    ui::TFrame frame;
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    ui::Application->Run();
    return 0;
}
