// A seeded random "monkey" over Form1: ten thousand keys and clicks of every kind, through the
// window driver of the backend it is linked with, and after each step the window's invariants: the
// lists keep their entries, the fields hold digits only, no drop-down is left open, and a result
// label changes only by the click of its Calculate button, to what the core gives for the inputs of
// that moment; a failing or missing calculation shows its one box and leaves the label as the
// rules say.
//   FakeForm1MonkeyTest [seed] [steps]      QtForm1MonkeyTest [seed] [steps]

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "calc/Failures.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "tests/ui/driver/WindowDriver.h"
#include "ui/app/Form1Layout.h"
#include "ui/app/FrameRules.h"
#include "ui/app/Unit1.h"
#include "ui/toolkit/rules/Utf8.h"

using namespace windowtest;

namespace {

// The text expected when the core gives no log volume. CheckResults compares it with the box's
// text as a whole, so a change of the wording in the program must be made here too.
const std::string MissingLogs = "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.";

// What a click of a Calculate button must lead to, worked out from the inputs before it.
struct TOutcome {
    // The values also index TMonkey's outcomes_: Volume 0, Failure 1, NoLogs 2. A further kind
    // needs a larger array there and a case in CheckResults.
    enum { Volume, Failure, NoLogs } Kind;
    std::string Text;  // the result text, or the error box's text
};

std::string Entry(const toolkit::TComboBox* list)
{
    return list->Items()->Strings(list->ItemIndex());
}

// Turns a calculation into the outcome a click should have. Only calc::ConversionError becomes a
// Failure; any other exception passes through and ends the run.
TOutcome Expect(const std::function<std::string()>& calculate)
{
    try {
        const std::string text = calculate();
        // Empty text stands for "no volume": ExpectLogs returns it when RoundLogVolume has no
        // value.
        return text.empty() ? TOutcome{TOutcome::NoLogs, MissingLogs} : TOutcome{TOutcome::Volume, text};
    } catch (const calc::ConversionError& failure) {
        return {TOutcome::Failure, ui::ErrorBoxText(failure.what())};
    }
}

TOutcome ExpectBeams()
{
    // The conversions run in this order, and the first to throw decides the failure text, so
    // swapping them could change which message is expected when two inputs are bad.
    return Expect([] {
        const auto thickness = calc::TextToInteger(Entry(Form1->ComboBox1));
        const auto width = calc::TextToInteger(Entry(Form1->ComboBox2));
        const auto length = calc::TextToInteger(Entry(Form1->ComboBox3));
        const auto quantity = calc::TextToInteger(Form1->Edit1->Text());
        return calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity));
    });
}

TOutcome ExpectBoards()
{
    // Width is converted before thickness here, the other way round from the beams; with both bad,
    // the width's message is the one expected.
    return Expect([] {
        const auto width = calc::TextToInteger(Entry(Form1->ComboBox7));
        const auto thickness = calc::TextToInteger(Entry(Form1->ComboBox6));
        const auto length = calc::TextToInteger(Entry(Form1->ComboBox8));
        const auto quantity = calc::TextToInteger(Form1->Edit2->Text());
        return calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity));
    });
}

TOutcome ExpectLogs()
{
    return Expect([] {
        // A log's length goes through a decimal with the comma as its separator, while the other
        // inputs are whole numbers.
        const double length = calc::ToDouble(calc::TextToDecimal(Entry(Form1->ComboBox4), ','));
        const auto diameter = calc::TextToInteger(Entry(Form1->ComboBox5));
        const auto quantity = calc::TextToInteger(Form1->Edit3->Text());
        const auto volume = calc::RoundLogVolume(length, diameter, quantity);
        return volume ? calc::VolumeToText(*volume) : std::string();
    });
}

// Ties a button to its label and to the function that predicts its result. The pointers are
// borrowed from the form, and Expected reads the form's fields at the moment it is called.
struct TCalculator {
    toolkit::TButton* Button;
    toolkit::TLabel* Result;
    TOutcome (*Expected)();
};

// Once Form1 exists.
const std::vector<TCalculator>& Calculators()
{
    // Built at the first call from the controls Form1 has then, and never changed. Element
    // addresses serve as identity: Act hands one out as the pressed button and CheckResults turns
    // it back into an index.
    static const std::vector<TCalculator> calculators = {{Form1->Button1, Form1->Label5, ExpectBeams},
                                                         {Form1->Button3, Form1->Label17, ExpectBoards},
                                                         {Form1->Button2, Form1->Label12, ExpectLogs}};
    return calculators;
}

// Each step takes a snapshot, does one random action and compares the window with the snapshot and
// the prediction. The same seed repeats a run only with the same standard library, because the
// standard does not fix how uniform_int_distribution maps the generator's numbers.
class TMonkey {
public:
    TMonkey(TWindowDriver& driver, unsigned seed) : driver_(driver), random_(seed) {}

