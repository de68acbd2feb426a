/*
 * Plays Form1 the way a user would and checks what the window shows. Scenarios act through the
 * driver with picks, clicks, keys and typed text, then read texts, edit states, focus and recorded
 * message boxes back, partly from the driver and partly from Form1's own controls. Steps within a
 * scenario build on each other: an early calculation often leaves a result whose later survival or
 * clearing is the point. List entries are chosen by index, so the expected numbers depend on the
 * order of the entries. The table at the end hands the functions out by name.
 */
#include "tests/ui/scenarios/Form1Scenarios.h"

#include <gtest/gtest.h>

#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "ui/app/Frame.h"
#include "ui/app/Unit1.h"

namespace windowtest {

namespace {

// A list with no entry selected reads as empty text, so this message also stands for a list whose
// edit part still shows a number.
const std::string NoIntegerInTheEmptyText = "'' is not a valid integer value.";
const std::string MissingLogs = "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.";

// Round logs of 8 m with 100 cm: the one combination the table lacks.
constexpr int EightMetres = 10;
// Diameters start at 10 cm and rise by 1, so entry 90 is 10 + 90 = 100. Lengths start at 3 m and
// rise by 0,5, so entry 10 is 3 + 10 × 0,5 = 8.
constexpr int HundredCentimetres = 90;

// Built anew on each call, so Form1's members are read while a scenario runs and not during static
// initialization.
std::vector<toolkit::TComboBox*> Lists()
{
    return {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4,
            Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8};
}

// A missing focus becomes the word "none", so a failed comparison prints a name instead of
// dereferencing null.
std::string NameOf(const toolkit::TWinControl* control)
{
    return control != nullptr ? control->Name() : "none";
}

// Tab until the focus is in the control: it is entered with the keyboard.
void TabTo(TWindowDriver& driver, const toolkit::TWinControl& control)
{
    // The sequence has 14 stops, so 30 presses go round it twice; the limit turns an unreachable
    // control into a failure instead of an endless loop. A control that already has the focus gets
    // no Tab and keeps its present highlight.
    for (int i = 0; i < 30 && driver.Focused() != &control; ++i)
        driver.Press(TKey::Tab);
    // A failed ASSERT leaves this helper but not the scenario that called it, which goes on with
    // the focus elsewhere.
    ASSERT_EQ(NameOf(driver.Focused()), control.Name()) << "Tab never reached it";
}

// Boxes add up over a scenario, so this fits only while the first one is the sole one; scenarios
// that open a second box check the count and index themselves.
void ExpectOneBox(TWindowDriver& driver, TBoxKind kind, const std::string& text)
{
    // The count is asserted first because the lines below index the first box.
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Kind, kind);
    EXPECT_EQ(driver.Boxes()[0].Text, text);
    EXPECT_EQ(driver.Boxes()[0].Caption, ui::ApplicationTitle());
}

// Selects the pair that has no volume. The two asserts tie the index constants to the texts shown,
// so a changed list fails here and not later as a puzzling missing box.
void ChooseTheMissingLogs(TWindowDriver& driver)
{
    driver.Pick(*Form1->ComboBox4, EightMetres);
    driver.Pick(*Form1->ComboBox5, HundredCentimetres);
    ASSERT_EQ(driver.Text(*Form1->ComboBox4), "8");
    ASSERT_EQ(driver.Text(*Form1->ComboBox5), "100");
}

void TheWindowComesUpWithItsDefaults(TWindowDriver& driver)
{
    EXPECT_EQ(NameOf(driver.Focused()), "ComboBox1");
    // The three values are the text, the start of the highlight and its length: all three
    // characters of "100".
    EXPECT_EQ(driver.EditState(*Form1->ComboBox1), (toolkit::TEditState{"100", 0, 3})) << "highlighted whole";
    for (const toolkit::TComboBox* list : Lists()) {
        EXPECT_EQ(list->ItemIndex(), 0) << list->Name();
        // Compares the text on show with the first entry, so an index of 0 with a blank or stale
        // edit part fails too.
        EXPECT_EQ(driver.Text(*list), list->Items()->Strings(0)) << list->Name();
    }
    for (const toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        EXPECT_EQ(driver.Text(*field), "1") << field->Name();
    // Results start blank, not as zero: nothing is calculated until a button is clicked.
    for (const toolkit::TLabel* result : {Form1->Label5, Form1->Label12, Form1->Label17})
        EXPECT_EQ(driver.Text(*result), "") << result->Name();
}

void TheDefaultsGiveTheWorkedExamples(TWindowDriver& driver)
{
    // Each button fills its own label: Button1 Label5, Button3 Label17 and Button2 Label12. The
    // labels are read after all three clicks, so a button that disturbed another's result would be
    // noticed.
    driver.Click(*Form1->Button1);
    driver.Click(*Form1->Button3);
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0,06");
    EXPECT_EQ(driver.Text(*Form1->Label17), "0,0132");
    EXPECT_EQ(driver.Text(*Form1->Label12), "0,026");
    EXPECT_TRUE(driver.Boxes().empty());
}

// 4,5 m and 24 cm, twelve logs: 0,24 m³ a log.
void TwelveLogsOfFourAndAHalfMetres(TWindowDriver& driver)
{
    // Entry 3 is 3 + 3 × 0,5 = 4,5 m and entry 14 is 10 + 14 = 24 cm.
    driver.Pick(*Form1->ComboBox4, 3);
    driver.Pick(*Form1->ComboBox5, 14);
    // A click highlights nothing, so the typed "2" joins the "1" already there and makes 12;
    // entering with Tab would have replaced it. Then 12 × 0,24 = 2,88.
    driver.Click(*Form1->Edit3);
    driver.Type("2");
    ASSERT_EQ(driver.Text(*Form1->Edit3), "12");
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.Text(*Form1->Label12), "2,88");
}

void NoPiecesGiveNoVolume(TWindowDriver& driver)
{
    // Tab highlights the "1", so the typed "0" replaces it. After a click the digit would have
    // been added to the "1" instead.
    TabTo(driver, *Form1->Edit1);
    driver.Type("0");
    driver.Click(*Form1->Button1);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0");
}

// The half-metre entries are the program's own and written with a comma: they convert under every
// decimal mark, while the results follow the user's mark.
void APointMarkWritesPointsAndStillReadsTheHalfMetres(TWindowDriver& driver)
{
    // The mark changes while the window is up, so the next calculation has to use the new one
    // without a restart.
    calc::SetDecimalMark('.');
    driver.Click(*Form1->Button1);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0.06");
    driver.Pick(*Form1->ComboBox4, 3);
    // The entry keeps its comma under the point mark, and the calculation below must still convert
    // it without an error box.
    EXPECT_EQ(driver.Text(*Form1->ComboBox4), "4,5");
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.Text(*Form1->Label12), "0.044");
    EXPECT_TRUE(driver.Boxes().empty());
}

