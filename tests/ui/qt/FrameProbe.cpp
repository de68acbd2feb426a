// A small program on the frame for the process tests: it starts like the calculator, with an empty
// main form, and then plays the one scenario named by its argument.
//   close           the main form's close button
//   sigterm-in-box  a handler opens the information box, and SIGTERM arrives while it is open
//   information-box the information box opens over the shown main form and stays open
//   error-box       the error box opens over the shown main form and stays open
// It prints what a test needs to see on stdout.

#include <QTimer>
#include <QWidget>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "ui/app/Frame.h"
#include "ui/toolkit/Toolkit.h"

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
    const char* scenario = argc > 1 ? argv[1] : "";
    ui::TFrame frame;
    ui::Application->CreateForm(Form1);
    Form1->SetClientWidth(200); // a window of no size is never mapped
    Form1->SetClientHeight(100);
    auto* button = new toolkit::TButton(Form1);
    button->SetParent(Form1);
    button->OnClick = [](toolkit::TObject*) {
        QTimer::singleShot(20, [] { kill(getpid(), SIGTERM); });
        ui::ShowInformationBox("Брёвна с такими параметрами отсутствуют.");
        Say("handler finished");
    };
    if (std::strcmp(scenario, "close") == 0)
        QTimer::singleShot(0, [] { static_cast<QWidget*>(Form1->Peer()->NativeHandle())->close(); });
    else if (std::strcmp(scenario, "sigterm-in-box") == 0)
        QTimer::singleShot(0, [button] { button->Click(); });
    else if (std::strcmp(scenario, "information-box") == 0)
        QTimer::singleShot(0, [] { ui::ShowInformationBox("Брёвна с такими параметрами отсутствуют."); });
    else if (std::strcmp(scenario, "error-box") == 0)
        QTimer::singleShot(0, [] { ui::ReportFailure("'' is not a valid integer value"); });
    ui::Application->Run();
    Say("event loop ended");
    return 0;
}
