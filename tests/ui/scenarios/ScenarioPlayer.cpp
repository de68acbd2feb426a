/*
 * Turns the steps of one parsed row into calls on the window driver and GoogleTest checks. Run
 * takes the steps in order and points step_ at the current one. Do looks for its verb among the
 * actions, then hands on to DoWithFiles and Expect, where an unmatched verb throws. Words, Word,
 * Text, Number and Control read their arguments from step_, so they work only while Run is playing
 * a step. A step that throws or fails an ASSERT ends the row, while a failed EXPECT is noted and
 * the row goes on.
 */
#include "tests/ui/scenarios/ScenarioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "calc/NumericText.h"
#include "ui/app/Frame.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

namespace toolkit {
// GoogleTest finds PrintTo by the namespace of its argument, so it has to stand in toolkit beside
// TEditState.
inline void PrintTo(const TEditState& state, std::ostream* out)
{
    *out << '"' << state.Text << "\" highlighted from " << state.SelStart << " for " << state.SelLength;
}
} // namespace toolkit

namespace windowtest {

namespace {

// Its size() counts bytes, not characters, which is the unit ExpectCut subtracts from the label's
// text.
constexpr std::string_view Ellipsis = "\u2026";

struct TKeyName {
    std::string_view Name;
    TKey Key;
};

// The size has to match the entries: a spare element would have an empty name, and KeyStroke would
// then accept "Ctrl+" as a key.
constexpr std::array<TKeyName, 16> KeyNames = {{
    {"Backspace", TKey::Backspace}, {"Tab", TKey::Tab}, {"Enter", TKey::Enter}, {"Escape", TKey::Escape},
    {"Space", TKey::Space}, {"End", TKey::End}, {"Home", TKey::Home}, {"Left", TKey::Left}, {"Up", TKey::Up},
    {"Right", TKey::Right}, {"Down", TKey::Down}, {"Delete", TKey::Delete}, {"F4", TKey::F4},
    {"Insert", TKey::Insert}, {"Menu", TKey::Menu}, {"F10", TKey::F10},
}};

// "Ctrl+Shift+C": the modifiers, then the key.
TKeyStroke KeyStroke(std::string_view text)
{
    TKeyStroke stroke{};
    // Each pass cuts one modifier off the front: "Ctrl+Shift+C" sets Ctrl, then Shift, and leaves
    // "C" as the key. "Ctrl+" leaves an empty text, which matches no key below and throws.
    for (std::size_t plus; (plus = text.find('+')) != std::string_view::npos; text.remove_prefix(plus + 1)) {
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "Shift")
            stroke.Modifiers = stroke.Modifiers | Shift;
        else if (modifier == "Ctrl")
            stroke.Modifiers = stroke.Modifiers | Ctrl;
        else if (modifier == "Alt")
            stroke.Modifiers = stroke.Modifiers | Alt;
        else
            throw std::invalid_argument("no modifier " + std::string(modifier));
    }
    // Letters are written as capitals: "c" or "5" falls through to the named keys and throws
    // there.
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
        stroke.Key = Letter(text[0]);
        return stroke;
    }
    const auto named = std::find_if(KeyNames.begin(), KeyNames.end(), [&](const TKeyName& k) { return k.Name == text; });
    if (named == KeyNames.end())
        throw std::invalid_argument("no key " + std::string(text));
    stroke.Key = named->Key;
    return stroke;
}

// The globals are read anew at each call, so a form counts from the moment its pointer is set. A
// form that is not there throws, which is why expect-shown and expect-hidden read Form2
// themselves.
toolkit::TForm& FormNamed(const std::string& name)
{
    if (name == "Form1" && Form1 != nullptr)
        return *Form1;
    if (name == "Form2" && Form2 != nullptr)
        return *Form2;
    throw std::invalid_argument("no form " + name + " is open");
}

std::string NameOf(const toolkit::TWinControl* control) { return control != nullptr ? control->Name() : "none"; }

// Goes on behind the inserted text, so a token inside the replacement is not replaced again and
// the loop ends. The token must not be empty: find would match at every position and the text
// would grow without end.
void Replace(std::string& text, std::string_view token, const std::string& by)
{
    for (std::size_t at = 0; (at = text.find(token, at)) != std::string::npos; at += by.size())
        text.replace(at, token.size(), by);
}

