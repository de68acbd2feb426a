#pragma once
// The sizes the sawmill sells, as the entry texts of the calculators' lists, in the lists' order.
// Every window that offers a size offers these texts, and the core reads them as the main window
// does: whole numbers with TextToInteger, log lengths with TextToDecimal and the comma. The lists
// are built before main: not for use by other static initializers.

#include <string>
#include <vector>

namespace calc {

// Edged boards and beams: length in metres, width and thickness in millimetres.
struct TSawnSizes {
    std::vector<std::string> Lengths;
    std::vector<std::string> Widths;
    std::vector<std::string> Thicknesses;
};

// Round logs: the length columns and the diameter rows (centimetres) of the log volume table.
// The half metres are written with a comma ("3,5") whatever the user's decimal mark.
struct TLogSizes {
    std::vector<std::string> Lengths;
    std::vector<std::string> Diameters;
};

//   EdgedBoardSizes().Widths -> "100", "150", ... "500";   BeamSizes().Lengths -> "6", "7".
const TSawnSizes& EdgedBoardSizes();
const TSawnSizes& BeamSizes();
//   RoundLogSizes().Lengths -> "3", "3,5", ... "8";   RoundLogSizes().Diameters -> "10" ... "100".
const TLogSizes& RoundLogSizes();

} // namespace calc