void AnEmptiedQuantityIsReportedAndTheResultStays(TWindowDriver& driver)
{
    // Leaves 0,06 in the label, so that the failing click further down has a result to keep.
    driver.Click(*Form1->Button1);
    driver.Click(*Form1->Edit1);
    // The field holds the single character "1", so Home and one Delete empty it.
    driver.Press(TKey::Home);
    driver.Press(TKey::Delete);
    ASSERT_EQ(driver.Text(*Form1->Edit1), "");
    driver.Click(*Form1->Button1);
    ExpectOneBox(driver, TBoxKind::Error, NoIntegerInTheEmptyText);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0,06");
    // The window goes on taking input.
    driver.Click(*Form1->Edit1);
    // The field is empty, so this makes it "2", and 2 × 0,06 = 0,12 shows that the error did not
    // block later calculations.
    driver.Type("2");
    driver.Click(*Form1->Button1);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0,12");
}

void TheQuantityTakesOnlyDigits(TWindowDriver& driver)
{
    driver.SetClipboardText("777");  // Ctrl+V is a character too, and pastes nothing
    TabTo(driver, *Form1->Edit1);
    // The caret goes behind the "1", so a Backspace that worked would have something to delete.
    driver.Press(TKey::End);
    for (const char* character : {"a", "ж", " ", "-", "+", ",", "."}) {
        driver.Type(character);
        EXPECT_EQ(driver.Text(*Form1->Edit1), "1") << "after '" << character << "'";
    }
    // These keys produce control characters, Backspace and Ctrl+H the same one, and the field
    // refuses them like letters. Backspace therefore deletes nothing here, and the clipboard's
    // "777" stays out.
    for (const TKeyStroke key : {TKeyStroke{TKey::Backspace}, TKeyStroke{Letter('V'), Ctrl},
                                 TKeyStroke{Letter('H'), Ctrl}}) {
        driver.Press(key.Key, key.Modifiers);
        EXPECT_EQ(driver.Text(*Form1->Edit1), "1") << "after the key " << static_cast<int>(key.Key);
    }
    // A digit still goes in, and "12" rather than "21" shows that the refused keys left the caret
    // at the end.
    driver.Type("2");
    EXPECT_EQ(driver.Text(*Form1->Edit1), "12");
}

