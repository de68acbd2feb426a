/*
 * Checks two keyboard rules of the toolkit, each as a table of keys and expected answers.
 * ControlCharacterOf gives the control character that a key types, with 0 for none, and
 * BoxKeyAction says whether a message box closes, copies, swallows the key or lets it pass. Each
 * table row becomes a gtest case of its own, named by the row. The last test goes through
 * AnswerBoxKey, which turns the box rule into calls of the caller's close and copy functions and
 * tells by its result whether the key was taken.
 */
#include "ui/toolkit/rules/KeyRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using toolkit::AltKey;
using toolkit::CtrlKey;
using toolkit::LetterKey;
using toolkit::MetaKey;
using toolkit::NoKeyModifier;
using toolkit::ShiftKey;
using toolkit::TBoxKeyAction;
using toolkit::TKeyCode;
using toolkit::TKeyInput;

// One key press and the character it must give; Name becomes the test's name, so it has to be
// unique in the table and hold only letters and digits.
struct CharacterCase {
    const char* Name;
    TKeyInput Input;
    // 0 stands for "no character", so a plain letter expects 0 here although it does type text by
    // another way.
    char Expected;
};

// The rows where the backends' own copies once disagreed come first.
const CharacterCase kCharacterCases[] = {
    {"AltBackspaceIsTheUndoAcceleratorAndTypesNothing", {TKeyCode::Backspace, AltKey}, 0},
    {"CtrlBackspaceIsDelete", {TKeyCode::Backspace, CtrlKey}, '\x7f'},
    {"CtrlAltBackspaceTypesNothing", {TKeyCode::Backspace, CtrlKey | AltKey}, 0},
    {"AltEnterIsAMenuKey", {TKeyCode::Enter, AltKey}, 0},
    {"CtrlEscBelongsToTheSystem", {TKeyCode::Escape, CtrlKey}, 0},
    {"AltEscBelongsToTheSystem", {TKeyCode::Escape, AltKey}, 0},
    {"Backspace", {TKeyCode::Backspace, NoKeyModifier}, '\b'},
    {"ShiftBackspaceIsBackspace", {TKeyCode::Backspace, ShiftKey}, '\b'},
    {"CtrlShiftBackspaceIsDelete", {TKeyCode::Backspace, CtrlKey | ShiftKey}, '\x7f'},
    {"MetaBackspaceTypesNothing", {TKeyCode::Backspace, MetaKey}, 0},
    {"Enter", {TKeyCode::Enter, NoKeyModifier}, '\r'},
    {"ShiftEnterIsEnter", {TKeyCode::Enter, ShiftKey}, '\r'},
    {"CtrlEnterIsLineFeed", {TKeyCode::Enter, CtrlKey}, '\n'},
    {"Esc", {TKeyCode::Escape, NoKeyModifier}, '\x1b'},
    {"ShiftEscIsEsc", {TKeyCode::Escape, ShiftKey}, '\x1b'},
    {"CtrlAIsOne", {LetterKey('A'), CtrlKey}, '\x01'},
    {"CtrlCIsThree", {LetterKey('C'), CtrlKey}, '\x03'},
    {"CtrlShiftVIsTwentyTwo", {LetterKey('V'), CtrlKey | ShiftKey}, '\x16'},
    {"CtrlZIsTwentySix", {LetterKey('Z'), CtrlKey}, '\x1a'},
    {"APlainLetterIsTheTextsNotARule", {LetterKey('A'), NoKeyModifier}, 0},
    {"ShiftLetterIsTheTextsToo", {LetterKey('A'), ShiftKey}, 0},
    {"AltLetterIsAMenuKey", {LetterKey('F'), AltKey}, 0},
    {"CtrlAltLetterIsAltGr", {LetterKey('Q'), CtrlKey | AltKey}, 0},
    {"MetaLetterTypesNothing", {LetterKey('E'), CtrlKey | MetaKey}, 0},
    {"JustBelowTheLetters", {static_cast<TKeyCode>('A' - 1), CtrlKey}, 0},
    {"JustAboveTheLetters", {static_cast<TKeyCode>('Z' + 1), CtrlKey}, 0},
    {"AnyOtherKey", {TKeyCode::Other, CtrlKey}, 0},
};

