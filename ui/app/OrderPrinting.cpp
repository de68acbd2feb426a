/*
 * Turns an order into a print job whose pages are made later: OrderPrintRequest stores a layout
 * callback, and when that is called with a text measure, OrderPrintPages runs the order's own
 * layout and converts its pages one by one.
 */
#include "ui/app/OrderPrinting.h"

#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "order/OrderDate.h"

namespace ui {

namespace {

toolkit::TPrintFont ToolkitFont(const order::TPrintFont& font) { return {font.Points, font.Bold}; }

toolkit::TPrintPage ToolkitPage(const order::TPrintPage& page)
{
    toolkit::TPrintPage printed;
    printed.Texts.reserve(page.Texts.size());
    for (const order::TPlacedText& text : page.Texts)
        printed.Texts.push_back({text.Text, text.X, text.Y, ToolkitFont(text.Font)});
    return printed;
}

} // namespace

std::vector<toolkit::TPrintPage> OrderPrintPages(const order::TOrder& order, const order::TPageHeading& heading,
                                                 const toolkit::TPrintTextWidth& width)
{
    // Holds `width` by reference, so it must not be used after this call returns.
    const order::TTextWidth orderWidth = [&width](std::string_view text, const order::TPrintFont& font) {
        return width(text, ToolkitFont(font));
    };
    std::vector<toolkit::TPrintPage> pages;
    for (const order::TPrintPage& page : order::OrderPages(order, heading, orderWidth))
        pages.push_back(ToolkitPage(page));
    return pages;
}

toolkit::TPrintRequest OrderPrintRequest(const order::TOrder& order, order::TPageHeading heading)
{
    // Copies of the callback share this one constant order, so later edits in the window do not
    // reach the job; the heading is stored in the callback itself.
    auto printed = std::make_shared<const order::TOrder>(order);
    toolkit::TPrintRequest request;
    // The job's name, and the file's that the dialog offers for a PDF: «Смета № 12», or «Смета».
    request.DocumentName = order.Number() ? "Смета № " + std::to_string(*order.Number()) : std::string("Смета");
    request.Layout = [printed, heading = std::move(heading)](const toolkit::TPrintTextWidth& width) {
        return OrderPrintPages(*printed, heading, width);
    };
    return request;
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    // The result points to storage the C library reuses, so its fields are read at once.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return "";
    // tm_year counts from 1900 and tm_mon from 0: 126 and 0 become 2026 and 1, January.
    return order::DateText({local->tm_year + 1900, local->tm_mon + 1, local->tm_mday});
}

} // namespace ui