// Home, End, the arrows and Delete send no character, so the digit filter does not stop them. The
// text goes from "1" to "1234", loses its first digit to become "234", loses the "3" to become
// "24", and takes a "0" before the "4" to become "204".
void KeysWithoutACharacterKeepTheirEditing(TWindowDriver& driver)
{
    driver.Click(*Form1->Edit2);
    driver.Press(TKey::End);
    driver.Type("234");
    driver.Press(TKey::Home);
    driver.Press(TKey::Delete);
    EXPECT_EQ(driver.Text(*Form1->Edit2), "234");
    driver.Press(TKey::Right);
    driver.Press(TKey::Delete);
    EXPECT_EQ(driver.Text(*Form1->Edit2), "24");
    driver.Press(TKey::End);
    driver.Press(TKey::Left);
    driver.Type("0");
    EXPECT_EQ(driver.Text(*Form1->Edit2), "204");
}

// Entering with Tab highlights the whole text in edits and lists alike, while a click leaves no
// highlight. Where the click puts the caret is not checked, only that nothing is highlighted.
void TabHighlightsAndAClickPlacesTheCaret(TWindowDriver& driver)
{
    TabTo(driver, *Form1->Edit3);
    EXPECT_EQ(driver.EditState(*Form1->Edit3), (toolkit::TEditState{"1", 0, 1}));
    TabTo(driver, *Form1->ComboBox7);
    EXPECT_EQ(driver.EditState(*Form1->ComboBox7), (toolkit::TEditState{"100", 0, 3}));
    driver.Click(*Form1->Edit1);
    EXPECT_EQ(NameOf(driver.Focused()), "Edit1");
    EXPECT_EQ(driver.EditState(*Form1->Edit1).SelLength, 0);
}

void TypingCompletesFromTheEntries(TWindowDriver& driver)
{
    const toolkit::TComboBox& diameters = *Form1->ComboBox5;
    TabTo(driver, diameters);
    EXPECT_EQ(driver.EditState(diameters), (toolkit::TEditState{"10", 0, 2})) << "entered with Tab";
    // The "1" replaces the highlighted "10" and is completed to "10" again, with the added "0"
    // highlighted from position 1 so that the next character overwrites it.
    driver.Type("1");
    EXPECT_EQ(driver.EditState(diameters), (toolkit::TEditState{"10", 1, 1})) << "\"0\" highlighted";
    EXPECT_EQ(diameters.ItemIndex(), 0);
    // The "5" replaces the highlighted "0", giving "15", which is entry 15 - 10 = 5.
    driver.Type("5");
    EXPECT_EQ(driver.EditState(diameters), (toolkit::TEditState{"15", 2, 0}));
    EXPECT_EQ(diameters.ItemIndex(), 5);
    // Nothing highlighted: the whole text and the character, wherever the caret stands.
    driver.Pick(diameters, 0);
    // Home drops the highlight and puts the caret in front of "10". The "0" is still added at the
    // end, giving "100" and not "010", and entry 90 is selected.
    driver.Press(TKey::Home);
    driver.Type("0");
    EXPECT_EQ(driver.Text(diameters), "100");
    EXPECT_EQ(diameters.ItemIndex(), 90);
    // A character that begins no entry goes in as typed, and "1007" is no entry: none is selected,
    // so no calculation uses a diameter the list no longer shows.
    driver.Type("7");
    EXPECT_EQ(driver.Text(diameters), "1007");
    EXPECT_EQ(diameters.ItemIndex(), -1);
    driver.Click(*Form1->Button2);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Text, "'' is not a valid integer value.");
    EXPECT_EQ(driver.Text(*Form1->Label12), "");
}

