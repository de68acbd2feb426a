// Placeholder until this backend's grid lands.
#include "tests/ui/win32/Win32Driver.h"

#include <stdexcept>

std::vector<std::string> win32test::Win32Driver::GridHeader(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
int win32test::Win32Driver::GridRowCount(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
std::string win32test::Win32Driver::GridCellText(const toolkit::TGrid&, int, int) { throw std::logic_error("no grid yet"); }
int win32test::Win32Driver::GridSelectedRow(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
void win32test::Win32Driver::ClickGridRow(const toolkit::TGrid&, int) { throw std::logic_error("no grid yet"); }
