#pragma once
// Plays one row of the scenario table on a window driver, with GoogleTest's checks: each failed
// expectation names its line in Scenarios.txt. A step the player does not know fails the row.

#include <ostream>

#include "tests/ui/driver/WindowDriver.h"
#include "tests/ui/scenarios/ScenarioTable.h"

namespace windowtest {

void PlayScenario(const TScenarioRow& row, TWindowDriver& driver);

inline void PrintTo(const TScenarioRow& row, std::ostream* out) { *out << row.Form << '.' << row.Name; }

} // namespace windowtest
