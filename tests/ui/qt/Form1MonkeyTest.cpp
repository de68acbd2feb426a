// A seeded random "monkey" over Form1: ten thousand keys and clicks of every kind on the real
// widgets, and after each step the window's invariants: the lists keep their entries, the fields
// hold digits only, no drop-down is left open, and a result label changes only by the click of its
// Calculate button, to what the core gives for the inputs of that moment; a failing or missing
// calculation shows its one box and leaves the label as the rules say.
//   QtForm1MonkeyTest [seed] [steps]

#include <QApplication>
#include <QtTest>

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
#include "tests/ui/qt/Form1Driver.h"
#include "ui/Form1Layout.h"
#include "ui/FrameRules.h"

using namespace form1test;

namespace {

// Compared byte for byte with the box's text in UTF-8, so it must match the program's message
// exactly.
const std::string MissingLogs = "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.";

// What a click of a Calculate button must lead to, worked out from the inputs before it.
struct TOutcome {
    // The order matters: the values 0, 1 and 2 index TMonkey's outcome counters.
    enum { Volume, Failure, NoLogs } Kind;
    std::string Text;  // the result text, or the error box's text
};

// Takes the selected entry of the list, not what stands in its edit part.
std::string Entry(const toolkit::TComboBox* list)
{
    return list->Items()->Strings(list->ItemIndex());
}

// Runs the calculation and sorts its end into one of three kinds: a text is a volume, an empty
// text means the table has no such logs, and a ConversionError becomes the text of the error box.
// Other exceptions pass through to the caller.
TOutcome Expect(const std::function<std::string()>& calculate)
{
    try {
        const std::string text = calculate();
        return text.empty() ? TOutcome{TOutcome::NoLogs, MissingLogs} : TOutcome{TOutcome::Volume, text};
    } catch (const calc::ConversionError& failure) {
        return {TOutcome::Failure, ui::ErrorBoxText(failure.what())};
    }
}

// The order of the conversions is part of the expectation: when several inputs are bad, the first
// one read throws and decides the error text.
TOutcome ExpectBeams()
{
    return Expect([] {
        const auto thickness = calc::TextToInteger(Entry(Form1->ComboBox1));
        const auto width = calc::TextToInteger(Entry(Form1->ComboBox2));
        const auto length = calc::TextToInteger(Entry(Form1->ComboBox3));
        const auto quantity = calc::TextToInteger(Form1->Edit1->Text());
        return calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity));
    });
}

// Reads the width before the thickness, unlike ExpectBeams, so with both bad the width's failure
// is the expected one.
TOutcome ExpectBoards()
{
    return Expect([] {
        const auto width = calc::TextToInteger(Entry(Form1->ComboBox7));
        const auto thickness = calc::TextToInteger(Entry(Form1->ComboBox6));
        const auto length = calc::TextToInteger(Entry(Form1->ComboBox8));
        const auto quantity = calc::TextToInteger(Form1->Edit2->Text());
        return calc::VolumeToText(calc::SawnTimberVolume(length, width, thickness, quantity));
    });
}

// The quantity is converted before the table is asked, so a bad quantity counts as a failure even
// for a combination the table lacks. A lookup without a value gives the empty text that Expect
// turns into NoLogs.
TOutcome ExpectLogs()
{
    return Expect([] {
        const double length = calc::ToDouble(calc::TextToDecimal(Entry(Form1->ComboBox4), ','));
        const auto diameter = calc::TextToInteger(Entry(Form1->ComboBox5));
        const auto quantity = calc::TextToInteger(Form1->Edit3->Text());
        const auto volume = calc::RoundLogVolume(length, diameter, quantity);
        return volume ? calc::VolumeToText(*volume) : std::string();
    });
}

struct TCalculator {
    toolkit::TButton* Button;
    toolkit::TLabel* Result;
    TOutcome (*Expected)();
};

// Once Form1 exists.
const std::vector<TCalculator>& Calculators()
{
    // Filled on the first call from the pointers Form1 holds then, and not refreshed later. The
    // elements stay at fixed addresses, which lets the monkey identify a calculator by its pointer
    // and by its index.
    static const std::vector<TCalculator> calculators = {{Form1->Button1, Form1->Label5, ExpectBeams},
                                                         {Form1->Button3, Form1->Label17, ExpectBoards},
                                                         {Form1->Button2, Form1->Label12, ExpectLogs}};
    return calculators;
}

// Plays one random action per Step and checks the window after it. Act chooses the action and, if
// it will press a Calculate button, records which one and what must come of it; CheckResults then
// compares that with the labels and boxes. Random draws all come from the one generator, so a seed
// repeats its run with the same standard library.
class TMonkey {
public:
    explicit TMonkey(unsigned seed) : random_(seed) {}

