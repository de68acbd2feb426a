#include "ui/ScalingRule.h"

#include <cstdint>

namespace ui {

int MulDiv(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

TFormLayout ScaledLayout(const TFormLayout& design, int screenPixelsPerInch, const TTextHeightOf& textHeightOf)
{
    // Step 1: the window font follows the screen's density; its text height there is the measure.
    const int windowFontHeight = MulDiv(design.FontHeight, screenPixelsPerInch, design.DesignPixelsPerInch);
    const int textHeight = textHeightOf(windowFontHeight);
    const auto scale = [&](int value) { return MulDiv(value, textHeight, design.DesignTextHeight); };

    // Step 2: the client area and every control, their fonts included, by text height / 13.
    TFormLayout scaled = design;
    scaled.ClientWidth = scale(design.ClientWidth);
    scaled.ClientHeight = scale(design.ClientHeight);
    scaled.FontHeight = scale(design.FontHeight);
    scaled.DesignPixelsPerInch = screenPixelsPerInch;
    scaled.DesignTextHeight = textHeight;
    for (TControlLayout& control : scaled.Controls) {
        control.Left = scale(control.Left);
        control.Top = scale(control.Top);
        control.Width = scale(control.Width);
        control.Height = scale(control.Height);
    }
    return scaled;
}

} // namespace ui
