// SawnTimberVolume: the worked examples with their result texts, the order of the steps, and the
// window's list domain against the same steps on the hardware extended type.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Oracles.h"
#include "WithDecimalMark.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"

namespace {

struct Batch {
    const char* name;
    std::int32_t length, width, thickness, quantity;
    double volume;     // the double nearest the exact product in every row
    const char* text;  // under a comma mark
};

class SawnTimberVolumeOf : public testing::TestWithParam<Batch> {};

TEST_P(SawnTimberVolumeOf, GivesTheVolumeAndItsText)
{
    const Batch& b = GetParam();
    const double volume = calc::SawnTimberVolume(b.length, b.width, b.thickness, b.quantity);
    EXPECT_EQ(volume, b.volume);
    const kubaturnik_test::WithDecimalMark comma(',');
    EXPECT_EQ(calc::VolumeToText(volume), b.text);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SawnTimberVolumeOf,
    testing::Values(Batch{"BoardDefaults", 6, 100, 22, 1, 0.0132, "0,0132"},
                    Batch{"BeamDefaults", 6, 100, 100, 1, 0.06, "0,06"},
                    Batch{"ThreeLargestBeams", 7, 200, 200, 3, 0.84, "0,84"},
                    Batch{"OneBeam", 7, 180, 150, 1, 0.189, "0,189"},
                    Batch{"TwelveBoards", 6, 250, 32, 12, 0.576, "0,576"},
                    Batch{"NoPieces", 6, 100, 22, 0, 0, "0"},
                    Batch{"NegativeQuantity", 6, 150, 25, -4, -0.09, "-0,09"},
                    Batch{"LargestBoardsMostPieces", 6, 500, 50, 2147483647, 322122547.05, "322122547,05"},
                    Batch{"LargestBeamsMostPieces", 7, 200, 200, 2147483647, 601295421.16, "601295421,16"}),
    [](const auto& info) { return std::string(info.param.name); });

// The defaults are where the steps differ from the same steps in doubles, which give the doubles
// 0.013200000000000002 and 0.06000000000000001.
TEST(SawnTimberVolume, DiffersFromDoubleArithmeticAtTheDefaults)
{
    volatile double thousand = 1000;
    EXPECT_NE(calc::SawnTimberVolume(6, 100, 22, 1), 6 * (100 / thousand) * (22 / thousand));
    EXPECT_NE(calc::SawnTimberVolume(6, 100, 100, 1), 6 * (100 / thousand) * (100 / thousand));
}

TEST(SawnTimberVolume, TakesEveryInt32WithoutFailing)
{
    EXPECT_NO_THROW(calc::SawnTimberVolume(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN));
    EXPECT_NO_THROW(calc::SawnTimberVolume(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN));
    EXPECT_GT(calc::SawnTimberVolume(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN), 2.1e31);
    EXPECT_EQ(calc::SawnTimberVolume(0, INT32_MAX, INT32_MAX, INT32_MAX), 0);
}

#ifdef KUBATURNIK_HARDWARE_EXTENDED
// The list domain of both calculators and a few quantities, against the steps carried out on
// the hardware extended type (64-bit precision there, too): the order and grouping must agree.
TEST(SawnTimberVolume, FollowsTheStepsOnTheListDomain)
{
    const std::int32_t widths[] = {100, 150, 180, 200, 250, 300, 350, 400, 450, 500};
    const std::int32_t thicknesses[] = {22, 25, 32, 40, 50, 100, 150, 180, 200};
    const std::int32_t quantities[] = {1, 2, 3, 7, 12, 999, 123456, 2147483647, -1, -4};
    for (std::int32_t length : {6, 7})
        for (std::int32_t width : widths)
            for (std::int32_t thickness : thicknesses)
                for (std::int32_t quantity : quantities) {
                    volatile long double running = length;
                    running = running * (static_cast<long double>(width) / 1000);
                    running = running * (static_cast<long double>(thickness) / 1000);
                    running = running * quantity;
                    EXPECT_EQ(calc::SawnTimberVolume(length, width, thickness, quantity),
                              static_cast<double>(running))
                        << length << " x " << width << " x " << thickness << " x " << quantity;
                }
}
#endif

} // namespace
