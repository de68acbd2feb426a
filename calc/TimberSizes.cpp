#include "calc/TimberSizes.h"

#include "calc/LogVolumeTable.h"

namespace calc {

namespace {

// The diameters of the round-log table: one row per whole centimetre.
std::vector<std::string> TableDiameters()
{
    std::vector<std::string> diameters;
    for (int row = 0; row < TLogVolumeTable::kRowCount; ++row) {
        diameters.push_back(std::to_string(TLogVolumeTable::kFirstDiameter + row));
    }
    return diameters;
}

} // namespace

const TSawnSizes& EdgedBoardSizes()
{
    static const TSawnSizes sizes{
        .Lengths = {"6"},
        .Widths = {"100", "150", "200", "250", "300", "350", "400", "450", "500"},
        .Thicknesses = {"22", "25", "32", "40", "50"},
    };
    return sizes;
}

const TSawnSizes& BeamSizes()
{
    static const TSawnSizes sizes{
        .Lengths = {"6", "7"},
        .Widths = {"100", "150", "180", "200"},
        .Thicknesses = {"100", "150", "180", "200"},
    };
    return sizes;
}

const TLogSizes& RoundLogSizes()
{
    static const TLogSizes sizes{
        .Lengths = {"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"},
        .Diameters = TableDiameters(),
    };
    return sizes;
}

} // namespace calc