    // Returns an empty text, or what went wrong.
    std::string Step()
    {
        // Captions and box count are taken before the action, as the checks below judge only what
        // this step changed.
        const std::vector<std::string> before = Results();
        const std::size_t boxesBefore = boxes_.Boxes.size();
        const TCalculator* pressed = nullptr;
        TOutcome expected{};
        Act(pressed, expected);
        for (const toolkit::TComboBox* list : Lists()) {
            const auto* row = ui::FindControl(ui::Form1Layout(), list->Name());
            if (list->Items()->Items() != row->Items) {
                return list->Name() + " lost its entries";
            }
            // -1 stands for no selection and is allowed; a list of 5 entries may give -1 to 4.
            if (list->ItemIndex() < -1 || list->ItemIndex() >= list->Items()->Count()) {
                return list->Name() + " selects no entry of its own";
            }
        }
        for (const toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            // An empty field passes, since there is no offending character to find.
            if (field->Text().find_first_not_of("0123456789") != std::string::npos) {
                return field->Name() + " took a character that is no digit: '" + field->Text() + "'";
            }
        }
        if (QApplication::activePopupWidget() != nullptr) {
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

    // In the order of Calculators(), so index i means the same calculator in both.
    std::vector<std::string> Results() const
    {
        std::vector<std::string> results;
        for (const TCalculator& calculator : Calculators()) {
            results.push_back(calculator.Result->Caption());
        }
        return results;
    }

    // Uniform from 0 to bound - 1; the bound must be at least 1.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    // Called before the action is played, so the last line of the history is the action that led
    // to a fault. Only the latest 12 are kept.
    void Note(const std::string& action)
    {
        history_.push_back(action);
        if (history_.size() > 12) {
            history_.pop_front();
        }
    }

    // The result points into the vector of Calculators(), which CheckResults needs to work out its
    // index.
    const TCalculator* FocusedButton() const
    {
        for (const TCalculator& calculator : Calculators()) {
            if (HasFocus(calculator.Button)) {
                return &calculator;
            }
        }
        return nullptr;
    }

    // The caller passes pressed as null, and it stays null unless the action triggers a Calculate
    // button. The expectation is worked out before the event is sent, because the click itself may
    // change the inputs: missing logs reset the diameter list.
    void Act(const TCalculator*& pressed, TOutcome& expected)
    {
        // The digits stand in it twice, so 20 of the 30 characters, two in three, are ones the
        // number fields accept.
        static const QString characters = QStringLiteral("01234567890123456789abzжЯ ,.-+");
        // One roll of 0 to 99 picks the kind of action, and each bound minus the one before is its
        // share: 36 in 100 type a character, 10 (79 to 88) click a Calculate button, 4 (96 to 99)
        // pick a list entry.
        const int roll = Below(100);
        if (roll < 36) {
            const QString character = characters.mid(Below(characters.size()), 1);
            // A space presses the button that has the focus, so it counts as a click of it.
            if (character == QStringLiteral(" ")) {
                pressed = FocusedButton();
            }
            if (pressed != nullptr) {
                expected = pressed->Expected();
            }
            Note("type '" + character.toStdString() + "'");
            Type(character);
        } else if (roll < 46) {
            Note("Backspace");
            Backspace();
        } else if (roll < 56) {
            Note("Delete");
            Delete();
        } else if (roll < 64) {
            static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up,
                                            Qt::Key_Down};
            const Qt::Key move = moves[Below(6)];
            Note("move key " + std::to_string(move));
            Key(move);
        } else if (roll < 72) {
            const bool back = Below(2) == 0;
            Note(back ? "Shift+Tab" : "Tab");
            back ? BackTab() : Tab();
        } else if (roll < 76) {
            const bool escape = Below(3) == 0;
            // Enter on a focused Calculate button counts as a click; Escape must never calculate.
            pressed = escape ? nullptr : FocusedButton();
            if (pressed != nullptr) {
                expected = pressed->Expected();
            }
            Note(escape ? "Escape" : "Enter");
            escape ? Key(Qt::Key_Escape, QStringLiteral("\x1b")) : Key(Qt::Key_Return, QStringLiteral("\r"));
        } else if (roll < 79) {
            const int letter = Below(26);
            Note("Ctrl+" + std::string(1, static_cast<char>('A' + letter)));
            // The text is the control character of the combination: Ctrl+A gives code 1, Ctrl+Z
            // code 26.
            Key(static_cast<Qt::Key>(Qt::Key_A + letter), QString(QChar(1 + letter)), Qt::ControlModifier);
        } else if (roll < 89) {
            pressed = &Calculators()[Below(3)];
            expected = pressed->Expected();
            Note("click " + pressed->Button->Name());
            Click(pressed->Button);
        } else if (roll < 96) {
            const std::vector<toolkit::TWinControl*> sequence = toolkit::TabSequence(*Form1);
            toolkit::TWinControl* control = sequence[Below(static_cast<int>(sequence.size()))];
            if (dynamic_cast<toolkit::TButton*>(control) != nullptr) {
                control = Form1->Edit3;  // buttons are clicked above, with their outcome checked
            }
            Note("click " + control->Name());
            Click(control);
        } else {
            toolkit::TComboBox* list = Lists()[Below(8)];
            // The last entries often: 8 m with 100 cm is the one combination the table lacks.
            const int count = list->Items()->Count();
            // With 10 entries the last one comes up with a chance of 1/3 + 2/3 * 1/10, or 40
            // percent, instead of 10.
            const int index = Below(3) == 0 ? count - 1 : Below(count);
            Note("pick entry " + std::to_string(index) + " of " + list->Name());
            Pick(list, index);
        }
    }

    // Returns the first broken rule as a text, or an empty one. Labels of calculators that were
    // not pressed are checked first, then the pressed one by its expected kind.
    std::string CheckResults(const std::vector<std::string>& before, std::size_t boxesBefore,
                             const TCalculator* pressed, const TOutcome& expected) const
    {
        const std::vector<std::string> after = Results();
        const std::vector<TCalculator>& calculators = Calculators();
        const std::size_t newBoxes = boxes_.Boxes.size() - boxesBefore;
        for (std::size_t i = 0; i < calculators.size(); ++i) {
            // With pressed null no address matches, so all the labels must be unchanged.
            if (&calculators[i] != pressed && after[i] != before[i]) {
                return calculators[i].Result->Name() + " changed without its button: '" + after[i] + "'";
            }
        }
        if (pressed == nullptr) {
            return newBoxes == 0 ? "" : "a box opened without a Calculate button";
        }
        // The distance from the vector's start is the index: the entry of Button2 gives 2.
        const auto i = static_cast<std::size_t>(pressed - calculators.data());
        // Counts what was expected, before the verdict, so a step that then fails is included.
        ++outcomes_[expected.Kind];
        switch (expected.Kind) {
        case TOutcome::Volume:
            if (after[i] != expected.Text || newBoxes != 0) {
                return pressed->Result->Name() + " shows '" + after[i] + "' instead of '" + expected.Text + "'";
            }
            return "";
        case TOutcome::Failure:
            // The count is tested first, so back() is reached only when this step added a box.
            if (newBoxes != 1 || boxes_.Boxes.back().Text.toStdString() != expected.Text) {
                return "no error box '" + expected.Text + "'";
            }
            // A failure leaves the old result standing, whereas missing logs clear it.
            return after[i] == before[i] ? "" : pressed->Result->Name() + " changed on a failure";
        case TOutcome::NoLogs:
            if (newBoxes != 1 || boxes_.Boxes.back().Text.toStdString() != expected.Text) {
                return "no information box for 8 m with 100 cm";
            }
            // After the box, the diameter list must be back at its first entry and the result
            // empty.
            if (Form1->ComboBox5->ItemIndex() != 0 || !after[i].empty()) {
                return "the diameter list or Label12 was not reset after 8 m with 100 cm";
            }
            return "";
        }
        return "";
    }

    std::mt19937 random_;
    TBoxCloser boxes_;
    std::deque<std::string> history_;
    // Indexed by TOutcome's Kind; mutable because the const CheckResults counts here.
    mutable int outcomes_[3] = {};
};

// The offscreen platform says at every box what it cannot do; thousands of steps need no such lines.
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Drops just the warnings that begin with this text; other messages still go to stderr in Qt's
    // usual format.
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the program starts, so that messages from the start-up pass through it too.
    qInstallMessageHandler(QuietAboutThePlatform);
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 20261218U;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 10000;
    StartProgram();
    // The same mark with which ExpectLogs reads the log length.
    calc::SetDecimalMark(',');
    int failures = 0;
    {
        // The inner block destroys the monkey, and its box closer with it, before StopProgram ends
        // the form.
        TMonkey monkey(seed);
        for (int step = 1; step <= steps; ++step) {
            // The first fault ends the run: later steps would start from a broken state. The seed
            // and step printed here are what is needed to repeat it.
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
            std::printf("seed %u: %d steps, every invariant held; %d volumes, %d failures, %d missing logs\n", seed,
                        steps, monkey.Outcomes()[TOutcome::Volume], monkey.Outcomes()[TOutcome::Failure],
                        monkey.Outcomes()[TOutcome::NoLogs]);
        }
    }
    StopProgram();
    // The exit code is 0 if every step passed and 1 after a fault.
    return failures;
}
