#pragma once
// Form1's behaviour as a user meets it, written once as a table of scenarios and played by every
// backend's window driver: each starts from the window as it comes up (TWindowDriver::Reset).

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/driver/WindowDriver.h"

namespace toolkit {
inline void PrintTo(const TEditState& state, std::ostream* out)
{
    *out << '"' << state.Text << "\" highlighted from " << state.SelStart << " for " << state.SelLength;
}
} // namespace toolkit

namespace windowtest {

struct TScenario {
    std::string Name;
    void (*Play)(TWindowDriver& driver);
};

const std::vector<TScenario>& Form1Scenarios();
inline void PrintTo(const TScenario& scenario, std::ostream* out) { *out << scenario.Name; }

// The driver of the backend under test, with the frame and Form1 started on it; each backend's
// driver library defines it.
std::unique_ptr<TWindowDriver> StartForm1();

} // namespace windowtest