// Delete that leaves the text of an entry selects that entry.
void DeleteSelectsTheEntryTheTextEquals(TWindowDriver& driver)
{
    const toolkit::TComboBox& diameters = *Form1->ComboBox5;
    // Entry 20 is 10 + 20 = 30. The added "5" makes "305", which is no entry, and deleting it
    // again brings back both the text and the selection.
    driver.Pick(diameters, 20);
    driver.Press(TKey::End);
    driver.Type("5");
    EXPECT_EQ(driver.Text(diameters), "305");
    EXPECT_EQ(diameters.ItemIndex(), -1);
    driver.Press(TKey::Left);
    driver.Press(TKey::Delete);
    EXPECT_EQ(driver.Text(diameters), "30");
    EXPECT_EQ(diameters.ItemIndex(), 20);
}

// "10" is an entry, but Backspace leaves no entry selected: the list reads as empty.
void BackspaceLeavesNoEntryUntilOneIsPicked(TWindowDriver& driver)
{
    // Puts 0,026 in the label first, so the failed calculation below can be seen to leave it
    // alone.
    driver.Click(*Form1->Button2);
    driver.Pick(*Form1->ComboBox5, 90);
    driver.Press(TKey::End);
    driver.Press(TKey::Backspace);
    EXPECT_EQ(driver.Text(*Form1->ComboBox5), "10");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), -1);
    driver.Click(*Form1->Button2);
    ExpectOneBox(driver, TBoxKind::Error, NoIntegerInTheEmptyText);
    EXPECT_EQ(driver.Text(*Form1->Label12), "0,026");
    // The text is "10" already, but picking the entry gives the list a selection again. Entry 2 of
    // the lengths is 3 + 2 × 0,5 = 4 m.
    driver.Pick(*Form1->ComboBox5, 0);
    driver.Pick(*Form1->ComboBox4, 2);
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.Text(*Form1->Label12), "0,037");
    // Still the one box from before: the last calculation raised no error.
    EXPECT_EQ(driver.Boxes().size(), 1u);
}

// With the whole text highlighted, one Backspace clears the list and its selection. The lengths
// include halves, so the empty text is reported as a bad floating point value and not as a bad
// integer.
void BackspaceOnAWholeHighlightEmptiesTheLengths(TWindowDriver& driver)
{
    TabTo(driver, *Form1->ComboBox4);
    driver.Press(TKey::Backspace);
    EXPECT_EQ(driver.Text(*Form1->ComboBox4), "");
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), -1);
    driver.Press(TKey::Backspace);  // in an empty edit part: nothing changes
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), -1);
    driver.Click(*Form1->Button2);
    ExpectOneBox(driver, TBoxKind::Error, "'' is not a valid floating point value.");
}

void TheArrowKeysStepThroughTheEntries(TWindowDriver& driver)
{
    // Down moves from entry 0 to entry 1, which is 3 + 0,5 = 3,5 m, and the edit part follows.
    TabTo(driver, *Form1->ComboBox4);
    driver.Press(TKey::Down);
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), 1);
    EXPECT_EQ(driver.Text(*Form1->ComboBox4), "3,5");
}

// 8 m with 100 cm: no volume; the diameter list goes back to "10" and no stale volume stays.
void TheMissingLogsGetTheInformationBox(TWindowDriver& driver)
{
    // A result has to be on show first, or its clearing could not be told from a label that was
    // never filled.
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.Text(*Form1->Label12), "0,026");
    ChooseTheMissingLogs(driver);
    // The answer is set before the click, because the click is what opens the box.
    driver.AnswerNextBox({{TKey::Enter}});
    driver.Click(*Form1->Button2);
    ExpectOneBox(driver, TBoxKind::Information, MissingLogs);
    EXPECT_EQ(driver.Boxes()[0].KeysUntilClosed, 1) << "Enter closes it";
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 0);
    EXPECT_EQ(driver.Text(*Form1->ComboBox5), "10");
    EXPECT_EQ(driver.Text(*Form1->Label12), "");
    // The reset starts no calculation; the next click does.
    driver.Click(*Form1->Button2);
    // The list is back at 10 cm while the length is still 8 m, so the expected text is worked out
    // for 8 m, 10 cm and one log. The count below shows that this click opened no second box.
    EXPECT_EQ(driver.Text(*Form1->Label12), calc::VolumeToText(*calc::RoundLogVolume(8, 10, 1)));
    EXPECT_EQ(driver.Boxes().size(), 1u);
}

