#pragma once
// The windows' scenario table (Scenarios.txt) read into rows: a scenario's form, name, the backends
// where it is expected to fail, and its steps, each a verb and its words as written. What the verbs
// mean is the player's business (ScenarioPlayer.h) and the page driver's.

#include <string>
#include <string_view>
#include <vector>

namespace windowtest {

struct TWord {
    std::string Text;
    bool Quoted = false;  // "none" is a text, none is a word
    bool operator==(const TWord&) const = default;
};

struct TStep {
    int Line = 0;
    std::string Verb;
    std::vector<TWord> Words;
};

struct TScenarioRow {
    std::string Form;
    std::string Name;
    std::vector<std::string> FailsOn;
    std::vector<TStep> Steps;
};

// Throws std::invalid_argument naming the line for a text the table's grammar does not allow.
std::vector<TScenarioRow> ReadScenarioTable(std::string_view text);

// The table as the build embedded it from tests/ui/scenarios/Scenarios.txt.
std::string_view ScenarioTableText();

} // namespace windowtest
