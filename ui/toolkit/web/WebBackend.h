#pragma once
// The web backend: the program as a page. The peers are elements built through the page's batch
// (WebBatch.h); the browser's events come back through the one entry point kubaturnik_event; the
// boxes are modal page dialogs whose callers wait, suspended by Asyncify, until they are closed.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/toolkit/Backend.h"
#include "ui/toolkit/web/WebBoxes.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"
#include "ui/toolkit/web/WebPopupMenu.h"

namespace toolkit::web {

class WebBackend final : public backend::Backend, private TEventTarget {
public:
    WebBackend();
    ~WebBackend() override;

    std::unique_ptr<backend::FormPeer> CreateForm(backend::FormEvents& events) override;
    std::unique_ptr<backend::GroupBoxPeer> CreateGroupBox(backend::WinControlPeer& parent, const TRect& bounds) override;
    std::unique_ptr<backend::LabelPeer> CreateLabel(backend::WinControlPeer& parent, const TRect& bounds) override;
    std::unique_ptr<backend::ButtonPeer> CreateButton(backend::WinControlPeer& parent, const TRect& bounds,
                                                      backend::ButtonEvents& events) override;
    std::unique_ptr<backend::EditPeer> CreateEdit(backend::WinControlPeer& parent, const TRect& bounds,
                                                  backend::EditEvents& events) override;
    std::unique_ptr<backend::ComboBoxPeer> CreateComboBox(backend::WinControlPeer& parent, const TRect& bounds,
                                                          backend::ComboBoxEvents& events) override;
    std::unique_ptr<backend::GridPeer> CreateGrid(backend::WinControlPeer& parent, const TRect& bounds,
                                                  backend::GridEvents& events) override;

    void CreateApplicationWindow(const std::string& title, const TIconImage* icon) override;

    void RunEventLoop() override;
    void QuitEventLoop() override;
    void ProcessMessages() override {}
    // A page has no session of its own to end.
    void SetEndOfSessionHandler(std::function<void()>) override {}
    void SetSettingsChangeHandler(std::function<void()> handler) override { settingsChanged_ = std::move(handler); }

    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void ShowInformationBox(const backend::InformationBoxRequest& request) override;
    void ShowPopupMenu(backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                       std::function<void(int chosen)> chosen) override
    {
        popupMenu_.Open(at, where, items, std::move(chosen));
    }
    backend::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    // The browser's print of the pages (WebPrinting.cpp), laid out with the page's text widths.
    bool Print(const TPrintRequest& request) override;

    void SetClipboardText(const std::string& text) override;
    void SetClipboardTextAndHtml(const std::string& text, const std::string& html) override;
    void Beep() override;
    std::string ExecutablePath() override;
    char PathSeparator() const override { return '/'; }
    std::string LowerCase(std::string_view text) override;
    TScreenMetrics ScreenMetrics() override;
    TFont MessageBoxFont() override { return {}; }
    TSize MeasureText(const TFont& font, std::string_view text) override;
    char DecimalMark() override;
    TShowRequest StartupShowRequest() override { return TShowRequest::Normal; }

private:
    int HandleEvent(TEventKind kind, int argument) override;
    // Shows the box modally and waits until it is closed; `copy` (may be empty) answers Ctrl+C.
    // `keys`: what the box does with the keys it takes (BoxKeyTable). The event that closed it
    // (Closed, or the question box's Yes or No).
    TBoxEvent RunModal(const TBoxElements& box, const std::function<void()>& copy, const TJson& keys);

    TEventLink link_;
    TWebPopupMenu popupMenu_;
    std::function<void()> settingsChanged_;
    // Text widths by font and text, as the page measured them; a tree, as a hash table's code would
    // add 1 KB to the page's module for a few hundred texts.
    std::map<std::string, int> widths_;
    bool quitting_ = false;
};

} // namespace toolkit::web
