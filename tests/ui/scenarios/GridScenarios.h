#pragma once
// The grid as a user meets it, written once as a table and played by every backend's window
// driver on a small window of its own (GridTestForm.h) beside Form1.

#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/driver/GridTestForm.h"
#include "tests/ui/driver/WindowDriver.h"

namespace windowtest {

struct TGridScenario {
    std::string Name;
    void (*Play)(TWindowDriver& driver, gridtest::TGridTestForm& form);
};

const std::vector<TGridScenario>& GridScenarios();
inline void PrintTo(const TGridScenario& scenario, std::ostream* out) { *out << scenario.Name; }

// Each scenario starts here: 100 rows, none selected, no events noted, the window shown.
void ResetGridForm(gridtest::TGridTestForm& form);

} // namespace windowtest
