#include "ui/toolkit/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebFailures.h"
#include "ui/toolkit/web/WebImports.h"
#include "ui/toolkit/web/WebText.h"

extern "C" {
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
    Batch().Call("closeAllBoxes");
    Batch().Flush();
}

int WebBackend::HandleEvent(TEventKind kind, int)
{
    if (kind == TEventKind::SettingsChanged && settingsChanged_)
        RunGuarded(settingsChanged_);
    return 0;
}

TBoxEvent WebBackend::RunModal(const TBoxElements& box, const std::function<void()>& copy, const TJson& keys)
{
    // The window as it stands behind the box, then the box.
    Batch().Call("openBox", TElementRef{box.Dialog}, TElementRef{box.Button}, keys);
    TBoxEvent event = TBoxEvent::Closed;
    while (!quitting_) {
        Batch().Flush();
        event = static_cast<TBoxEvent>(kubaturnik_wait_box());
        if (event != TBoxEvent::Copy || !copy)
            break;
        copy();
    }
    Batch().Call("closeBox", TElementRef{box.Dialog});
    for (int element : box.Elements)
        Batch().RemoveElement(element);
    Batch().Flush();
    return quitting_ ? TBoxEvent::Closed : event;
}

void WebBackend::ShowErrorBox(const std::string& caption, const std::string& text)
{
    RunModal(BuildBox(caption, text, TBoxKind::Error), {}, BoxKeyTable(false));
}

void WebBackend::ShowInformationBox(const backend::InformationBoxRequest& request)
{
    RunModal(BuildBox(request.Caption, request.Text, TBoxKind::Information), request.CopyRequested,
             BoxKeyTable(static_cast<bool>(request.CopyRequested)));
}

backend::TAnswer WebBackend::AskYesNoCancel(const std::string& caption, const std::string& text)
{
    switch (RunModal(BuildBox(caption, text, TBoxKind::Question), {}, QuestionBoxKeyTable())) {
    case TBoxEvent::Yes: return backend::TAnswer::Yes;
    case TBoxEvent::No: return backend::TAnswer::No;
    default: return backend::TAnswer::Cancel;
    }
}

void WebBackend::SetClipboardText(const std::string& text)
{
    if (kubaturnik_set_clipboard_text(text.data(), text.size()) == 0)
        ThrowClipboardFailure();
}

void WebBackend::SetClipboardTextAndHtml(const std::string& text, const std::string& html)
{
    if (kubaturnik_set_clipboard_text_and_html(text.data(), text.size(), html.data(), html.size()) == 0)
        ThrowClipboardFailure();
}

void WebBackend::Beep()
{
    Batch().Call("beep");
    Batch().Flush();
}

std::string WebBackend::ExecutablePath()
{
    return TakeText(kubaturnik_module_path());
}

std::string WebBackend::LowerCase(std::string_view text)
{
    return TakeText(kubaturnik_lower_case(text.data(), text.size()));
}

TScreenMetrics WebBackend::ScreenMetrics()
{
    // CSS pixels are 96 to the inch whatever the screen; the browser scales them.
    int size[2] = {0, 0};
    kubaturnik_screen_size(size);
    return {{0, 0, size[0], size[1]}, 96};
}

char WebBackend::DecimalMark()
{
    return static_cast<char>(kubaturnik_decimal_mark());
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
        const double width = kubaturnik_measure_text(key.data(), fontLength, text.data(), text.size());
        known = widths_.emplace(std::move(key), static_cast<int>(std::ceil(width))).first;
    }
    return {known->second, CssLineHeight(font)};
}

} // namespace toolkit::web
