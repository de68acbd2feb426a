/*
 * Converts dialog units to pixels and stacks margin, text, gap, button row and margin from top to
 * bottom. Both boxes share one calculation, the information box being a question box with a single
 * button, so a change to the measures reaches both.
 */
#include "ui/toolkit/rules/InformationBoxLayout.h"

#include <algorithm>

namespace toolkit {

namespace {

// Whole-number division drops the fraction: with the default 6 by 13 units a button of 50 by 14
// becomes 75 by 22 pixels.
int Horizontal(int units, const TDialogUnits& du) { return units * du.CharWidth / 4; }
int Vertical(int units, const TDialogUnits& du) { return units * du.CharHeight / 8; }

// In dialog units, as a system message box measures itself.
constexpr int Margin = 8;
constexpr int TextToButton = 8;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 4;

} // namespace

int InformationBoxWrapWidth(const TRect& primaryMonitor)
{
    return primaryMonitor.Width / 2;
}

TInformationBoxLayout LayOutInformationBox(TSize text, TDialogUnits units)
{
    const TQuestionBoxLayout box = LayOutQuestionBox(text, units, 1);
    return {box.Client, box.Text, box.Buttons.front()};
}

TQuestionBoxLayout LayOutQuestionBox(TSize text, TDialogUnits units, int buttons)
{
    // At least one button, since LayOutInformationBox takes the front of the list.
    buttons = std::max(buttons, 1);
    int marginX = Horizontal(Margin, units);
    int marginY = Vertical(Margin, units);
    TSize button{Horizontal(ButtonWidth, units), Vertical(ButtonHeight, units)};
    const int gap = Horizontal(ButtonGap, units);
    // Three buttons of 75 pixels with gaps of 6 make a row of 237; a text narrower than that
    // leaves the row to set the box's width.
    const int row = buttons * button.Width + (buttons - 1) * gap;
    int contentWidth = std::max(text.Width, row);

    TQuestionBoxLayout layout;
    layout.Client = {contentWidth + 2 * marginX,
                     marginY + text.Height + Vertical(TextToButton, units) + button.Height + marginY};
    layout.Text = {marginX, marginY, text.Width, text.Height};
    // Only the button row is centred; the text stays at the left margin even when the row is
    // wider.
    const int left = (layout.Client.Width - row) / 2;
    for (int i = 0; i < buttons; ++i)
        layout.Buttons.push_back({left + i * (button.Width + gap), layout.Client.Height - marginY - button.Height,
                                  button.Width, button.Height});
    return layout;
}

TPoint CentreOnMonitor(TSize outer, const TRect& monitor)
{
    // A window larger than the monitor gets a start before the monitor's edge and overhangs both
    // sides about equally.
    return {monitor.Left + (monitor.Width - outer.Width) / 2, monitor.Top + (monitor.Height - outer.Height) / 2};
}

} // namespace toolkit
