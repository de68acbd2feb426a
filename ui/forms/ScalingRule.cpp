#include "ui/forms/ScalingRule.h"

#include <algorithm>
#include <cstdint>

namespace ui {

int MulDiv(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

namespace {

// A ratio of two positive integers.
struct TRatio {
    int Numerator;
    int Denominator;
    bool operator<(const TRatio& other) const
    {
        return std::int64_t{Numerator} * other.Denominator < std::int64_t{other.Numerator} * Denominator;
    }
};

} // namespace

TFormLayout ScaledLayout(const TFormLayout& design, int screenPixelsPerInch, const TTextHeightOf& textHeightOf,
                         const TCaptionWidthOf& captionWidthOf)
{
    // Step 1: the window font follows the screen's density; its text height there is the measure.
    const int windowFontHeight = MulDiv(design.FontHeight, screenPixelsPerInch, design.DesignPixelsPerInch);
    const int textHeight = textHeightOf(windowFontHeight);
    const int fontHeight = MulDiv(design.FontHeight, textHeight, design.DesignTextHeight);

    // Step 2: the room for the text grows as the text does: in height by the text height, in width
    // by it or by the widest caption's growth where that is more.
    const TRatio tall{textHeight, design.DesignTextHeight};
    TRatio wide = tall;
    for (const TControlLayout& control : design.Controls) {
        if (control.Class == TControlClass::Label && !control.Caption.empty() && control.Width > 0)
            wide = std::max(wide, TRatio{captionWidthOf(fontHeight, control.Bold, control.Caption), control.Width});
    }
    const auto across = [&](int value) { return MulDiv(value, wide.Numerator, wide.Denominator); };
    const auto down = [&](int value) { return MulDiv(value, tall.Numerator, tall.Denominator); };

    // Step 3: the client area and every control by that room, so that a text keeps its share of
    // its box; the fonts by the text height.
    TFormLayout scaled = design;
    scaled.ClientWidth = across(design.ClientWidth);
    scaled.ClientHeight = down(design.ClientHeight);
    scaled.FontHeight = fontHeight;
    scaled.DesignPixelsPerInch = screenPixelsPerInch;
    scaled.DesignTextHeight = textHeight;
    for (TControlLayout& control : scaled.Controls) {
        control.Left = across(control.Left);
        control.Top = down(control.Top);
        control.Width = across(control.Width);
        control.Height = down(control.Height);
        for (toolkit::TGridColumn& column : control.Columns)
            column.Width = across(column.Width);
    }

    // Step 4: a caption's own text may be narrower than its scaled box (the width grew more than
    // this caption, or a strike's letters are narrower than its height says); the label it
    // captions (a result) follows the caption's text at the design's gap, grown as the text.
    for (const TControlLayout& caption : design.Controls) {
        const TControlLayout* captioned = FindControl(design, caption.FocusControl);
        if (caption.Class != TControlClass::Label || caption.Caption.empty() || captioned == nullptr
            || captioned->Class != TControlClass::Label)
            continue;
        const int gap = captioned->Left - (caption.Left + caption.Width);
        const int textEnd = across(caption.Left) + captionWidthOf(fontHeight, caption.Bold, caption.Caption);
        for (TControlLayout& control : scaled.Controls)
            if (control.Name == captioned->Name)
                control.Left = textEnd + down(gap);
    }
    return scaled;
}

} // namespace ui
