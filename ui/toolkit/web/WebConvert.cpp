/*
 * Turns the layer's values into calls queued in the page's batch; EditStateOf alone reads back
 * from the page.
 */
#include "ui/toolkit/web/WebConvert.h"

#include <utility>

#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

void SetCssBounds(int element, const TRect& bounds)
{
    Batch().Call("place", TElementRef{element}, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void SetCssFont(int element, const TFont& font)
{
    Batch().Call("setFont", TElementRef{element}, CssFont(font));
}

void SetOrRemoveAttribute(int element, const char* name, const std::string& value)
{
    if (value.empty())
        Batch().CallOn(element, "removeAttribute", name);
    else
        Batch().SetAttribute(element, name, value);
}

TEditState EditStateOf(int input)
{
    // Changes still queued, such as a SetText made just before, must reach the field before it is
    // read.
    Batch().Flush();
    int selection[2] = {0, 0};
    // The call fills selection as well as returning the text, so it has to run before the result
    // is put together.
    std::string text = TakeText(kubaturnik_edit_state(input, selection));
    return {std::move(text), selection[0], selection[1]};
}

void ApplyEditState(int input, const TEditState& state)
{
    Batch().Call("setEditState", TElementRef{input}, state.Text, state.SelStart, state.SelLength);
}

} // namespace toolkit::web
