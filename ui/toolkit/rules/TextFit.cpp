#include "ui/toolkit/rules/TextFit.h"

#include "ui/toolkit/rules/Utf8.h"

namespace toolkit {

std::string FittedText(const std::string& text, int room, const std::function<int(std::string_view)>& width)
{
    if (width(text) <= room)
        return text;
    // The widths grow with the length: the longest beginning that fits is found by halving.
    int fits = 0;
    int tooLong = Utf8Length(text);
    while (tooLong - fits > 1) {
        const int middle = fits + (tooLong - fits) / 2;
        std::string candidate = text.substr(0, Utf8Offset(text, middle));
        candidate += Ellipsis;
        if (width(candidate) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    std::string shown = text.substr(0, Utf8Offset(text, fits));
    shown += Ellipsis;
    return shown;
}

} // namespace toolkit
