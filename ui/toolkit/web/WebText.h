#pragma once
// Typed characters between the page (code points) and the layer (bytes of the ANSI code page), and
// the keystrokes the page hands to the key rules.

#include "ui/toolkit/rules/KeyRules.h"
#include "ui/toolkit/web/WebBatch.h"

namespace toolkit::web {

// The code point the page inserts for a handler's answer byte; 0 for none (a control character).
int CharacterToInsert(char answer);

// A keystroke as the script packs it into an event's number (keyInputs in the page's script): the
// key's code (TKeyCode: 8, 13, 27, a letter's capital, 0 for any other key) in the low byte, the
// modifiers (TKeyModifier bits) in the next.
TKeyInput UnpackKeyInput(int packed);

// What an open box does with each keystroke that it does not pass on (BoxKeyAction), for the
// script to answer keys while the module waits: packed input -> the box event to report (TBoxEvent),
// 0 for a key taken that does nothing; a JSON object.
TJson BoxKeyTable(bool canCopy);
// The question box's: Esc is «Отмена» (reported as Closed); Enter and Space press the focused
// button, as buttons do, and every other key passes.
TJson QuestionBoxKeyTable();

// An <input type="text"> as every edit part of this backend: no browser completion, no spelling.
// Its number in the batch.
int CreateTextInput(const char* className);

} // namespace toolkit::web
