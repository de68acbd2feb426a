#pragma once
// The application frame: start-up in its fixed order, the title, the icon, the application window,
// the program's one catcher of escaping failures and the two message boxes.
//
//   int main()
//   {
//       ui::TFrame frame;                   // runtime, decimal mark, application object
//       Application->Initialize();
//       Application->CreateForm(Form1);
//       Application->Run();
//       return 0;                           // frame's end: forms and application window go
//   }

#include <memory>
#include <string>
#include <string_view>

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Types.h"

namespace ui {

using toolkit::Application;

// Start-up steps up to the application object: the start-up show request is recorded, the decimal
// mark is read, the backend starts, ApplicationTitle is derived, MAINICON loaded and the hidden
// ApplicationWindow created. Its end is the shutdown: every form and the application window go.
class TFrame {
public:
    // On the backend that CMake picked, or on the one given (tests run the window on a fake).
    explicit TFrame(std::unique_ptr<toolkit::backend::Backend> backend = nullptr);
    ~TFrame();
    TFrame(const TFrame&) = delete;
    TFrame& operator=(const TFrame&) = delete;
};

// The executable's file name without folders, cut at its first ".", lower-cased from the second
// character on: "/opt/wood/Kubaturnik.bin" -> "Kubaturnik". Caption of both boxes and taskbar text.
const std::string& ApplicationTitle();
const toolkit::TApplicationWindow& ApplicationWindow();
// The program's icon: 32x32, 24-bit colour with a transparency mask.
const toolkit::TIconImage& MAINICON();

// Shows the failure's message in the error box (stop icon, one OK, caption ApplicationTitle), with
// a final "." by ErrorBoxText; modal to the whole program.
void ShowErrorBox(std::string_view message);
// The catcher of every failure that escapes a handler: shows it and lets the program go on.
void ReportFailure(std::string_view message);
// Shows the text as passed in the information box and returns when the user has closed it (or the
// end-of-run flag is set).
void ShowInformationBox(std::string_view text);
// The question box with «Да», «Нет» and «Отмена» (Escape), caption ApplicationTitle, modal to the
// whole program; Cancel once the end-of-run flag is set.
toolkit::backend::TAnswer AskYesNoCancel(std::string_view question);

} // namespace ui
