// The window: the form peer. On a page the main window's caption is the document's title, and its
// client area is a block of the page; the browser gives it no place of its own on the screen. Any
// other window is a block with its caption and a close button above it. A window's own commands
// (its window menu on Windows) stand beside it as links; its shortcuts are taken from the keys
// anywhere in it.

#include <string>
#include <vector>

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// key * 4 + 1 for Ctrl + 2 for Shift, as the page reports a shortcut.
int PackedShortCut(const TShortCut& key) { return key.Key * 4 + (key.Ctrl ? 1 : 0) + (key.Shift ? 2 : 0); }

class FormPeer final : public TWebWinPeer<backend::FormPeer>, private TEventTarget {
public:
    explicit FormPeer(backend::FormEvents& events)
        : TWebWinPeer(nullptr, Batch().NewElement("div", "kbt-form")), events_(events), link_(*this),
          main_(++formsCreated == 1)
    {
        Batch().Set(Outer(), "hidden", true);
        Batch().Call("placeWindow", TElementRef{Outer()}, main_);
        Batch().Call("listenToWindow", TElementRef{Outer()}, link_.Handle());
    }

    // The main window names the page; another window names its block (unless it has a name of
    // its own for screen readers).
    void SetText(const std::string& text) override
    {
        caption_ = text;
        if (main_) {
            Batch().Call("setTitle", text);
        } else {
            Batch().Call("setWindowCaption", TElementRef{Outer()}, text);
            SetAccessibleName(accessibleName_);
        }
    }
    void SetAccessibleName(const std::string& name) override
    {
        accessibleName_ = name;
        TWebWinPeer::SetAccessibleName(name.empty() && !main_ ? caption_ : name);
    }
    void SetTabStop(bool) override {} // the window itself never takes the focus
    void SetFocus() override {}
    // The page places the window; a designed place on the screen means nothing in it.
    void SetPosition(const TPoint&) override {}
    void SetClientSize(const TSize& size) override { SetCssBounds(Outer(), {0, 0, size.Width, size.Height}); }
    // Nothing of a page can be resized or maximised by its user; both styles look alike.
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override
    {
        std::vector<TElementRef> elements;
        for (backend::WinControlPeer* peer : sequence)
            elements.push_back({ElementOf(*peer).Focusable()});
        Batch().Call("setTabSequence", TElementRef{Outer()}, elements);
    }
    // Maximised and minimised mean nothing to a page: every request shows the window (once the
    // page knows the decimal mark).
    void Show(TShowRequest) override { Batch().Call("showWindow", TElementRef{Outer()}); }
    void Hide() override { Batch().Call("hideWindow", TElementRef{Outer()}); }
    void SetShortCuts(const std::vector<TShortCut>& keys) override
    {
        std::string packed;
        for (const TShortCut& key : keys)
            packed += (packed.empty() ? "" : ",") + std::to_string(PackedShortCut(key));
        Batch().Call("setShortCuts", TElementRef{Outer()}, packed);
    }
    // The page reads a dropped file itself (WebFiles.h: TakeDroppedFile by the name it reports).
    void SetAcceptsDroppedFiles(bool accepts) override
    {
        if (accepts)
            Batch().Call("acceptDrops", TElementRef{Outer()});
    }
    void SetWindowMenuItems(const std::vector<std::string>& captions) override
    {
        std::string lines;
        for (const std::string& caption : captions)
            lines += (lines.empty() ? "" : "\n") + caption;
        Batch().Call("setWindowCommands", TElementRef{Outer()}, lines);
    }

private:
    int HandleEvent(TEventKind kind, int argument) override
    {
        if (kind == TEventKind::ShortCut)
            events_.ShortCutPressed({argument / 4, (argument & 1) != 0, (argument & 2) != 0});
        else if (kind == TEventKind::WindowMenu)
            events_.WindowMenuItemChosen(argument);
        else if (kind == TEventKind::CloseWindow)
            events_.CloseRequested();
        else if (kind == TEventKind::FilesDropped)
            events_.FilesDropped({TakeText(kubaturnik_dropped_name())});
        return 0;
    }

    static inline int formsCreated = 0;
    backend::FormEvents& events_;
    TEventLink link_;
    bool main_;
    std::string caption_;
    std::string accessibleName_;
};

} // namespace

std::unique_ptr<backend::FormPeer> CreateFormPeer(backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(events);
}

} // namespace toolkit::web
