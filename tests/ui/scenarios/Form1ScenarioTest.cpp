// Plays every row of the scenario table on the backend this program is linked with
// (KUBATURNIK_SCENARIO_BACKEND names it); a row marked to fail there must fail, so that the mark
// goes once the fault is fixed.

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "calc/NumericText.h"

#include "tests/ui/scenarios/ScenarioPlayer.h"

namespace {

using namespace windowtest;

std::unique_ptr<TWindowDriver> driver;
bool firstRow = true;

class Program : public testing::Environment {
public:
    void SetUp() override { driver = StartForm1(); }
    void TearDown() override { driver.reset(); }
};

testing::Environment* const program = testing::AddGlobalTestEnvironment(new Program);

class Scenarios : public testing::TestWithParam<TScenarioRow> {};

bool FailsHere(const TScenarioRow& row)
{
    return std::find(row.FailsOn.begin(), row.FailsOn.end(), KUBATURNIK_SCENARIO_BACKEND) != row.FailsOn.end();
}

// The page's build keeps the order's files its own way (downloads, uploads, the browser's storage:
// tests/web/OrderOutTest.mjs plays them in the browser): its fake has no disk files to choose.
bool UsesDesktopFiles(const TScenarioRow& row)
{
#ifdef __EMSCRIPTEN__
    return std::any_of(row.Steps.begin(), row.Steps.end(), [](const TStep& step) {
        return step.Verb == "choose-file" || step.Verb == "write-file" || step.Verb == "expect-in-file";
    });
#else
    static_cast<void>(row);
    return false;
#endif
}

TEST_P(Scenarios, Play)
{
    if (UsesDesktopFiles(GetParam()))
        GTEST_SKIP() << "the page's build has no desktop files";
    // The first row meets the window as the program brought it up (its focus as the start gave it);
    // every later one the window put back in that state.
    if (std::exchange(firstRow, false))
        calc::SetDecimalMark(',');
    else
        driver->Reset();
    if (!FailsHere(GetParam())) {
        PlayScenario(GetParam(), *driver);
        return;
    }
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter quiet(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        PlayScenario(GetParam(), *driver);
    }
    EXPECT_GT(failures.size(), 0) << "marked to fail on " KUBATURNIK_SCENARIO_BACKEND " but passes: drop its fails-on line";
}

INSTANTIATE_TEST_SUITE_P(Table, Scenarios, testing::ValuesIn(ReadScenarioTable(ScenarioTableText())),
                         [](const testing::TestParamInfo<TScenarioRow>& row) { return row.param.Form + "_" + row.param.Name; });

} // namespace
