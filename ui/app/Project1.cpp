// The program entry: the frame starts up, Form1 is created from its layout, the event loop runs.
// `kubaturnik --order` starts with the order window in front of the main window.

#include <string_view>

#include "ui/app/Frame.h"
#include "ui/app/OrderFilePlace.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

namespace {

bool OrderAskedFor(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--order")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    ui::TFrame frame;
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    // A shared link on the page brings its order in front as well.
    if (OrderAskedFor(argc, argv) || app::OrderFilePlace().AddressBringsOrder())
        ui::Application->OnStarted = [] { OpenOrderWindow(); };
    ui::Application->Run();
    return 0;
}
