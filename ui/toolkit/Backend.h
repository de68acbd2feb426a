#pragma once
// The one factory of a window toolkit backend and the platform services the layer and the frame
// need. Exactly one backend is linked into the program (CMake picks ui/toolkit/qt,
// ui/toolkit/win32 or ui/toolkit/web); it defines CreateBackend().

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/Printing.h"
#include "ui/toolkit/Types.h"

namespace toolkit::backend {

// The information box as the frame asks for it. The backend builds a new dialog for each showing
// (look, size, place and closing keys as in InformationBoxLayout.h (the layout)) and calls CopyRequested for
// Ctrl+C with Ctrl alone, keeping the box open. CopyRequested never throws: the frame reports its
// own failures (a clipboard that cannot be opened) in an error box over the information box.
struct InformationBoxRequest {
    std::string Caption;
    std::string Text;
    std::function<void()> CopyRequested;
};

// The question box: a question with Да, Нет and Отмена; Escape and the close button answer Отмена.
enum class TAnswer { Yes, No, Cancel };

// A file dialog for one kind of file: the system's own, modal to the whole program.
struct FileDialogRequest {
    std::string Title;        // the dialog's caption
    std::string FileName;     // the name (or path) it starts with; "" for none
    std::string FilterName;   // the kind's name in the dialog's list, e.g. "Смета (*.csv)"
    std::string Extension;    // without the dot; added to a typed name that has none
};

class Backend {
public:
    virtual ~Backend() = default;

    // ---- Controls (the parent peer exists already; a form's owner is the application window).
    // A control is created where it stands (`bounds` within the parent), so that nothing is
    // placed twice while the window is built.
    virtual std::unique_ptr<FormPeer> CreateForm(FormEvents& events) = 0;
    virtual std::unique_ptr<GroupBoxPeer> CreateGroupBox(WinControlPeer& parent, const TRect& bounds) = 0;
    virtual std::unique_ptr<LabelPeer> CreateLabel(WinControlPeer& parent, const TRect& bounds) = 0;
    virtual std::unique_ptr<ButtonPeer> CreateButton(WinControlPeer& parent, const TRect& bounds,
                                                     ButtonEvents& events) = 0;
    virtual std::unique_ptr<EditPeer> CreateEdit(WinControlPeer& parent, const TRect& bounds, EditEvents& events) = 0;
    virtual std::unique_ptr<ComboBoxPeer> CreateComboBox(WinControlPeer& parent, const TRect& bounds,
                                                         ComboBoxEvents& events) = 0;
    virtual std::unique_ptr<GridPeer> CreateGrid(WinControlPeer& parent, const TRect& bounds, GridEvents& events) = 0;

    // ---- The application window: the program's single taskbar entry, owner of every window.
    // Created hidden (zero size, at the centre of the primary screen) before any form.
    virtual void CreateApplicationWindow(const std::string& title, const TIconImage* icon) = 0;

    // ---- Event loop
    // Runs until QuitEventLoop; idle costs no processor time.
    virtual void RunEventLoop() = 0;
    // Ends the event loop and every box open in a nested loop (the end-of-run flag is set).
    virtual void QuitEventLoop() = 0;
    // Handles whatever is waiting and returns (tests, and handlers that must repaint).
    virtual void ProcessMessages() = 0;
    // Called for the end of the user's session (signal, session manager) and for a settings change;
    // the backend calls them on the GUI thread, never from a signal handler.
    virtual void SetEndOfSessionHandler(std::function<void()> handler) = 0;
    virtual void SetSettingsChangeHandler(std::function<void()> handler) = 0;

    // ---- Boxes (both modal to the whole program; focus returns where it was)
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    virtual void ShowInformationBox(const InformationBoxRequest& request) = 0;
    // The error box where Ctrl+C copies as in the information box; by default the plain error box,
    // for a platform whose standard box copies by itself.
    virtual void ShowCopyableErrorBox(const InformationBoxRequest& request)
    {
        ShowErrorBox(request.Caption, request.Text);
    }

    // Opens a popup menu of these items at `where` (the control's client coordinates) and returns
    // at once; `chosen` gets the index of the item the user picks, and is never called when the
    // menu is dismissed. A backend without popup menus yet opens none.
    virtual void ShowPopupMenu(ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                               std::function<void(int chosen)> chosen)
    {
        (void)at, (void)where, (void)items, (void)chosen;
    }

    // The question box, modal to the whole program like the other boxes; the caption is the
    // application's title. A backend without one answers Cancel, so that nothing is lost.
    virtual TAnswer AskYesNoCancel(const std::string& caption, const std::string& text)
    {
        (void)caption, (void)text;
        return TAnswer::Cancel;
    }

    // ---- Files and printing (desktop backends; the page keeps and offers files its own way)
    // The path the user chose, std::nullopt when the dialog was cancelled. A backend without file
    // dialogs chooses none.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request)
    {
        (void)request;
        return std::nullopt;
    }
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request)
    {
        (void)request;
        return std::nullopt;
    }
    // Shows the system's print dialog and prints the request's pages on the chosen printer. False
    // when the user cancelled (or the backend cannot print); throws std::runtime_error with a
    // message for the user when printing fails.
    virtual bool Print(const TPrintRequest& request)
    {
        (void)request;
        return false;
    }

    // ---- Services
    // Throws std::runtime_error("Cannot open clipboard") when the clipboard cannot be opened.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Plain text and the same as an HTML fragment (a table, for spreadsheets), where the platform's
    // clipboard holds both; by default the text alone. Throws as SetClipboardText.
    virtual void SetClipboardTextAndHtml(const std::string& text, const std::string& html)
    {
        (void)html;
        SetClipboardText(text);
    }
    virtual void Beep() = 0;
    // The full path of the running executable, and the separator of its folders.
    virtual std::string ExecutablePath() = 0;
    virtual char PathSeparator() const = 0;
    // Lower-case by the rules of the user's locale (Cyrillic capitals too).
    virtual std::string LowerCase(std::string_view text) = 0;
    virtual TScreenMetrics ScreenMetrics() = 0;
    virtual TFont MessageBoxFont() = 0;
    // The size that the text takes in that font on one line; the height is the font's text height
    // also for an empty text.
    virtual TSize MeasureText(const TFont& font, std::string_view text) = 0;
    // The first of these faces that is installed and has every one of these characters (UTF-8),
    // else the installed one that lacks the fewest, else the first. A backend whose text drawing
    // finds a missing character in another face by itself takes the first.
    virtual std::string FaceWithCharacters(const std::vector<std::string>& faces, std::string_view characters)
    {
        (void)characters;
        return faces.empty() ? std::string() : faces.front();
    }
    virtual TShowRequest StartupShowRequest() = 0;
    // The decimal mark of the user's settings where the backend has it from its platform (the
    // page: the browser's language, read by a worker while the program starts); 0 where the core
    // reads the settings itself (calc::RefreshDecimalMark).
    virtual char DecimalMark() { return 0; }
};

// Starts the toolkit (the Qt backend gives Qt only the program's name as its arguments).
std::unique_ptr<Backend> CreateBackend();

} // namespace toolkit::backend