    // Returns an empty text, or what went wrong.
    std::string Step()
    {
        // The captions and the number of boxes must be taken before Act, as CheckResults judges
        // the step by the difference.
        const std::vector<std::string> before = Results();
        const std::size_t boxesBefore = driver_.Boxes().size();
        const TCalculator* pressed = nullptr;
        TOutcome expected{};
        Act(pressed, expected);
        for (const toolkit::TComboBox* list : Lists()) {
            const auto* row = ui::FindControl(ui::Form1Layout(), list->Name());
            if (list->Items()->Items() != row->Items) {
                return list->Name() + " lost its entries";
            }
            // An index of -1 is allowed. With five entries, -1 to 4 pass and 5 is a fault.
            if (list->ItemIndex() < -1 || list->ItemIndex() >= list->Items()->Count()) {
                return list->Name() + " selects no entry of its own";
            }
        }
        for (const toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            // An empty field passes too, since nothing in it is found to be other than a digit.
            if (field->Text().find_first_not_of("0123456789") != std::string::npos) {
                return field->Name() + " took a character that is no digit: '" + field->Text() + "'";
            }
        }
        if (driver_.DropDownOpen()) {
            return "a drop-down part was left open";
        }
        return CheckResults(before, boxesBefore, pressed, expected);
    }

    const std::deque<std::string>& History() const { return history_; }
    // How many clicks gave a volume, a failure, the missing logs.
    const int* Outcomes() const { return outcomes_; }

private:
    std::vector<toolkit::TComboBox*> Lists() const
    {
        return {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4,
                Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8};
    }

    std::vector<std::string> Results() const
    {
        std::vector<std::string> results;
        for (const TCalculator& calculator : Calculators()) {
            results.push_back(calculator.Result->Caption());
        }
        return results;
    }

    // A number from 0 to bound - 1, both included. The bound must be at least 1, or the
    // distribution's range would be reversed.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    void Note(const std::string& action)
    {
        // Act notes an action before the driver performs it, so the last entry is the one that led
        // to a fault. The twelve latest are kept, oldest first.
        history_.push_back(action);
        if (history_.size() > 12) {
            history_.pop_front();
        }
    }

    // Tells which Calculate button a Space or Enter would press. With the focus anywhere else it
    // gives null, and the key is then expected to change no result and open no box.
    const TCalculator* FocusedButton() const
    {
        for (const TCalculator& calculator : Calculators()) {
            if (driver_.Focused() == calculator.Button) {
                return &calculator;
            }
        }
        return nullptr;
    }

    // One roll from 0 to 99 picks the action by bands: below 36 types a character, 79 to 88 clicks
    // a Calculate button, 96 to 99 picks a list entry. Where a button will be pressed, the outcome
    // is worked out before the driver acts, because the press itself can change the inputs:
    // missing logs reset the diameter list.
    void Act(const TCalculator*& pressed, TOutcome& expected)
    {
        // The digits stand here twice, so 20 of the 30 characters are digits and the fields fill
        // up, while the rest must be refused. In UTF-32 each Cyrillic letter is one element, so a
        // random index cannot cut one in half.
        static const std::u32string characters = U"01234567890123456789abzжЯ ,.-+";
        const int roll = Below(100);
        if (roll < 36) {
            const std::string character =
                toolkit::EncodeUtf8(characters[static_cast<std::size_t>(Below(static_cast<int>(characters.size())))]);
            // Space presses a focused button; in a field it is one more character to refuse.
            if (character == " ") {
                pressed = FocusedButton();
            }
            if (pressed != nullptr) {
                expected = pressed->Expected();
            }
            Note("type '" + character + "'");
            driver_.Type(character);
        } else if (roll < 46) {
            Note("Backspace");
            driver_.Press(TKey::Backspace);
        } else if (roll < 56) {
            Note("Delete");
            driver_.Press(TKey::Delete);
        } else if (roll < 64) {
            static const TKey moves[] = {TKey::Left, TKey::Right, TKey::Home, TKey::End, TKey::Up, TKey::Down};
            const TKey move = moves[Below(6)];
            Note("move key " + std::to_string(static_cast<int>(move)));
            driver_.Press(move);
        } else if (roll < 72) {
            const bool back = Below(2) == 0;
            Note(back ? "Shift+Tab" : "Tab");
            driver_.Press(TKey::Tab, back ? Shift : NoModifier);
        } else if (roll < 76) {
            // One time in three it is Escape, which must press nothing even with a Calculate
            // button focused.
            const bool escape = Below(3) == 0;
            pressed = escape ? nullptr : FocusedButton();
            if (pressed != nullptr) {
                expected = pressed->Expected();
            }
            Note(escape ? "Escape" : "Enter");
            driver_.Press(escape ? TKey::Escape : TKey::Enter);
        } else if (roll < 79) {
            // Ctrl+E opens the order window, which this monkey does not play: every other letter.
            static constexpr std::string_view letters = "ABCDFGHIJKLMNOPQRSTUVWXYZ";
            const char letter = letters[static_cast<std::size_t>(Below(static_cast<int>(letters.size())))];
            Note(std::string("Ctrl+") + letter);
            driver_.Press(Letter(letter), Ctrl);
        } else if (roll < 89) {
            pressed = &Calculators()[static_cast<std::size_t>(Below(3))];
            expected = pressed->Expected();
            Note("click " + pressed->Button->Name());
            driver_.Click(*pressed->Button);
        } else if (roll < 96) {
            const std::vector<toolkit::TWinControl*> sequence = toolkit::TabSequence(*Form1);
            toolkit::TWinControl* control = sequence[static_cast<std::size_t>(Below(static_cast<int>(sequence.size())))];
            // A Calculate button clicked here would leave pressed null, and its rightful new
            // result would be reported as a fault.
            if (dynamic_cast<toolkit::TButton*>(control) != nullptr) {
                control = Form1->Edit3;  // buttons are clicked above, with their outcome checked
            }
            Note("click " + control->Name());
            driver_.Click(*control);
        } else {
            toolkit::TComboBox* list = Lists()[static_cast<std::size_t>(Below(8))];
            // The last entries often: 8 m with 100 cm is the one combination the table lacks.
            const int count = list->Items()->Count();
            // For a list of ten entries the last comes up with a chance of 1/3 + 2/3 · 1/10, or
            // 40%, instead of 10%.
            const int index = Below(3) == 0 ? count - 1 : Below(count);
            Note("pick entry " + std::to_string(index) + " of " + list->Name());
            driver_.Pick(*list, index);
        }
    }

