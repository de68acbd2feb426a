#include "ui/toolkit/web/WebText.h"

#include <string>

#include "ui/toolkit/AnsiCodePage.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

int CharacterToInsert(char answer)
{
    const auto code = static_cast<unsigned char>(answer);
    if (code < 0x20 || code == 0x7f)
        return 0;
    return static_cast<int>(FromAnsi(answer));
}

emscripten::val CreateTextInput(const char* className)
{
    emscripten::val input = CreateElement("input", className);
    input.set("type", std::string("text"));
    input.set("autocomplete", std::string("off"));
    input.set("spellcheck", false);
    input.call<void>("setAttribute", std::string("autocapitalize"), std::string("off"));
    return input;
}

} // namespace toolkit::web
