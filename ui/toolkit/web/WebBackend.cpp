#include "ui/toolkit/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>

#include "ui/toolkit/web/WebBoxes.h"
#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebFailures.h"
#include "ui/toolkit/web/WebText.h"

extern "C" {
// WebLibrary.js: suspends the module until the topmost box reports an event (TBoxEvent).
int kubaturnik_wait_box();

// The page's one way into the module (page/Batch.js): an event of `kind` for the peer at `target`.
EMSCRIPTEN_KEEPALIVE int kubaturnik_event(int kind, std::uintptr_t target, int argument)
{
    const int answer = reinterpret_cast<toolkit::web::TEventTarget*>(target)->HandleEvent(
        static_cast<toolkit::web::TEventKind>(kind), argument);
    toolkit::web::Batch().Flush(); // the page shows the event's changes before it acts on the answer
    return answer;
}
}

namespace toolkit::backend {

std::unique_ptr<Backend> CreateBackend()
{
    return std::make_unique<web::WebBackend>();
}

} // namespace toolkit::backend

namespace toolkit::web {

WebBackend::WebBackend() : link_(*this)
{
    Batch().Call("listenToSettings", link_.Handle());
}

WebBackend::~WebBackend() = default;

std::unique_ptr<backend::FormPeer> WebBackend::CreateForm(backend::FormEvents& events)
{
    return CreateFormPeer(events);
}

std::unique_ptr<backend::GroupBoxPeer> WebBackend::CreateGroupBox(backend::WinControlPeer& parent, const TRect& bounds)
{
    return backend::Placed(CreateGroupBoxPeer(parent), bounds);
}

std::unique_ptr<backend::LabelPeer> WebBackend::CreateLabel(backend::WinControlPeer& parent, const TRect& bounds)
{
    return backend::Placed(CreateLabelPeer(parent), bounds);
}

std::unique_ptr<backend::ButtonPeer> WebBackend::CreateButton(backend::WinControlPeer& parent, const TRect& bounds,
                                                              backend::ButtonEvents& events)
{
    return backend::Placed(CreateButtonPeer(parent, events), bounds);
}

std::unique_ptr<backend::EditPeer> WebBackend::CreateEdit(backend::WinControlPeer& parent, const TRect& bounds,
                                                          backend::EditEvents& events)
{
    return backend::Placed(CreateEditPeer(parent, events), bounds);
}

std::unique_ptr<backend::ComboBoxPeer> WebBackend::CreateComboBox(backend::WinControlPeer& parent, const TRect& bounds,
                                                                  backend::ComboBoxEvents& events)
{
    return backend::Placed(CreateComboBoxPeer(parent, events), bounds);
}

// The page's tab carries the window's caption and the page's icon: the application window has no
// counterpart of its own. The title shows in the boxes' captions.
void WebBackend::CreateApplicationWindow(const std::string&, const TIconImage*) {}

void WebBackend::RunEventLoop()
{
    // The browser runs the loop: the program leaves its start-up with everything it built alive,
    // and every later event comes through kubaturnik_event.
    Batch().Flush(); // the window as built
    if (!quitting_)
        emscripten_exit_with_live_runtime();
}

void WebBackend::QuitEventLoop()
{
    quitting_ = true;
    Batch().Flush();
    Page().call<void>("closeAllBoxes");
}

int WebBackend::HandleEvent(TEventKind kind, int)
{
    if (kind == TEventKind::SettingsChanged && settingsChanged_)
        RunGuarded(settingsChanged_);
    return 0;
}

TBoxEvent WebBackend::RunModal(const val& dialog, const val& button, const std::function<void()>& copy,
                               const val& keys)
{
    Batch().Flush(); // the window as it stands behind the box
    Page().call<void>("openBox", dialog, button, keys);
    TBoxEvent event = TBoxEvent::Closed;
    while (!quitting_) {
        Batch().Flush();
        event = static_cast<TBoxEvent>(kubaturnik_wait_box());
        if (event != TBoxEvent::Copy || !copy)
            break;
        copy();
    }
    Batch().Flush();
    Page().call<void>("closeBox", dialog);
    return quitting_ ? TBoxEvent::Closed : event;
}

void WebBackend::ShowErrorBox(const std::string& caption, const std::string& text)
{
    TBoxElements box = BuildBox(caption, text, TBoxKind::Error);
    RunModal(box.Dialog, box.Button, {}, BoxKeyTable(false));
}

void WebBackend::ShowInformationBox(const backend::InformationBoxRequest& request)
{
    TBoxElements box = BuildBox(request.Caption, request.Text, TBoxKind::Information);
    RunModal(box.Dialog, box.Button, request.CopyRequested, BoxKeyTable(static_cast<bool>(request.CopyRequested)));
}

// Esc is «Отмена»; Enter and Space press the focused button, as buttons do.
backend::TAnswer WebBackend::AskYesNoCancel(const std::string& caption, const std::string& text)
{
    TBoxElements box = BuildBox(caption, text, TBoxKind::Question);
    val keys = val::object();
    keys.set(static_cast<int>(TKeyCode::Escape), static_cast<int>(TBoxEvent::Closed));
    switch (RunModal(box.Dialog, box.Button, {}, keys)) {
    case TBoxEvent::Yes: return backend::TAnswer::Yes;
    case TBoxEvent::No: return backend::TAnswer::No;
    default: return backend::TAnswer::Cancel;
    }
}

void WebBackend::SetClipboardText(const std::string& text)
{
    if (!Page().call<bool>("setClipboardText", text))
        ThrowClipboardFailure();
}

void WebBackend::SetClipboardTextAndHtml(const std::string& text, const std::string& html)
{
    if (!Page().call<bool>("setClipboardTextAndHtml", text, html))
        ThrowClipboardFailure();
}

void WebBackend::Beep()
{
    Page().call<void>("beep");
}

std::string WebBackend::ExecutablePath()
{
    return Page().call<std::string>("modulePath");
}

std::string WebBackend::LowerCase(std::string_view text)
{
    return Page().call<std::string>("lowerCase", std::string(text));
}

TScreenMetrics WebBackend::ScreenMetrics()
{
    // CSS pixels are 96 to the inch whatever the screen; the browser scales them.
    val screen = val::global("screen");
    return {{0, 0, screen["width"].as<int>(), screen["height"].as<int>()}, 96};
}

char WebBackend::DecimalMark()
{
    return static_cast<char>(Page().call<int>("decimalMark"));
}

TSize WebBackend::MeasureText(const TFont& font, std::string_view text)
{
    // The layer measures a caption to fit it and again to size its label: the page is asked once.
    std::string key = CssFont(font);
    const std::size_t fontLength = key.size();
    key += '\n';
    key += text;
    auto known = widths_.find(key);
    if (known == widths_.end()) {
        const double width = Page().call<double>("measureText", key.substr(0, fontLength), std::string(text));
        known = widths_.emplace(std::move(key), static_cast<int>(std::ceil(width))).first;
    }
    return {known->second, CssLineHeight(font)};
}

} // namespace toolkit::web
