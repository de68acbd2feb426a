#pragma once
// A backend with no window system, for tests: every peer keeps its state in memory, and the user's
// clicks, typed characters and keys come in through the same peer events that the real backends
// report, with the native editing a field or a list's edit part does by itself. Boxes are noted and
// handed to BoxOpened, which must close them: a real box would wait for its user for ever, so one
// left open ends the test program with a message.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/driver/WindowDriver.h"
#include "ui/toolkit/Backend.h"

namespace fake {

class FakeBackend;

class FakePeer {
public:
    explicit FakePeer(FakeBackend& backend) : backend_(backend) {}
    virtual ~FakePeer() = default;
    FakeBackend& Backend() const { return backend_; }
    std::string Text;
    toolkit::TRect Bounds;
    toolkit::TFont Font;
    bool Visible = false;
    bool Enabled = true;
    FakePeer* Parent = nullptr;  // the box or form it stands in
    // Where the control reports its context menu (a box sets it).
    toolkit::backend::ContextMenuEvents* ContextMenu = nullptr;
    // A right click, or the menu keys on a button: the context menu of the nearest box that has one.
    void AskForContextMenu();

private:
    FakeBackend& backend_;
};

// What the user does to a control that holds the focus; each kind answers in its own way.
class FakeWinPeer : public FakePeer {
public:
    using FakePeer::FakePeer;
    ~FakeWinPeer() override;
    bool TabStop = false;
    // The keyboard focus arrives with Tab or Shift+Tab (a field then highlights its whole text).
    virtual void EnteredByKeyboard() {}
    virtual void Clicked() {}
    virtual void Typed(char32_t) {}
    virtual void Pressed(windowtest::TKey, windowtest::TModifiers) {}
    // The highlight replaced by text that comes other than by typing: a paste, a cut ("").
    virtual void Replaced(std::string_view) {}
};

// A single-line text with its highlight, edited as a native field edits it.
struct FakeText {
    toolkit::TEditState State;
    void Insert(char32_t character);
    void DeleteBackward();
    void DeleteForward();
    void Move(windowtest::TKey key);
    void SelectAll();
    void CaretToEnd();
    void Replace(std::string_view text);
    std::string Highlighted() const;
};

class FakeEdit : public FakeWinPeer {
public:
    FakeEdit(FakeBackend& backend, toolkit::backend::EditEvents& events) : FakeWinPeer(backend), events_(events) {}
    FakeText Field;
    void EnteredByKeyboard() override { Field.SelectAll(); }
    void Clicked() override { Field.CaretToEnd(); }
    void Typed(char32_t character) override;
    void Pressed(windowtest::TKey key, windowtest::TModifiers modifiers) override;
    void Replaced(std::string_view text) override { Field.Replace(text); }

private:
    // The character as the field's handler answers it: typed, replaced or discarded.
    void Deliver(char32_t character);
    toolkit::backend::EditEvents& events_;
};

class FakeComboBox : public FakeWinPeer {
public:
    FakeComboBox(FakeBackend& backend, toolkit::backend::ComboBoxEvents& events)
        : FakeWinPeer(backend), events_(events)
    {
    }
    std::vector<std::string> Items;
    int Index = -1;  // the native selection
    FakeText EditPart;
    void EnteredByKeyboard() override { EditPart.SelectAll(); }
    void Clicked() override { EditPart.CaretToEnd(); }
    void Typed(char32_t character) override;
    void Pressed(windowtest::TKey key, windowtest::TModifiers modifiers) override;
    void Replaced(std::string_view text) override
    {
        EditPart.Replace(text);
        Edited();
    }
    // A pick with the mouse in the opened drop-down part.
    void Pick(int index);
    void Apply(int index, const toolkit::TEditState& shown);

private:
    void Answer(const toolkit::TComboAnswer& answer);
    // An edit the completion left to the edit part: the front says which entry is selected now.
    void Edited();
    toolkit::backend::ComboBoxEvents& events_;
};

class FakeButton : public FakeWinPeer {
public:
    FakeButton(FakeBackend& backend, toolkit::backend::ButtonEvents& events) : FakeWinPeer(backend), events_(events) {}
    void Clicked() override { events_.Clicked(); }
    void Typed(char32_t character) override;
    void Pressed(windowtest::TKey key, windowtest::TModifiers modifiers) override;

private:
    toolkit::backend::ButtonEvents& events_;
};

// A grid in report style: it keeps no texts and asks its front for the cells it would draw.
class FakeGrid : public FakeWinPeer {
public:
    FakeGrid(FakeBackend& backend, toolkit::backend::GridEvents& events) : FakeWinPeer(backend), events_(events) {}
    // The header and each row are this high, as at 96 dpi.
    static constexpr int RowHeight = 17;
    std::vector<toolkit::TGridColumn> Columns;
    int RowCount = 0;
    int Selected = -1;  // the native selection
    // The rows it shows whole under its header.
    int PageRows() const { return (Bounds.Height - RowHeight) / RowHeight; }
    std::string CellText(int row, int column) const { return events_.CellTextAsked(row, column); }
    std::string RowDescription(int row) const { return events_.RowDescriptionAsked(row); }
    void ClickRow(int row);
    void Pressed(windowtest::TKey key, windowtest::TModifiers modifiers) override;

private:
    void SelectByUser(int row);
    toolkit::backend::GridEvents& events_;
};

class FakeLabel : public FakePeer {
public:
    using FakePeer::FakePeer;
    toolkit::backend::WinControlPeer* FocusControl = nullptr;
    std::string Shown;  // what it draws: the caption, or its beginning with "…"
};

class FakeForm : public FakeWinPeer {
public:
    FakeForm(FakeBackend& backend, toolkit::backend::FormEvents& events) : FakeWinPeer(backend), events_(events) {}
    toolkit::TPoint Position;
    toolkit::TSize ClientSize;
    std::vector<FakeWinPeer*> TabSequence;
    std::vector<toolkit::TShortCut> ShortCuts;
    void RequestClose() { events_.CloseRequested(); }
    bool AcceptsDroppedFiles = false;
    // The files dropped from the file manager; a form that takes none refuses them.
    void DropFiles(const std::vector<std::string>& paths)
    {
        if (AcceptsDroppedFiles)
            events_.FilesDropped(paths);
    }
    // The key goes to the form when it is one of its shortcuts.
    bool PressShortCut(const toolkit::TShortCut& key);

private:
    toolkit::backend::FormEvents& events_;
};

// A popup menu while it is open.
struct FakeMenu {
    std::vector<std::string> Items;
    std::function<void(int)> Chosen;
};

// A box while it is open; the user answers it with keys or its OK button.
class FakeBox {
public:
    FakeBox(windowtest::TBoxKind kind, std::string caption, std::string text, std::function<void()> copyRequested);
    windowtest::TBoxKind Kind;
    std::string Caption;
    std::string Text;
    bool Open() const { return open_; }
    void Press(windowtest::TKey key, windowtest::TModifiers modifiers);
    void ClickOk() { open_ = false; }
    void Close() { open_ = false; }

private:
    std::function<void()> copyRequested_;
    bool open_ = true;
};

class FakeBackend final : public toolkit::backend::Backend {
public:
    FakeBackend();
    ~FakeBackend() override;