void TheInformationBoxClosesOnlyOnThePlainKeys(TWindowDriver& driver)
{
    ChooseTheMissingLogs(driver);
    // The first three strokes carry a modifier and must leave the box open, so the plain Escape is
    // the fourth key.
    driver.AnswerNextBox({{TKey::Enter, Ctrl}, {TKey::Escape, Shift}, {TKey::Enter, Alt}, {TKey::Escape}});
    driver.Click(*Form1->Button2);
    // Closing the first box put the diameter back to "10", so the missing pair has to be chosen
    // again before another box can open.
    ChooseTheMissingLogs(driver);
    driver.AnswerNextBox({{TKey::Space}});
    driver.Click(*Form1->Button2);
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[0].KeysUntilClosed, 4) << "Esc, after Ctrl+Enter, Shift+Esc and Alt+Enter";
    EXPECT_EQ(driver.Boxes()[1].KeysUntilClosed, 1) << "Space on its button";
}

void CtrlCCopiesTheInformationBoxAsSevenLines(TWindowDriver& driver)
{
    // Starts from an empty clipboard, so empty text after the first box means that neither stroke
    // copied.
    driver.SetClipboardText("");
    ChooseTheMissingLogs(driver);
    driver.AnswerNextBox({{Letter('C'), Ctrl | Shift}, {Letter('C'), Ctrl | Alt}, {TKey::Enter}});
    driver.Click(*Form1->Button2);
    EXPECT_EQ(driver.ClipboardText(), "") << "Ctrl+Shift+C and Ctrl+Alt+C copy nothing";
    ChooseTheMissingLogs(driver);
    driver.AnswerNextBox({{Letter('C'), Ctrl}, {TKey::Enter}});
    driver.Click(*Form1->Button2);
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[1].KeysUntilClosed, 2) << "the box stays open after Ctrl+C";
    // A line of 27 dashes stands before, between and after the caption, the message and the button
    // line: four dividers and three texts make seven lines, each ended by CR LF. The three spaces
    // after "OK" are part of the copied text.
    const std::string divider(27, '-');
    EXPECT_EQ(driver.ClipboardText(), divider + "\r\n" + ui::ApplicationTitle() + "\r\n" + divider + "\r\n" +
                                          MissingLogs + "\r\n" + divider + "\r\n" + "OK   \r\n" + divider + "\r\n");
}

void OfTwoFailingInputsOnlyTheFirstIsReported(TWindowDriver& driver)
{
    // Both inputs of one calculation are made to fail: the list is emptied, and the quantity is
    // beyond a 32-bit integer, whose largest value is 2147483647.
    TabTo(driver, *Form1->ComboBox1);
    driver.Press(TKey::Backspace);
    ASSERT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    TabTo(driver, *Form1->Edit1);
    driver.Type("99999999999");
    driver.Click(*Form1->Button1);
    ExpectOneBox(driver, TBoxKind::Error, NoIntegerInTheEmptyText);
    // With the list mended, the next click gets as far as the quantity and reports it. Neither
    // click writes a result.
    driver.Pick(*Form1->ComboBox1, 3);
    driver.Click(*Form1->Button1);
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[1].Text, "'99999999999' is not a valid integer value.");
    EXPECT_EQ(driver.Text(*Form1->Label5), "");
}

void EnterAndSpacePressOnlyTheFocusedButton(TWindowDriver& driver)
{
    // The focus is in a text field, so Enter and Escape must start no calculation; a default
    // button would have filled a label.
    TabTo(driver, *Form1->Edit2);
    driver.Press(TKey::Enter);
    driver.Press(TKey::Escape);
    EXPECT_EQ(driver.Text(*Form1->Label17), "") << "no default or cancel button";
    TabTo(driver, *Form1->Button3);
    driver.Press(TKey::Enter);
    EXPECT_EQ(driver.Text(*Form1->Label17), "0,0132");
    TabTo(driver, *Form1->Button1);
    driver.Press(TKey::Space);
    EXPECT_EQ(driver.Text(*Form1->Label5), "0,06");
    EXPECT_TRUE(driver.Boxes().empty());
}

