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

    // Step 2: the room for the text grows as the text does, in height and in every caption's width.
    TRatio room{textHeight, design.DesignTextHeight};
    for (const TControlLayout& control : design.Controls) {
        if (control.Class == TControlClass::Label && !control.Caption.empty() && control.Width > 0)
            room = std::max(room, TRatio{captionWidthOf(fontHeight, control.Bold, control.Caption), control.Width});
    }
    const auto scale = [&](int value) { return MulDiv(value, room.Numerator, room.Denominator); };

    // Step 3: the client area and every control by that room; the fonts by the text height.
    TFormLayout scaled = design;
    scaled.ClientWidth = scale(design.ClientWidth);
    scaled.ClientHeight = scale(design.ClientHeight);
    scaled.FontHeight = fontHeight;
    scaled.DesignPixelsPerInch = screenPixelsPerInch;
    scaled.DesignTextHeight = textHeight;
    for (TControlLayout& control : scaled.Controls) {
        control.Left = scale(control.Left);
        control.Top = scale(control.Top);
        control.Width = scale(control.Width);
        control.Height = scale(control.Height);
        for (toolkit::TGridColumn& column : control.Columns)
            column.Width = scale(column.Width);
    }
    return scaled;
}

} // namespace ui
