// The editable list's completion, Backspace and other-edit rules, as tables of edit states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/toolkit/rules/ComboCompletion.h"

namespace {

using toolkit::TComboAnswer;
using toolkit::TEditState;

std::vector<std::string> Diameters()
{
    std::vector<std::string> entries;
    for (int d = 10; d <= 100; ++d)
        entries.push_back(std::to_string(d));
    return entries;
}

const std::vector<std::string> Lengths = {"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"};

struct TypedCase {
    const char* name;
    std::vector<std::string> entries;
    TEditState before;
    int index;
    std::string typed;
    TComboAnswer answer;
};

class TypedCharacter : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacter, CompletesFromTheEntries)
{
    const TypedCase& c = GetParam();
    TComboAnswer answer = toolkit::CompleteTypedCharacter(c.entries, c.before, c.index, c.typed);
    EXPECT_EQ(answer.Consumed, c.answer.Consumed);
    EXPECT_EQ(answer.Index, c.answer.Index);
    if (c.answer.Consumed) {
        EXPECT_EQ(answer.Shown, c.answer.Shown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TypedCharacter,
    testing::Values(
        // "100" highlighted whole: the search text is just the character.
        TypedCase{"WholeTextHighlighted", Diameters(), {"100", 0, 3}, 90, "1", {true, 0, {"10", 1, 1}}},
        // "1" typed with "0" highlighted: the search is "15".
        TypedCase{"SecondDigitCompletes", Diameters(), {"10", 1, 1}, 0, "5", {true, 5, {"15", 2, 0}}},
        // Nothing highlighted: the whole text plus the character, wherever the caret stands.
        TypedCase{"CaretInsideUsesWholeText", Diameters(), {"1", 0, 0}, 0, "9", {true, 9, {"19", 2, 0}}},
        TypedCase{"FirstMatchWins", Lengths, {"", 0, 0}, 3, "4", {true, 2, {"4", 1, 0}}},
        TypedCase{"CommaEntry", Lengths, {"4", 1, 0}, 2, ",", {true, 3, {"4,5", 2, 1}}},
        // No entry begins with the search text: the field takes the character, selection stays.
        TypedCase{"NoMatchLeavesItToTheField", Diameters(), {"10", 2, 0}, 0, "x", {false, 0, {}}},
        TypedCase{"NoMatchKeepsNoSelection", Diameters(), {"", 0, 0}, -1, "0", {false, -1, {}}},
        TypedCase{"HighlightInMiddle", Diameters(), {"123", 1, 1}, 13, "0", {true, 0, {"10", 2, 0}}},
        TypedCase{"CyrillicCountsAsOneCharacter", {"ёлка", "ель"}, {"ё", 1, 0}, -1, "л",
                  {true, 0, {"ёлка", 2, 2}}}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

struct BackspaceCase {
    const char* name;
    TEditState before;
    int index;
    TComboAnswer answer;
};

class Backspace : public testing::TestWithParam<BackspaceCase> {};

TEST_P(Backspace, RemovesAndDeselects)
{
    const BackspaceCase& c = GetParam();
    TComboAnswer answer = toolkit::ApplyBackspace(c.before, c.index);
    EXPECT_TRUE(answer.Consumed);
    EXPECT_EQ(answer.Index, c.answer.Index);
    EXPECT_EQ(answer.Shown, c.answer.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Backspace,
    testing::Values(
        // "10" is an entry, yet no entry stays selected.
        BackspaceCase{"CaretAtEndOf100", {"100", 3, 0}, 90, {true, -1, {"10", 2, 0}}},
        BackspaceCase{"HighlightRemoved", {"15", 1, 1}, 5, {true, -1, {"1", 1, 0}}},
        BackspaceCase{"WholeHighlightRemoved", {"100", 0, 3}, 90, {true, -1, {"", 0, 0}}},
        BackspaceCase{"CaretAtStartRemovesNothingButDeselects", {"100", 0, 0}, 90, {true, -1, {"100", 0, 0}}},
        BackspaceCase{"CaretInside", {"123", 2, 0}, 13, {true, -1, {"13", 1, 0}}},
        BackspaceCase{"EmptyChangesNothing", {"", 0, 0}, 4, {true, 4, {"", 0, 0}}},
        BackspaceCase{"CyrillicCharacter", {"ёж", 2, 0}, 1, {true, -1, {"ё", 1, 0}}}),
    [](const testing::TestParamInfo<BackspaceCase>& info) { return info.param.name; });

struct EditCase {
    const char* name;
    std::vector<std::string> entries;
    std::string text;
    int index;
};

class OtherEdit : public testing::TestWithParam<EditCase> {};

TEST_P(OtherEdit, SelectsTheEntryThatTheTextEqualsOrNone)
{
    const EditCase& c = GetParam();
    EXPECT_EQ(toolkit::SelectionAfterEdit(c.entries, c.text), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OtherEdit,
    testing::Values(
        // "30" and a "7" that begins no entry: the list shows "307" and must not compute for 30.
        EditCase{"CharacterThatBeginsNoEntry", Diameters(), "307", -1},
        EditCase{"DeleteLeavesAnEntry", Diameters(), "30", 20},
        EditCase{"PastedEntry", Diameters(), "100", 90},
        // Only the whole text counts: a beginning, a padded or a differently written number is none.
        EditCase{"BeginningOfAnEntryIsNone", Diameters(), "1", -1},
        EditCase{"SpaceAroundIsNone", Diameters(), " 30", -1},
        EditCase{"LeadingZeroIsNone", Diameters(), "030", -1},
        EditCase{"PointForCommaIsNone", Lengths, "3.5", -1},
        EditCase{"CommaEntry", Lengths, "3,5", 1},
        EditCase{"CutToNothing", Diameters(), "", -1},
        EditCase{"FirstOfEqualEntries", {"6", "7", "6"}, "6", 0},
        EditCase{"CyrillicEntry", {"ёлка", "ель"}, "ель", 1}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

} // namespace
