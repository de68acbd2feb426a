#pragma once
// Typed characters between the page (code points) and the layer (bytes of the ANSI code page).

namespace toolkit::web {

// The code point the page inserts for a handler's answer byte; 0 for none (a control character).
int CharacterToInsert(char answer);

// An <input type="text"> as every edit part of this backend: no browser completion, no spelling.
// Its number in the batch.
int CreateTextInput(const char* className);

} // namespace toolkit::web