toolkit::backend::TAnswer AnswerNamed(std::string_view name)
{
    if (name == "Yes")
        return toolkit::backend::TAnswer::Yes;
    if (name == "No")
        return toolkit::backend::TAnswer::No;
    if (name == "Cancel")
        return toolkit::backend::TAnswer::Cancel;
    throw std::invalid_argument("an answer is Yes, No or Cancel");
}

// One row played step by step; a step written wrong throws std::invalid_argument.
class TPlay {
public:
    TPlay(const TScenarioRow& row, TWindowDriver& driver) : row_(row), driver_(driver) {}

    void Run()
    {
        for (const TStep& step : row_.Steps) {
            step_ = &step;
            // Every failure noted while this lives carries the step's line in the table, also
            // those from helpers and from the catch below, so it stands outside the try.
            const testing::ScopedTrace trace("tests/ui/scenarios/Scenarios.txt", step.Line, step.Verb);
            try {
                Do();
            } catch (const std::exception& error) {
                // The later steps build on this one, so the row ends here instead of reporting
                // what merely follows from it.
                ADD_FAILURE() << error.what();
                return;
            }
            // A failed ASSERT returns only from the helper it stands in, such as TabTo or
            // ExpectBox; this check is what stops the row.
            if (testing::Test::HasFatalFailure())
                return;
        }
    }

private:
    void Do()
    {
        const std::string& verb = step_->Verb;
        if (verb == "mark") {
            // Compares the steps' addresses, so a second mark is refused even when it is written
            // just like the first. The size is in bytes: a mark of several bytes in UTF-8 is
            // refused too.
            if (step_ != &row_.Steps.front() || Text(0).size() != 1)
                throw std::invalid_argument("mark wants one character, as the first step");
            Words(1);
            calc::SetDecimalMark(Text(0)[0]);
        } else if (verb == "click") {
            // The count is checked before the arguments are read, here and in most verbs, so a
            // surplus word is an error and not silently passed over.
            Words(1);
            driver_.Click(Control<toolkit::TControl>(0));
        } else if (verb == "type") {
            Words(1);
            driver_.Type(Text(0));
        } else if (verb == "press") {
            Words(1);
            const TKeyStroke key = KeyStroke(Word(0));
            driver_.Press(key.Key, key.Modifiers);
        } else if (verb == "tab-to") {
            Words(1);
            TabTo(Control<toolkit::TWinControl>(0));
        } else if (verb == "pick") {
            Words(2);
            const auto& list = Control<toolkit::TComboBox>(0);
            // The table names the entry by its text; the driver wants its place in the list.
            driver_.Pick(list, IndexOf(list, Text(1)));
        } else if (verb == "select-all") {
            Words(1);
            driver_.SelectAll(Control<toolkit::TWinControl>(0));
        } else if (verb == "paste") {
            Words(0);
            driver_.Paste();
        } else if (verb == "cut") {
            Words(0);
            driver_.Cut();
        } else if (verb == "clipboard") {
            Words(1);
            driver_.SetClipboardText(Text(0));
        } else if (verb == "answer-box") {
            std::vector<TKeyStroke> keys;
            // Takes as many keys as the step has, also none, which hands the driver an empty list.
            for (std::size_t i = 0; i < step_->Words.size(); ++i)
                keys.push_back(KeyStroke(Word(i)));
            driver_.AnswerNextBox(std::move(keys));
        } else if (verb == "right-click") {
            Words(1);
            driver_.RightClick(Control<toolkit::TControl>(0));
        } else if (verb == "choose") {
            Words(1);
            driver_.ChooseMenuItem(Text(0));
        } else if (verb == "click-row") {
            Words(2);
            // Rows count from 1 in the table and from 0 in the driver: row 3 is clicked as 2.
            driver_.ClickGridRow(Control<toolkit::TGrid>(0), Number(1) - 1);
        } else if (verb == "walk") {
            Walk();
        } else {
            DoWithFiles();
        }
    }

