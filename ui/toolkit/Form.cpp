/*
 * Runs a top-level window: settings made before the native window exists are stored, and
 * InitializePeer hands them over when CreateHandle makes it. Showing the form creates it on
 * demand; later setters both store and push. Events from the window come back through noexcept
 * methods, which run the handlers inside Guarded so that their exceptions stop there. Shortcuts
 * and window menu items are lists kept here, and the peer gets only their keys and captions.
 */
#include "ui/toolkit/Form.h"

#include <stdexcept>

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Dispatch.h"
#include "ui/toolkit/Label.h"

namespace toolkit {

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    // Other controls start out visible; a form waits until it is shown.
    TControl::SetVisible(false);
}

TForm::~TForm() = default;

void TForm::SetClientWidth(int width)
{
    clientSize_.Width = width;
    if (FormPeer() != nullptr)
        FormPeer()->SetClientSize(clientSize_);
}

void TForm::SetClientHeight(int height)
{
    clientSize_.Height = height;
    if (FormPeer() != nullptr)
        FormPeer()->SetClientSize(clientSize_);
}

void TForm::SetPosition(int left, int top)
{
    ChangeBounds({left, top, Width(), Height()});
}

std::unique_ptr<backend::ControlPeer> TForm::CreatePeer(backend::WinControlPeer&)
{
    // CreateHandle asks the backend for a form directly, so this override is there to satisfy the
    // pure virtual.
    throw std::logic_error("a form has no parent window");
}

void TForm::CreateHandle()
{
    // Lets HandleNeeded be repeated without effect, as each ShowAs calls it.
    if (HandleAllocated())
        return;
    AdoptPeer(CurrentBackend()->CreateForm(*this));
    InitializePeer();
    TWinControl::CreateHandle(); // the controls, now that the window exists
    // Labels may name controls created after them: tie them now that all exist.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(Components(i)); label && label->FocusControl())
            label->SetFocusControl(label->FocusControl());
    // Comes last, because controls without a native widget are left out of the sequence.
    UpdateTabSequence();
}

// The base version is not called, so a value added there must be pushed here too if forms are to
// have it.
void TForm::InitializePeer()
{
    backend::FormPeer* peer = FormPeer();
    peer->SetFont(Font());
    peer->SetText(StoredText());
    peer->SetClientSize(clientSize_);
    peer->SetPosition({Left(), Top()});
    peer->SetEnabled(Enabled());
    peer->SetAccessibleName(AccessibleName());
    peer->SetAccessibleDescription(AccessibleDescription());
    peer->SetTabStop(TabStop());
    peer->SetShortCuts(ShortCutKeys());
    peer->SetWindowMenuItems(WindowMenuCaptions());
    peer->SetAcceptsDroppedFiles(static_cast<bool>(filesDropped_));
    // Stays hidden until shown.
}

void TForm::UpdateTabSequence()
{
    if (FormPeer() == nullptr)
        return;
    std::vector<backend::WinControlPeer*> peers;
    for (TWinControl* control : TabSequence(*this))
        if (control->WinPeer() != nullptr)
            peers.push_back(control->WinPeer());
    FormPeer()->SetTabSequence(peers);
}

void TForm::HandleNeeded()
{
    CreateHandle();
}

void TForm::ShowAs(TShowRequest request)
{
    HandleNeeded();
    // Only the request shows the window: showing it normally first would flash and activate it
    // before a request to start minimised is applied.
    StoreVisible(true);
    FormPeer()->Show(request);
    // Visibility had to be stored before this: CanFocus looks at the parents too, and would refuse
    // every control in a form still marked hidden.
    const std::vector<TWinControl*> sequence = TabSequence(*this);
    if (!sequence.empty() && sequence.front()->CanFocus() && request != TShowRequest::MinimizedNoActivate)
        sequence.front()->SetFocus();
}

void TForm::Hide()
{
    // StoreVisible, not SetVisible, which would call Hide again without end.
    StoreVisible(false);
    if (FormPeer() != nullptr)
        FormPeer()->Hide();
}

void TForm::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Close()
{
    // A refusal from OnCloseQuery leaves the main form as it is; hiding is for other forms, or for
    // when there is no Application.
    if (Application != nullptr && Application->MainForm() == this) {
        if (!OnCloseQuery || OnCloseQuery())
            Application->Terminate();
    }
    else
        Hide();
}

void TForm::AddShortCut(const TShortCut& key, TNotifyEvent action)
{
    shortCuts_.emplace_back(key, std::move(action));
    if (FormPeer() != nullptr)
        FormPeer()->SetShortCuts(ShortCutKeys());
}

bool TForm::PressShortCut(const TShortCut& key)
{
    // The first entry wins: when a key was added twice, the second action never runs.
    for (const auto& [shortCut, action] : shortCuts_)
        if (shortCut == key) {
            action(this);
            return true;
        }
    return false;
}

std::vector<TShortCut> TForm::ShortCutKeys() const
{
    std::vector<TShortCut> keys;
    for (const auto& shortCut : shortCuts_)
        keys.push_back(shortCut.first);
    return keys;
}

void TForm::ShortCutPressed(const TShortCut& key) noexcept
{
    Guarded(this, [&] { PressShortCut(key); });
}

void TForm::AddWindowMenuItem(std::string caption, TNotifyEvent action)
{
    windowMenu_.emplace_back(std::move(caption), std::move(action));
    if (FormPeer() != nullptr)
        FormPeer()->SetWindowMenuItems(WindowMenuCaptions());
}

std::vector<std::string> TForm::WindowMenuCaptions() const
{
    std::vector<std::string> captions;
    for (const auto& item : windowMenu_)
        captions.push_back(item.first);
    return captions;
}

void TForm::WindowMenuItemChosen(int index) noexcept
{
    Guarded(this, [&] {
        // The index counts in the order of WindowMenuCaptions; with two items, 0 and 1 run an
        // action, while -1 or 2 do nothing.
        if (index >= 0 && index < static_cast<int>(windowMenu_.size()))
            windowMenu_[static_cast<std::size_t>(index)].second(this);
    });
}

void TForm::AcceptDroppedFiles(std::function<void(const std::vector<std::string>& paths)> dropped)
{
    filesDropped_ = std::move(dropped);
    // An empty function turns dropping off again.
    if (FormPeer() != nullptr)
        FormPeer()->SetAcceptsDroppedFiles(static_cast<bool>(filesDropped_));
}

void TForm::FilesDropped(const std::vector<std::string>& paths) noexcept
{
    Guarded(this, [&] {
        if (filesDropped_ && !paths.empty())
            filesDropped_(paths);
    });
}

void TForm::CloseRequested() noexcept
{
    Guarded(this, [this] { Close(); });
}

void TForm::DensityChanged(int pixelsPerInch) noexcept
{
    Guarded(this, [&] {
        if (OnDensityChange)
            OnDensityChange(pixelsPerInch);
    });
}

} // namespace toolkit