    // ---- The user's side
    FakeWinPeer* Focus() const { return focus_; }
    void SetFocus(FakeWinPeer* peer) { focus_ = peer; }
    void Click(FakeWinPeer& peer);
    void Type(std::string_view characters);
    // To the focused control; Tab and Alt+F4 are the window's.
    void Press(windowtest::TKey key, windowtest::TModifiers modifiers);
    // Gets every box that opens, in its nested loop; must leave it closed.
    std::function<void(FakeBox&)> BoxOpened;
    std::string Clipboard;
    std::string ClipboardHtml;  // "" when the text alone was put there
    // The print dialog's answer: Print lays the pages out (1.8 mm a character, about a 9 pt
    // one's width) and keeps them, or is cancelled (nothing laid out), or fails with this message.
    enum class TPrintAnswer { Print, Cancel, Fail };
    TPrintAnswer PrintAnswer = TPrintAnswer::Print;
    std::string PrintFailure = "Принтер не отвечает";
    std::string PrintedDocument;
    std::vector<toolkit::TPrintPage> PrintedPages;
    int Beeps = 0;
    // The user's session ends (the system's logout).
    void EndSession()
    {
        if (endOfSession_)
            endOfSession_();
    }
    // Answer the question box and the file dialogs; with none set, every question is cancelled
    // and every dialog chooses nothing.
    std::function<toolkit::backend::TAnswer(const std::string& caption, const std::string& text)> QuestionAsked;
    std::function<std::optional<std::string>(const toolkit::backend::FileDialogRequest& request)> FileDialogOpened;

