/*
 * Converts characters and keystrokes between the numbers the page sends and the values the layer's
 * key rules work on, and creates the text inputs those characters are typed into. A keystroke
 * travels as one integer, key code in the low byte and modifiers above it. The key tables are
 * built in advance by running the rules over the possible inputs and writing the outcomes as JSON,
 * so they must pack keys exactly as UnpackKeyInput reads them.
 */
#include "ui/toolkit/web/WebText.h"

#include <string>

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

int CharacterToInsert(char answer)
{
    // Plain char may be signed: without the cast a byte such as 0xC0 would be negative, fall below
    // 0x20 and be refused as a control character.
    const auto code = static_cast<unsigned char>(answer);
    if (code < 0x20 || code == 0x7f)
        return 0;
    return static_cast<int>(FromAnsi(answer));
}

TKeyInput UnpackKeyInput(int packed)
{
    // For example 0x243 splits into key 0x43, the letter C, and modifiers 2.
    const int key = packed & 0xff;
    const bool known = key == int(TKeyCode::Backspace) || key == int(TKeyCode::Enter) ||
                       key == int(TKeyCode::Escape) || (key >= 'A' && key <= 'Z');
    return {known ? static_cast<TKeyCode>(key) : TKeyCode::Other, static_cast<unsigned>(packed >> 8) & 0xfu};
}

namespace {

// One key of a box's table: the packed input and what the box reports for it.
void AddKeyAnswer(TJson& table, int packed, int event)
{
    // The table starts as a lone "{", so a length of 1 means no entry yet and no comma.
    table.Text += table.Text.size() > 1 ? ",\"" : "\"";
    table.Text += std::to_string(packed) + "\":" + std::to_string(event);
}

} // namespace

TJson BoxKeyTable(bool canCopy)
{
    TJson table{"{"};
    const auto answer = [&](int packed, int event) { AddKeyAnswer(table, packed, event); };
    const auto add = [&](TKeyCode key) {
        for (unsigned modifiers = 0; modifiers <= 0xfu; ++modifiers) {
            const int packed = static_cast<int>(key) | static_cast<int>(modifiers << 8);
            switch (BoxKeyAction({key, modifiers}, canCopy)) {
            case TBoxKeyAction::Close: answer(packed, static_cast<int>(TBoxEvent::Closed)); break;
            case TBoxKeyAction::Copy: answer(packed, static_cast<int>(TBoxEvent::Copy)); break;
            case TBoxKeyAction::Ignore: answer(packed, 0); break;
            // A passed key gets no entry at all, which differs from an entry of 0: that key is
            // taken.
            case TBoxKeyAction::Pass: break;
            }
        }
    };
    for (TKeyCode key : {TKeyCode::Backspace, TKeyCode::Enter, TKeyCode::Escape})
        add(key);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        add(LetterKey(letter));
    table.Text += '}';
    return table;
}

TJson QuestionBoxKeyTable()
{
    TJson table{"{"};
    AddKeyAnswer(table, static_cast<int>(TKeyCode::Escape), static_cast<int>(TBoxEvent::Closed));
    table.Text += '}';
    return table;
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