    // Checks the labels that must not change first, then the pressed button's own by the kind of
    // outcome. An empty text means that all held.
    std::string CheckResults(const std::vector<std::string>& before, std::size_t boxesBefore,
                             const TCalculator* pressed, const TOutcome& expected) const
    {
        const std::vector<std::string> after = Results();
        const std::vector<TCalculator>& calculators = Calculators();
        // The subtraction is unsigned, so it relies on the driver's list of boxes not getting
        // shorter during a step.
        const std::size_t newBoxes = driver_.Boxes().size() - boxesBefore;
        for (std::size_t i = 0; i < calculators.size(); ++i) {
            if (&calculators[i] != pressed && after[i] != before[i]) {
                return calculators[i].Result->Name() + " changed without its button: '" + after[i] + "'";
            }
        }
        if (pressed == nullptr) {
            return newBoxes == 0 ? "" : "a box opened without a Calculate button";
        }
        // Valid because pressed points into this same vector: Button3's entry gives 1, which is
        // also its place in before and after.
        const auto i = static_cast<std::size_t>(pressed - calculators.data());
        ++outcomes_[expected.Kind];
        switch (expected.Kind) {
        case TOutcome::Volume:
            if (after[i] != expected.Text || newBoxes != 0) {
                return pressed->Result->Name() + " shows '" + after[i] + "' instead of '" + expected.Text + "'";
            }
            return "";
        case TOutcome::Failure:
            // The count is tested first, so back() is reached only when a box was opened in this
            // step.
            if (newBoxes != 1 || driver_.Boxes().back().Text != expected.Text) {
                return "no error box '" + expected.Text + "'";
            }
            return after[i] == before[i] ? "" : pressed->Result->Name() + " changed on a failure";
        case TOutcome::NoLogs:
            if (newBoxes != 1 || driver_.Boxes().back().Text != expected.Text) {
                return "no information box for 8 m with 100 cm";
            }
            // Unlike a failure, which keeps the earlier result, missing logs must empty the label
            // and put the diameter list back on its first entry.
            if (Form1->ComboBox5->ItemIndex() != 0 || !after[i].empty()) {
                return "the diameter list or Label12 was not reset after 8 m with 100 cm";
            }
            return "";
        }
        return "";
    }

    TWindowDriver& driver_;
    std::mt19937 random_;
    std::deque<std::string> history_;
    // Mutable because CheckResults is const yet counts here. A press is counted before its result
    // is checked.
    mutable int outcomes_[3] = {};
};

} // namespace

int main(int argc, char** argv)
{
    // An argument that is no number reads as 0, for the seed as for the steps; with 0 steps the
    // loop does not run and the program reports success.
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 20261218U;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 10000;
    // Must come before the first step, since Calculators() reads Form1's controls. The monkey
    // keeps only a reference to the driver, which is declared first and so outlives it.
    std::unique_ptr<TWindowDriver> driver = StartForm1();
    driver->Reset();
    int failures = 0;
    TMonkey monkey(*driver, seed);
    for (int step = 1; step <= steps; ++step) {
        // The run stops at the first fault, and the seed and step printed with it allow the same
        // run to be repeated.
        const std::string fault = monkey.Step();
        if (!fault.empty()) {
            std::fprintf(stderr, "seed %u, step %d: %s\nlast actions:\n", seed, step, fault.c_str());
            for (const std::string& action : monkey.History()) {
                std::fprintf(stderr, "  %s\n", action.c_str());
            }
            failures = 1;
            break;
        }
    }
    if (failures == 0) {
        std::printf("seed %u: %d steps, every invariant held; %d volumes, %d failures, %d missing logs\n", seed, steps,
                    monkey.Outcomes()[TOutcome::Volume], monkey.Outcomes()[TOutcome::Failure],
                    monkey.Outcomes()[TOutcome::NoLogs]);
    }
    return failures;
}
