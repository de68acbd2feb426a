#include "ui/toolkit/web/WebText.h"

#include <string>

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

int CharacterToInsert(char answer)
{
    const auto code = static_cast<unsigned char>(answer);
    if (code < 0x20 || code == 0x7f)
        return 0;
    return static_cast<int>(FromAnsi(answer));
}

int CreateTextInput(const char* className)
{
    const int input = Batch().NewElement("input", className);
    Batch().Set(input, "type", "text");
    Batch().Set(input, "autocomplete", "off");
    Batch().Set(input, "spellcheck", false);
    Batch().SetAttribute(input, "autocapitalize", "off");
    return input;
}

} // namespace toolkit::web
