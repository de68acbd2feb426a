#pragma once
// The order as the toolkit prints it: the order's own page layout (order/OrderPages.h), made on
// the chosen printer's text widths, as the toolkit's pages of placed texts.

#include <string>
#include <vector>

#include "order/Order.h"
#include "order/OrderPages.h"
#include "ui/toolkit/Printing.h"

namespace ui {

// The pages laid out with the printer's widths; the two font types carry the same size and weight.
std::vector<toolkit::TPrintPage> OrderPrintPages(const order::TOrder& order, const order::TPageHeading& heading,
                                                 const toolkit::TPrintTextWidth& width);

// The print job of the order under that heading; it holds its own copy of the order, so the job
// may lay the pages out whenever the backend has its printer.
toolkit::TPrintRequest OrderPrintRequest(const order::TOrder& order, order::TPageHeading heading);

// Today's date on this computer's clock and time zone, "ДД.ММ.ГГГГ".
std::string TodayText();

} // namespace ui
