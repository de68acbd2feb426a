// A small program on the frame for the process tests: it starts like the calculator, with a main
// form whose one button opens the information box, and with the argument "information-box" it
// clicks that button as soon as the event loop runs. It prints what a test needs to see.

#include <cstdio>
#include <cstring>

#include "ui/app/Frame.h"
#include "ui/toolkit/Toolkit.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace {

toolkit::TForm* Form1 = nullptr;

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ui::TFrame frame;
    ui::Application->CreateForm(Form1);
    Form1->SetClientWidth(200);
    Form1->SetClientHeight(100);
    auto* button = new toolkit::TButton(Form1);
    button->SetParent(Form1);
    button->SetBounds(8, 8, 75, 25);
    button->OnClick = [](toolkit::TObject*) {
        ui::ShowInformationBox("Брёвна с такими параметрами отсутствуют.");
        Say("handler finished");
    };
    if (argc > 1 && std::strcmp(argv[1], "information-box") == 0)
        PostMessageW(static_cast<HWND>(button->Peer()->NativeHandle()), BM_CLICK, 0, 0);
    ui::Application->Run();
    Say("event loop ended");
    return 0;
}