void TabWalksTheSequenceBothWays(TWindowDriver& driver)
{
    // The order of the focus stops, which differs from the numbering of the controls: Edit2 comes
    // last, after Button3.
    const std::vector<std::string> sequence = {"ComboBox1", "ComboBox2", "ComboBox3", "Button1", "Edit1",
                                               "ComboBox4", "ComboBox5", "Button2",   "Edit3",   "ComboBox6",
                                               "ComboBox7", "ComboBox8", "Button3",   "Edit2"};
    driver.Click(*Form1->ComboBox1);
    std::vector<std::string> forward = {NameOf(driver.Focused())};
    // The start plus 14 Tabs gives 15 names, the last of them ComboBox1 again, which proves that
    // the sequence closes into a ring.
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        driver.Press(TKey::Tab);
        forward.push_back(NameOf(driver.Focused()));
    }
    std::vector<std::string> expected = sequence;
    expected.push_back("ComboBox1");
    EXPECT_EQ(forward, expected);
    // The focus is back on ComboBox1, so Shift+Tab meets Edit2 first and ComboBox1 last. Putting
    // each name in front turns the walk round, and it can be compared with the same sequence.
    std::vector<std::string> backward;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        driver.Press(TKey::Tab, Shift);
        backward.insert(backward.begin(), NameOf(driver.Focused()));
    }
    EXPECT_EQ(backward, sequence);
}

} // namespace

// The functions above have internal linkage, so other files reach them only through this table: a
// new scenario needs a row here. It is built on the first call, and later calls return the same
// object.
const std::vector<TScenario>& Form1Scenarios()
{
    static const std::vector<TScenario> table = {
        {"TheWindowComesUpWithItsDefaults", TheWindowComesUpWithItsDefaults},
        {"TheDefaultsGiveTheWorkedExamples", TheDefaultsGiveTheWorkedExamples},
        {"TwelveLogsOfFourAndAHalfMetres", TwelveLogsOfFourAndAHalfMetres},
        {"NoPiecesGiveNoVolume", NoPiecesGiveNoVolume},
        {"APointMarkWritesPointsAndStillReadsTheHalfMetres", APointMarkWritesPointsAndStillReadsTheHalfMetres},
        {"AnEmptiedQuantityIsReportedAndTheResultStays", AnEmptiedQuantityIsReportedAndTheResultStays},
        {"OfTwoFailingInputsOnlyTheFirstIsReported", OfTwoFailingInputsOnlyTheFirstIsReported},
        {"TheQuantityTakesOnlyDigits", TheQuantityTakesOnlyDigits},
        {"KeysWithoutACharacterKeepTheirEditing", KeysWithoutACharacterKeepTheirEditing},
        {"TabHighlightsAndAClickPlacesTheCaret", TabHighlightsAndAClickPlacesTheCaret},
        {"TypingCompletesFromTheEntries", TypingCompletesFromTheEntries},
        {"DeleteSelectsTheEntryTheTextEquals", DeleteSelectsTheEntryTheTextEquals},
        {"BackspaceLeavesNoEntryUntilOneIsPicked", BackspaceLeavesNoEntryUntilOneIsPicked},
        {"BackspaceOnAWholeHighlightEmptiesTheLengths", BackspaceOnAWholeHighlightEmptiesTheLengths},
        {"TheArrowKeysStepThroughTheEntries", TheArrowKeysStepThroughTheEntries},
        {"TheMissingLogsGetTheInformationBox", TheMissingLogsGetTheInformationBox},
        {"TheInformationBoxClosesOnlyOnThePlainKeys", TheInformationBoxClosesOnlyOnThePlainKeys},
        {"CtrlCCopiesTheInformationBoxAsSevenLines", CtrlCCopiesTheInformationBoxAsSevenLines},
        {"EnterAndSpacePressOnlyTheFocusedButton", EnterAndSpacePressOnlyTheFocusedButton},
        {"TabWalksTheSequenceBothWays", TabWalksTheSequenceBothWays},
    };
    return table;
}

} // namespace windowtest
