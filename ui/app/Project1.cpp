// The program entry: the frame starts up, Form1 is created from its layout, the event loop runs.
// At start an order a session left unsaved is offered; `kubaturnik --order` starts with the order
// window in front of the main window, `kubaturnik --order FILE` (or `kubaturnik FILE`, as the file
// manager opens an order file) with FILE opened in it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app/Frame.h"
#include "ui/app/OrderFilePlace.h"
#include "ui/app/OrderFileRules.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

int main(int argc, char** argv)
{
    ui::TFrame frame;
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    const ui::TStartRequest request = ui::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    ui::Application->OnStarted = [request] {
        OfferUnsavedOrder();
        if (!request.OrderFile.empty())
            OpenOrderFileAtStart(request.OrderFile);
        else if (request.ShowOrder || app::OrderFilePlace().AddressBringsOrder()) // a shared link too
            OpenOrderWindow();
    };
    ui::Application->Run();
    return 0;
}