// The fixture has no state; it only ties the row type to the tests below.
class ControlCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(ControlCharacter, IsWhatAWindowsEditControlGets)
{
    // Compared as ints so that a failure prints numbers such as 8 and 127 instead of unprintable
    // characters.
    EXPECT_EQ(int(toolkit::ControlCharacterOf(GetParam().Input)), int(GetParam().Expected));
}

// The lambda names each case by its row; without it gtest would number them, and a failure would
// not say which rule broke.
INSTANTIATE_TEST_SUITE_P(Cases, ControlCharacter, testing::ValuesIn(kCharacterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One key press in a message box, with the box's ability to copy as the second input of the rule.
struct BoxCase {
    const char* Name;
    TKeyInput Input;
    // Matters only for plain Ctrl+C: the same key gives Copy when true and Pass when false.
    bool CanCopy;
    TBoxKeyAction Expected;
};

// Enter and Esc with a modifier expect Ignore, not Pass: the box takes the key but stays open.
// Ctrl+C copies only with no further modifier, so Ctrl+Shift+C and Ctrl+Alt+C pass.
const BoxCase kBoxCases[] = {
    {"EnterCloses", {TKeyCode::Enter, NoKeyModifier}, true, TBoxKeyAction::Close},
    {"EscCloses", {TKeyCode::Escape, NoKeyModifier}, false, TBoxKeyAction::Close},
    {"ShiftEnterIsTakenAndDoesNothing", {TKeyCode::Enter, ShiftKey}, true, TBoxKeyAction::Ignore},
    {"CtrlEscIsTakenAndDoesNothing", {TKeyCode::Escape, CtrlKey}, true, TBoxKeyAction::Ignore},
    {"AltEnterIsTakenAndDoesNothing", {TKeyCode::Enter, AltKey}, true, TBoxKeyAction::Ignore},
    {"MetaEscIsTakenAndDoesNothing", {TKeyCode::Escape, MetaKey}, true, TBoxKeyAction::Ignore},
    {"CtrlCCopies", {LetterKey('C'), CtrlKey}, true, TBoxKeyAction::Copy},
    {"CtrlCPassesWhenTheBoxCannotCopy", {LetterKey('C'), CtrlKey}, false, TBoxKeyAction::Pass},
    {"CtrlShiftCPasses", {LetterKey('C'), CtrlKey | ShiftKey}, true, TBoxKeyAction::Pass},
    {"CtrlAltCPasses", {LetterKey('C'), CtrlKey | AltKey}, true, TBoxKeyAction::Pass},
    {"PlainCPasses", {LetterKey('C'), NoKeyModifier}, true, TBoxKeyAction::Pass},
    {"CtrlVPasses", {LetterKey('V'), CtrlKey}, true, TBoxKeyAction::Pass},
    {"BackspacePasses", {TKeyCode::Backspace, NoKeyModifier}, true, TBoxKeyAction::Pass},
    {"AnyOtherKeyPasses", {TKeyCode::Other, NoKeyModifier}, true, TBoxKeyAction::Pass},
};

class BoxKey : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxKey, ClosesCopiesOrPasses)
{
    EXPECT_EQ(toolkit::BoxKeyAction(GetParam().Input, GetParam().CanCopy), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxKey, testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AnswerBoxKey, DoesWhatTheRuleSays)
{
    // Each callback appends its word, so the one string shows which were called, how often and in
    // what order.
    std::string done;
    const auto close = [&] { done += "close "; };
    const auto copy = [&] { done += "copy "; };
    EXPECT_TRUE(toolkit::AnswerBoxKey({TKeyCode::Escape, NoKeyModifier}, close, copy));
    EXPECT_TRUE(toolkit::AnswerBoxKey({LetterKey('C'), CtrlKey}, close, copy));
    // Shift+Enter is the Ignore case: the result is true because the key is taken, yet neither
    // callback may run.
    EXPECT_TRUE(toolkit::AnswerBoxKey({TKeyCode::Enter, ShiftKey}, close, copy));
    EXPECT_FALSE(toolkit::AnswerBoxKey({LetterKey('C'), CtrlKey}, close, {})); // a box that cannot copy
    EXPECT_FALSE(toolkit::AnswerBoxKey({TKeyCode::Other, NoKeyModifier}, close, copy));
    // Five keys, two calls: only the first Esc and the first Ctrl+C leave a word.
    EXPECT_EQ(done, "close copy ");
}

} // namespace
