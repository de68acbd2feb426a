// The scenario table's reader: words, texts with their escapes, comments, the form a scenario
// names its controls in, and a clear error with its line for what the grammar does not allow.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/ui/scenarios/ScenarioTable.h"

namespace windowtest {
namespace {

TEST(ScenarioTable, ReadsFormsScenariosAndStepsWithTheirWords)
{
    const auto rows = ReadScenarioTable(
        "# a comment\n"
        "form Form1\n"
        "scenario First   # why it matters\n"
        "  fails-on win32 \"a fault of the backend\"\n"
        "  type \"#\\\"\\\\\\t\\r\\n\"\n"
        "\n"
        "  expect-entry ComboBox1 none\r\n"
        "form Order\n"
        "scenario Second\n"
        "  expect-text Form1.Label5 \"none\"\n");
    // An ASSERT, since the checks below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Form, "Form1");
    EXPECT_EQ(rows[0].Name, "First");
    EXPECT_EQ(rows[0].FailsOn, std::vector<std::string>{"win32"});
    ASSERT_EQ(rows[0].Steps.size(), 2u);
    EXPECT_EQ(rows[0].Steps[0].Line, 5);
    EXPECT_EQ(rows[0].Steps[0].Verb, "type");
    // The "#" stays because it is inside quotes, and each of the five escapes becomes one
    // character.
    EXPECT_EQ(rows[0].Steps[0].Words, (std::vector<TWord>{{"#\"\\\t\r\n", true}}));
    // This line ends in \r\n: the \r counts as a blank and does not stick to none.
    EXPECT_EQ(rows[0].Steps[1].Words, (std::vector<TWord>{{"ComboBox1", false}, {"none", false}}));
    // The reader takes whatever form name it is given; whether such a form exists shows only when
    // the row is played.
    EXPECT_EQ(rows[1].Form, "Order");
    // The same none as above, but quoted: only the flag tells the text from the word.
    EXPECT_EQ(rows[1].Steps[0].Words, (std::vector<TWord>{{"Form1.Label5", false}, {"none", true}}));
}

TEST(ScenarioTable, RefusesWhatItsGrammarDoesNotAllowNamingTheLine)
{
    // Each text breaks one rule, and the whole message is compared, line number included. The
    // fourth ends right after a backslash, so it takes the end-of-line check inside the escape and
    // not the one for plain characters.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"scenario A\n", "line 1: a scenario before any form line"},
        {"form F\n  click Button1\n", "line 2: a step before any scenario line"},
        {"form F\nscenario A\n  type \"12\n", "line 3: a text without its closing quote"},
        {"form F\nscenario A\n  type \"1\\", "line 3: a text without its closing quote"},
        {"form F\nscenario A\n  type \"\\x\"\n", "line 3: unknown escape \\x"},
        {"form F\nscenario A\n  type \"1\"2\n", "line 3: a text runs into the next word"},
        {"form F\nscenario A\n  \"type\"\n", "line 3: a step begins with its verb"},
        {"form F\nscenario A B\n", "line 2: expected one scenario name"},
        {"form\n", "line 1: expected one form name"},
        {"form F\nscenario A\n  fails-on qt\n", "line 3: fails-on wants a backend and the reason as a text"},
    };
    for (const auto& c : cases) {
        try {
            ReadScenarioTable(c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as a whole.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.text;
        }
    }
}

// A grammar error in Scenarios.txt throws here with its line, without a window being opened.
// Unknown verbs and wrong arguments still pass, as the reader does not look at them.
TEST(ScenarioTable, TheBuiltInTableReads)
{
    const auto rows = ReadScenarioTable(ScenarioTableText());
    EXPECT_FALSE(rows.empty());
}

} // namespace
} // namespace windowtest