    // ---- The backend
    std::unique_ptr<toolkit::backend::FormPeer> CreateForm(toolkit::backend::FormEvents& events) override;
    std::unique_ptr<toolkit::backend::GroupBoxPeer> CreateGroupBox(toolkit::backend::WinControlPeer& parent,
                                                                   const toolkit::TRect& bounds) override;
    std::unique_ptr<toolkit::backend::LabelPeer> CreateLabel(toolkit::backend::WinControlPeer& parent,
                                                             const toolkit::TRect& bounds) override;
    std::unique_ptr<toolkit::backend::ButtonPeer> CreateButton(toolkit::backend::WinControlPeer& parent,
                                                               const toolkit::TRect& bounds,
                                                               toolkit::backend::ButtonEvents& events) override;
    std::unique_ptr<toolkit::backend::EditPeer> CreateEdit(toolkit::backend::WinControlPeer& parent,
                                                           const toolkit::TRect& bounds,
                                                           toolkit::backend::EditEvents& events) override;
    std::unique_ptr<toolkit::backend::ComboBoxPeer> CreateComboBox(toolkit::backend::WinControlPeer& parent,
                                                                   const toolkit::TRect& bounds,
                                                                   toolkit::backend::ComboBoxEvents& events) override;
    std::unique_ptr<toolkit::backend::GridPeer> CreateGrid(toolkit::backend::WinControlPeer& parent,
                                                           const toolkit::TRect& bounds,
                                                           toolkit::backend::GridEvents& events) override;
    void CreateApplicationWindow(const std::string& title, const toolkit::TIconImage* icon) override;
    // There is nothing to wait for: the test is the only source of events.
    void RunEventLoop() override {}
    void QuitEventLoop() override;
    void ProcessMessages() override {}
    void SetEndOfSessionHandler(std::function<void()> handler) override { endOfSession_ = std::move(handler); }
    void SetSettingsChangeHandler(std::function<void()> handler) override { settingsChanged_ = std::move(handler); }
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void ShowInformationBox(const toolkit::backend::InformationBoxRequest& request) override;
    void ShowPopupMenu(toolkit::backend::ControlPeer& at, const toolkit::TPoint& where,
                       const std::vector<std::string>& items, std::function<void(int)> chosen) override;
    std::optional<FakeMenu> OpenMenu;
    toolkit::backend::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::string> ChooseFileToSave(const toolkit::backend::FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToOpen(const toolkit::backend::FileDialogRequest& request) override;
    void SetClipboardText(const std::string& text) override
    {
        Clipboard = text;
        ClipboardHtml.clear();
    }
    void SetClipboardTextAndHtml(const std::string& text, const std::string& html) override
    {
        Clipboard = text;
        ClipboardHtml = html;
    }
    bool Print(const toolkit::TPrintRequest& request) override;
    void Beep() override { ++Beeps; }
    std::string ExecutablePath() override { return "/opt/sawmill/Kubaturnik.bin"; }
    char PathSeparator() const override { return '/'; }
    std::string LowerCase(std::string_view text) override;
    toolkit::TScreenMetrics ScreenMetrics() override { return {{0, 0, 1280, 1024}, 96}; }
    toolkit::TFont MessageBoxFont() override { return {}; }
    // Six pixels a character, and the design font's text height of 13 at the height -11.
    toolkit::TSize MeasureText(const toolkit::TFont& font, std::string_view text) override;
    toolkit::TShowRequest StartupShowRequest() override { return toolkit::TShowRequest::Normal; }

    std::string ApplicationTitle;
    FakeForm* ActiveForm = nullptr;
    std::vector<FakeForm*> ShownForms;  // the visible forms, the latest shown last

private:
    friend class FakeWinPeer;
    void RunBox(FakeBox& box);
    void MoveFocus(bool backwards);

    FakeWinPeer* focus_ = nullptr;
    std::vector<FakeBox*> openBoxes_;
    std::function<void()> endOfSession_;
    std::function<void()> settingsChanged_;
};

// The fake behind the running application, or null when another backend runs.
FakeBackend* RunningFake();

} // namespace fake
