// Placeholder until this backend's grid lands.
#include "tests/ui/qt/QtDriver.h"

#include <stdexcept>

std::vector<std::string> form1test::QtDriver::GridHeader(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
int form1test::QtDriver::GridRowCount(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
std::string form1test::QtDriver::GridCellText(const toolkit::TGrid&, int, int) { throw std::logic_error("no grid yet"); }
int form1test::QtDriver::GridSelectedRow(const toolkit::TGrid&) { throw std::logic_error("no grid yet"); }
void form1test::QtDriver::ClickGridRow(const toolkit::TGrid&, int) { throw std::logic_error("no grid yet"); }
