#include "ui/toolkit/win32/Win32ZOrder.h"

#include <algorithm>
#include <map>

#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

namespace {

// A container whose children the dialog manager walks: the form and the group boxes, not the parts
// of a list.
bool IsContainer(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

std::vector<HWND> ChildrenOf(HWND container)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(container, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Named window -> its caption, for captions that stand in the same container as what they name.
void CollectCaptions(HWND container, std::map<HWND, HWND>& captions)
{
    for (HWND child : ChildrenOf(container)) {
        if (const NativeWindow* object = NativeWindow::FromHandle(child)) {
            HWND named = object->NamedWindow();
            if (named != nullptr && IsWindow(named) && GetParent(named) == container)
                captions.emplace(named, child);
        }
        if (IsContainer(child))
            CollectCaptions(child, captions);
    }
}

// The windows in the order they are to stand in, each container's children among themselves.
class Arrangement {
public:
    explicit Arrangement(HWND form) : form_(form) { CollectCaptions(form, captions_); }

    void PlaceSequence(const std::vector<HWND>& tabSequence)
    {
        // A control inside a group box places the box first, where the box's first control is.
        for (HWND control : tabSequence) {
            std::vector<HWND> chain;
            for (HWND window = control; window != nullptr && window != form_; window = GetParent(window))
                chain.push_back(window);
            std::for_each(chain.rbegin(), chain.rend(), [this](HWND window) { PlaceWithCaption(window); });
        }
    }

    void PlaceRest(HWND container)
    {
        for (HWND child : ChildrenOf(container)) {
            if (!IsCaption(child))
                PlaceWithCaption(child); // a caption comes with what it names
            if (IsContainer(child))
                PlaceRest(child);
        }
    }

    const std::vector<HWND>& Order() const { return order_; }

private:
    void PlaceWithCaption(HWND window)
    {
        if (auto caption = captions_.find(window); caption != captions_.end())
            Place(caption->second);
        Place(window);
    }
    void Place(HWND window)
    {
        if (std::find(order_.begin(), order_.end(), window) == order_.end())
            order_.push_back(window);
    }
    bool IsCaption(HWND window) const
    {
        return std::any_of(captions_.begin(), captions_.end(), [window](const auto& c) { return c.second == window; });
    }

    HWND form_;
    std::map<HWND, HWND> captions_;
    std::vector<HWND> order_;
};

} // namespace

void ArrangeZOrder(HWND form, const std::vector<HWND>& tabSequence)
{
    Arrangement arrangement(form);
    arrangement.PlaceSequence(tabSequence);
    arrangement.PlaceRest(form);
    // Each container's children in the order found; only a window that stands elsewhere is moved,
    // right after its predecessor, so that arranging an arranged form moves nothing.
    // A form not shown yet has nothing on the screen to repaint.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOSENDCHANGING |
                       (IsWindowVisible(form) ? 0u : static_cast<UINT>(SWP_NOREDRAW));
    std::map<HWND, std::vector<HWND>> wanted;
    for (HWND window : arrangement.Order())
        wanted[GetParent(window)].push_back(window);
    for (const auto& [container, order] : wanted) {
        // Asked once; each move is then followed here, as the system makes it.
        std::vector<HWND> current = ChildrenOf(container);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i < current.size() && current[i] == order[i])
                continue;
            SetWindowPos(order[i], i == 0 ? HWND_TOP : order[i - 1], 0, 0, 0, 0, flags);
            std::erase(current, order[i]);
            current.insert(current.begin() + static_cast<std::ptrdiff_t>(std::min(i, current.size())), order[i]);
        }
    }
}

} // namespace toolkit::win32
