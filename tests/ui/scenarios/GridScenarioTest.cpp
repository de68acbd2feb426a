// Plays every row of the grid's scenario table on the backend this program is linked with, in a
// small window of its own beside Form1.

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/scenarios/GridScenarios.h"

namespace {

using namespace windowtest;

std::unique_ptr<TWindowDriver> driver;
gridtest::TGridTestForm* form = nullptr;

class Program : public testing::Environment {
public:
    void SetUp() override
    {
        driver = StartForm1();
        toolkit::Application->CreateForm(form);
    }
    void TearDown() override { driver.reset(); }
};

testing::Environment* const program = testing::AddGlobalTestEnvironment(new Program);

class Grid : public testing::TestWithParam<TGridScenario> {};

TEST_P(Grid, Scenario)
{
    ResetGridForm(*form);
    GetParam().Play(*driver, *form);
}

INSTANTIATE_TEST_SUITE_P(Table, Grid, testing::ValuesIn(GridScenarios()),
                         [](const testing::TestParamInfo<TGridScenario>& row) { return row.param.Name; });

} // namespace
