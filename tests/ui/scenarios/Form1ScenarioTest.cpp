// Plays every row of Form1's scenario table on the backend this program is linked with.

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/scenarios/Form1Scenarios.h"

namespace {

using namespace windowtest;

std::unique_ptr<TWindowDriver> driver;

class Program : public testing::Environment {
public:
    void SetUp() override { driver = StartForm1(); }
    void TearDown() override { driver.reset(); }
};

testing::Environment* const program = testing::AddGlobalTestEnvironment(new Program);

class Form1 : public testing::TestWithParam<TScenario> {};

TEST_P(Form1, Scenario)
{
    driver->Reset();
    GetParam().Play(*driver);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1, testing::ValuesIn(Form1Scenarios()),
                         [](const testing::TestParamInfo<TScenario>& row) { return row.param.Name; });

} // namespace
