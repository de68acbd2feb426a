// Controls that take no input: the group box, a window of our own class that holds its controls and
// draws its etched line with the caption on it, and the label, a system STATIC control.

#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Forms.h"
#include "ui/toolkit/win32/Win32Peer.h"
#include "ui/toolkit/win32/Win32Tooltip.h"

namespace toolkit::win32 {

namespace {

class GroupBoxWindow final : public Win32WinPeer<backend::GroupBoxPeer> {
public:
    GroupBoxWindow(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds)
        : Win32WinPeer(backend)
    {
        // A control parent: the dialog manager's Tab walks into it.
        CreateChild(OwnWindowClass(L"KubaturnikGroupBox", CS_HREDRAW | CS_VREDRAW), WS_CLIPCHILDREN,
                    WS_EX_CONTROLPARENT, parent, bounds);
    }

    void SetText(const std::string& text) override
    {
        Win32WinPeer::SetText(text);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    void SetFont(const TFont& font) override
    {
        font_ = Owner().FontCache().Get(font);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    void SetFocus() override {} // a group box takes no focus
    void SetContextMenuEvents(backend::ContextMenuEvents* events) override { contextMenu_ = events; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_CONTEXTMENU:
            if (contextMenu_ == nullptr)
                break;
            contextMenu_->ContextMenuRequested(ContextMenuPlace(reinterpret_cast<HWND>(wParam), lParam));
            return 0;
        case WM_COMMAND:
            if (ReflectCommand(wParam, lParam))
                return 0;
            break;
        case WM_NOTIFY:
            if (LRESULT result = 0; ReflectNotify(lParam, result))
                return result;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            // The form's answer, so that colours are the same inside a group box and outside it.
            return SendMessageW(GetParent(Handle()), message, wParam, lParam);
        default:
            break;
        }
        return Default(message, wParam, lParam);
    }

private:
    // Its labels and buttons pass their context menu on to it (the system's default for a child);
    // its fields keep their own. A right click comes with the pointer's place on the screen, the
    // keyboard's (-1) stands at the middle of the control that had the focus.
    TPoint ContextMenuPlace(HWND from, LPARAM lParam) const
    {
        POINT where{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (lParam == -1) {
            RECT control{};
            GetWindowRect(from != nullptr ? from : Handle(), &control);
            where = {(control.left + control.right) / 2, (control.top + control.bottom) / 2};
        }
        ScreenToClient(Handle(), &where);
        return {where.x, where.y};
    }

    // The etched edge starts half a text line down; the caption stands on it, 8 pixels in, on
    // the background colour.
    void Paint()
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        HGDIOBJ previousFont = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT client;
        GetClientRect(Handle(), &client);
        RECT edge{client.left, client.top + metrics.tmHeight / 2 - 1, client.right, client.bottom};
        DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
        const std::wstring caption = ToWide(WindowText(Handle()));
        if (!caption.empty()) {
            RECT text{8, 0, client.right - 8, metrics.tmHeight};
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, previousFont);
        EndPaint(Handle(), &paint);
    }

    HFONT font_ = nullptr;
    backend::ContextMenuEvents* contextMenu_ = nullptr;
};

// The window text is always the whole caption, which the system's accessibility reads; a caption
// cut to fit is drawn here as its beginning with "…", and the whole is the label's tooltip.
class LabelWindow final : public Win32Peer<backend::LabelPeer> {
public:
    LabelWindow(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds)
        : Win32Peer(backend)
    {
        // One line, cut off at its edge; no "&" prefixes in the captions; SS_NOTIFY lets the
        // mouse reach it for the tooltip.
        CreateChild(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0, parent, bounds);
    }

    void SetCaption(const std::string& caption, const std::string& shown) override
    {
        const std::wstring whole = ToWide(caption);
        SetWindowTextW(Handle(), whole.c_str());
        shown_ = ToWide(shown);
        const bool cut = shown_ != whole;
        if (cut || tooltip_)
            tooltip_.Show(Handle(), cut ? whole : std::wstring());
        if (cut != cut_)
            InvalidateRect(Handle(), nullptr, TRUE);
        cut_ = cut;
    }

    // The system's accessibility names a list or a field after the static right before it: the
    // form puts this label there.
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        focusControl_ = control != nullptr ? HandleOf(*control) : nullptr;
        if (auto* form = dynamic_cast<FormWindow*>(FromHandle(GetAncestor(Handle(), GA_ROOT))))
            form->ArrangeChildren();
    }
    HWND NamedWindow() const override { return focusControl_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT && cut_) {
            PaintShownText();
            return 0;
        }
        if (message == WM_SETTEXT)
            InvalidateRect(Handle(), nullptr, TRUE);
        return Default(message, wParam, lParam);
    }

private:
    // As the system draws a static: on the colours its parent gives, in its own font.
    void PaintShownText()
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(Handle()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Handle())));
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
        auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
        HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, shown_.c_str(), static_cast<int>(shown_.size()), &client,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
        EndPaint(Handle(), &paint);
    }

    HWND focusControl_ = nullptr;
    std::wstring shown_;
    bool cut_ = false;
    Tooltip tooltip_;
};

} // namespace

std::unique_ptr<backend::GroupBoxPeer> CreateGroupBoxPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                          const TRect& bounds)
{
    return std::make_unique<GroupBoxWindow>(backend, parent, bounds);
}

std::unique_ptr<backend::LabelPeer> CreateLabelPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                    const TRect& bounds)
{
    return std::make_unique<LabelWindow>(backend, parent, bounds);
}

} // namespace toolkit::win32
