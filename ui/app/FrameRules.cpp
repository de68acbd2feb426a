#include "ui/app/FrameRules.h"

#include "ui/toolkit/rules/Utf8.h"

namespace ui {

namespace {

constexpr int LongestPath = 255;
constexpr std::string_view Divider = "---------------------------"; // 27 "-"
constexpr std::string_view LineEnd = "\r\n";

} // namespace

std::string TitleFromExecutablePath(std::string_view path, char separator,
                                    const std::function<std::string(std::string_view)>& lowerCase)
{
    // At most 255 characters of the path, as the backend reports it (already converted from the
    // OEM character set where the system has one).
    std::string_view name = path.substr(0, toolkit::Utf8Offset(path, LongestPath));
    // The file name: what follows the last separator.
    if (std::size_t last = name.rfind(separator); last != std::string_view::npos)
        name.remove_prefix(last + 1);
    // Cut at the first dot.
    name = name.substr(0, name.find('.'));
    // The first character as it is, the rest lower-cased.
    std::size_t second = toolkit::Utf8Offset(name, 1);
    return std::string(name.substr(0, second)) + lowerCase(name.substr(second));
}

std::string ErrorBoxText(std::string_view message)
{
    // In UTF-8 every byte of a character beyond ASCII is above 7F, as its code page byte would be.
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string MessageBoxClipboardText(std::string_view caption, std::string_view text,
                                    const std::vector<std::string>& buttonCaptions)
{
    std::string buttons;
    for (const std::string& button : buttonCaptions) {
        for (char c : button)
            if (c != '&')
                buttons += c;
        buttons += "   ";
    }
    std::string clip;
    for (std::string_view line : {Divider, caption, Divider, text, Divider, std::string_view(buttons), Divider}) {
        clip += line;
        clip += LineEnd;
    }
    return clip;
}

} // namespace ui