    // The question box, the file dialogs and the scenario's files.
    void DoWithFiles()
    {
        const std::string& verb = step_->Verb;
        if (verb == "answer-question") {
            Words(1);
            driver_.AnswerNextQuestion(AnswerNamed(Word(0)));
        } else if (verb == "choose-file") {
            Words(1);
            const std::string name = TextOrNone(0);
            // Both none and "" become nullopt. Unlike in write-file, the name does not go through
            // PathOf, so a file in the scenario's folder is written with ${folder}.
            driver_.ChooseNextFile(name.empty() ? std::nullopt : std::optional<std::string>(name));
        } else if (verb == "write-file") {
            Words(2);
            // Binary keeps the line ends as the table wrote them. The stream is a temporary,
            // closed at the end of the statement, so the next step finds the file written out.
            std::ofstream(PathOf(Text(0)), std::ios::binary) << Text(1);
        } else if (verb == "drop-file") {
            Words(1);
            // Drops on the form of the row; the step itself cannot name another.
            driver_.DropFiles(FormNamed(row_.Form), {PathOf(Text(0))});
        } else {
            Expect();
        }
    }

    void Expect()
    {
        const std::string& verb = step_->Verb;
        if (verb == "expect-text") {
            Words(2);
            EXPECT_EQ(driver_.Text(Control<toolkit::TControl>(0)), Text(1));
        } else if (verb == "expect-cut") {
            Words(2);
            ExpectCut(Control<toolkit::TLabel>(0), Text(1));
        } else if (verb == "expect-edit") {
            Words(4);
            EXPECT_EQ(driver_.EditState(Control<toolkit::TWinControl>(0)),
                      (toolkit::TEditState{Text(1), Number(2), Number(3)}));
        } else if (verb == "expect-entry") {
            Words(2);
            ExpectEntry(Control<toolkit::TComboBox>(0));
        } else if (verb == "expect-focus") {
            Words(1);
            // With no focus NameOf gives "none", so the step expects that with the bare word none.
            // Only the name is compared, not the form it belongs to.
            EXPECT_EQ(NameOf(driver_.Focused()), Word(0));
        } else if (verb == "expect-no-drop-down") {
            Words(0);
            EXPECT_FALSE(driver_.DropDownOpen());
        } else if (verb == "expect-tooltip") {
            Words(2);
            EXPECT_EQ(driver_.Tooltip(Control<toolkit::TControl>(0)), TextOrNone(1));
        } else if (verb == "expect-clipboard") {
            Words(1);
            EXPECT_EQ(driver_.ClipboardText(), Text(0));
        } else if (verb == "expect-boxes") {
            Words(1);
            EXPECT_EQ(driver_.Boxes().size(), static_cast<std::size_t>(Number(0)));
        } else if (verb == "expect-box") {
            ExpectBox();
        } else if (verb == "expect-menu") {
            std::vector<std::string> items;
            for (std::size_t i = 0; i < step_->Words.size(); ++i)
                items.push_back(TextOrNone(i));
            // A lone none was read as one empty item; it stands for a menu without items.
            if (items == std::vector<std::string>{""})
                items.clear();
            EXPECT_EQ(driver_.MenuItems(), items);
        } else if (verb == "expect-rows") {
            Words(2);
            EXPECT_EQ(driver_.GridRowCount(Control<toolkit::TGrid>(0)), Number(1));
        } else if (verb == "expect-row") {
            ExpectRow();
        } else if (verb == "expect-selected-row") {
            Words(2);
            // The driver's index is moved to the table's count from 1, so an expected 0 matches an
            // index of -1.
            EXPECT_EQ(driver_.GridSelectedRow(Control<toolkit::TGrid>(0)) + 1, Number(1));
        } else if (verb == "expect-in-file") {
            Words(2);
            const std::string text = FileText(Text(0));
            EXPECT_NE(text.find(Text(1)), std::string::npos) << Text(0) << " holds:\n" << text;
        } else if (verb == "expect-caption") {
            Words(2);
            EXPECT_EQ(FormNamed(Word(0)).Caption(), Text(1));
        } else if (verb == "expect-running") {
            Words(0);
            EXPECT_FALSE(toolkit::Application->Terminated());
        } else if (verb == "expect-shown" || verb == "expect-hidden") {
            Words(1);
            // FormNamed throws for a Form2 that is not there, but here a null Form2 is an answer:
            // it counts as hidden. For other names the throw stays.
            const toolkit::TForm* form = Word(0) == "Form2" ? Form2 : &FormNamed(Word(0));
            EXPECT_EQ(form != nullptr && form->Visible(), verb == "expect-shown") << Word(0);
        } else {
            throw std::invalid_argument("no step " + verb);
        }
    }

