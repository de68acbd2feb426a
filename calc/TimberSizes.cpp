#include "calc/TimberSizes.h"

#include <initializer_list>

#include "calc/LogVolumeTable.h"

namespace calc {

namespace {

// A list from literals: a list given as strings would build every string twice.
std::vector<std::string> Entries(std::initializer_list<const char*> texts)
{
    return {texts.begin(), texts.end()};
}

// The diameters of the round-log table: one row per whole centimetre.
std::vector<std::string> TableDiameters()
{
    std::vector<std::string> diameters;
    for (int row = 0; row < TLogVolumeTable::kRowCount; ++row) {
        diameters.push_back(std::to_string(TLogVolumeTable::kFirstDiameter + row));
    }
    return diameters;
}

// Built before main, as the core's other tables are there from the start (the lists are not for
// other static initializers).
const TSawnSizes kEdgedBoardSizes{
    .Lengths = Entries({"6"}),
    .Widths = Entries({"100", "150", "200", "250", "300", "350", "400", "450", "500"}),
    .Thicknesses = Entries({"22", "25", "32", "40", "50"}),
};

const TSawnSizes kBeamSizes{
    .Lengths = Entries({"6", "7"}),
    .Widths = Entries({"100", "150", "180", "200"}),
    .Thicknesses = Entries({"100", "150", "180", "200"}),
};

const TLogSizes kRoundLogSizes{
    .Lengths = Entries({"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"}),
    .Diameters = TableDiameters(),
};

} // namespace

const TSawnSizes& EdgedBoardSizes()
{
    return kEdgedBoardSizes;
}

const TSawnSizes& BeamSizes()
{
    return kBeamSizes;
}

const TLogSizes& RoundLogSizes()
{
    return kRoundLogSizes;
}

} // namespace calc