    std::string PathOf(const std::string& name) { return driver_.Folder() + "/" + name; }

    // A file that cannot be opened reads as the empty text, so expect-in-file then fails with
    // nothing shown after "holds:".
    std::string FileText(const std::string& name)
    {
        std::ifstream file(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    void Words(std::size_t count) const
    {
        if (step_->Words.size() != count)
            throw std::invalid_argument(step_->Verb + " wants " + std::to_string(count) + " words");
    }

    // Refuses a quoted word, so a name and a text cannot stand in for each other. The message
    // counts words from 1, without the verb. The reference points into the row.
    const std::string& Word(std::size_t index) const
    {
        if (index >= step_->Words.size() || step_->Words[index].Quoted)
            throw std::invalid_argument("word " + std::to_string(index + 1) + " is not a name");
        return step_->Words[index].Text;
    }

    // Returns a copy because the placeholders are filled in on it; the row keeps the text as
    // written.
    std::string Text(std::size_t index) const
    {
        if (index >= step_->Words.size() || !step_->Words[index].Quoted)
            throw std::invalid_argument("word " + std::to_string(index + 1) + " is not a text");
        std::string text = step_->Words[index].Text;
        Replace(text, "${title}", ui::ApplicationTitle());
        // Folder() is asked only for a text that names it.
        if (text.find("${folder}") != std::string::npos)
            Replace(text, "${folder}", driver_.Folder());
        return text;
    }

    // A text, or the word none for the empty text.
    std::string TextOrNone(std::size_t index) const
    {
        if (index < step_->Words.size() && !step_->Words[index].Quoted && step_->Words[index].Text == "none")
            return "";
        return Text(index);
    }

    // Digits only, so a sign is refused and "-1" throws. Digits too large for an int make stoi
    // throw std::out_of_range, which Run reports like any other exception.
    int Number(std::size_t index) const
    {
        const std::string& word = Word(index);
        if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument(word + " is not a number");
        return std::stoi(word);
    }

    // "ComboBox1" is looked up on the row's form, "Form1.Label5" on Form1 whatever the row's form
    // is. The cast yields null both for a null component and for one of another kind, so the two
    // share one error.
    template <class Kind>
    const Kind& Control(std::size_t index) const
    {
        const std::string& name = Word(index);
        const std::size_t dot = name.find('.');
        toolkit::TForm& form = FormNamed(dot == std::string::npos ? row_.Form : name.substr(0, dot));
        const auto* control = dynamic_cast<const Kind*>(form.FindComponent(dot == std::string::npos ? name : name.substr(dot + 1)));
        if (control == nullptr)
            throw std::invalid_argument("no control " + name + " of that kind");
        return *control;
    }

    // The whole entry has to match, and of equal entries the first one counts.
    static int IndexOf(const toolkit::TComboBox& list, const std::string& entry)
    {
        const std::vector<std::string>& entries = list.Items()->Items();
        const auto found = std::find(entries.begin(), entries.end(), entry);
        if (found == entries.end())
            throw std::invalid_argument(list.Name() + " has no entry " + entry);
        return static_cast<int>(found - entries.begin());
    }

    // Tab until the focus is in the control: it is entered with the keyboard.
    void TabTo(const toolkit::TWinControl& control)
    {
        // The limit of 30 presses ends the loop when the focus never gets there; a control that
        // already has the focus is not tabbed to at all.
        for (int i = 0; i < 30 && driver_.Focused() != &control; ++i)
            driver_.Press(TKey::Tab);
        ASSERT_EQ(NameOf(driver_.Focused()), control.Name()) << "Tab never reached it";
    }

    // Presses the key once for each named control: "walk Tab Edit1 Edit2" presses Tab twice and
    // notes the focus after each press. The two lists are compared only at the end, so a failure
    // shows the whole path.
    void Walk()
    {
        if (step_->Words.size() < 2)
            throw std::invalid_argument("walk wants a key and the controls");
        const TKeyStroke key = KeyStroke(Word(0));
        std::vector<std::string> expected, walked;
        for (std::size_t i = 1; i < step_->Words.size(); ++i) {
            // Takes the control's own name, since the word may carry a form before the dot and
            // NameOf never does.
            expected.push_back(Control<toolkit::TWinControl>(i).Name());
            driver_.Press(key.Key, key.Modifiers);
            walked.push_back(NameOf(driver_.Focused()));
        }
        EXPECT_EQ(walked, expected);
    }

    // The native list and the list the handlers read agree on the entry.
    void ExpectEntry(const toolkit::TComboBox& list)
    {
        const std::string entry = TextOrNone(1);
        // An expected none is index -1 on both sides; an entry missing from the list throws before
        // anything is compared.
        const int expected = entry.empty() ? -1 : IndexOf(list, entry);
        EXPECT_EQ(driver_.SelectedIndex(list), expected) << "the native selection";
        EXPECT_EQ(list.ItemIndex(), expected) << "the selection the calculation reads";
    }

    // For the whole text "Steel 45" a label showing "Ste…" passes: "Ste" is left without the
    // ellipsis and begins the whole. A bare ellipsis fails, and so does a label shown uncut. The
    // caption and the tooltip must still hold the whole text.
    void ExpectCut(const toolkit::TLabel& label, const std::string& whole)
    {
        const std::string shown = driver_.Text(label);
        ASSERT_TRUE(shown.ends_with(Ellipsis)) << shown;
        const std::string begun = shown.substr(0, shown.size() - Ellipsis.size());
        EXPECT_TRUE(!begun.empty() && whole.starts_with(begun)) << "\"" << shown << "\" shows the beginning of " << whole;
        EXPECT_EQ(label.Caption(), whole);
        EXPECT_EQ(driver_.Tooltip(label), whole);
    }

    // The row's cells from the first column on, as the native view shows them.
    void ExpectRow()
    {
        if (step_->Words.size() < 3)
            throw std::invalid_argument("expect-row wants the grid, the row and its cells");
        const auto& grid = Control<toolkit::TGrid>(0);
        const int row = Number(1) - 1;
        // Words 0 and 1 are the grid and the row, so word 2 is column 0 for the driver and "column
        // 1" in the message. Columns beyond the cells given are not checked.
        for (std::size_t i = 2; i < step_->Words.size(); ++i)
            EXPECT_EQ(driver_.GridCellText(grid, row, static_cast<int>(i - 2)), Text(i)) << "column " << i - 1;
    }

    void ExpectBox()
    {
        if (step_->Words.size() != 3 && step_->Words.size() != 4)
            throw std::invalid_argument("expect-box wants its number, kind, text and maybe its keys");
        const int number = Number(0);
        const std::string& kind = Word(1);
        if (kind != "error" && kind != "information" && kind != "question")
            throw std::invalid_argument("a box is of kind error, information or question");
        // Both checks come before the indexing below: the first refuses a number past the last
        // box, the second refuses 0, which would index -1.
        ASSERT_GE(driver_.Boxes().size(), static_cast<std::size_t>(number)) << "so many boxes never opened";
        ASSERT_GE(number, 1);
        const TSeenBox& box = driver_.Boxes()[static_cast<std::size_t>(number - 1)];
        // The kind was checked above, so the last branch can only mean information.
        EXPECT_EQ(box.Kind, kind == "error" ? TBoxKind::Error : kind == "question" ? TBoxKind::Question : TBoxKind::Information);
        EXPECT_EQ(box.Text, Text(2));
        EXPECT_EQ(box.Caption, ui::ApplicationTitle());
        // The fourth word is optional; without it the number of keys is not checked.
        if (step_->Words.size() == 4) {
            EXPECT_EQ(box.KeysUntilClosed, Number(3)) << "keys of its answer pressed until it closed";
        }
    }

    const TScenarioRow& row_;
    TWindowDriver& driver_;
    // Points into row_.Steps, null until Run sets it; the row and the driver are held by reference
    // and must outlive the play.
    const TStep* step_ = nullptr;
};

} // namespace

void PlayScenario(const TScenarioRow& row, TWindowDriver& driver)
{
    TPlay(row, driver).Run();
}

} // namespace windowtest
