// The page's print: the request's pages laid out with the widths the page measures for its print
// face, built as a printout that only the print media shows (page/Printing.js), and the browser's
// print dialog. The browser says nothing of a cancelled dialog: the print counts as done.

#include <string>

#include "ui/toolkit/web/WebBackend.h"

namespace toolkit::web {

namespace {

val PageTexts(const TPrintPage& page)
{
    val texts = val::array();
    for (const TPrintText& text : page.Texts) {
        val placed = val::array();
        placed.call<void>("push", text.Text, text.X, text.Y, text.Font.Points, text.Font.Bold);
        texts.call<void>("push", placed);
    }
    return texts;
}

} // namespace

bool WebBackend::Print(const TPrintRequest& request)
{
    const TPrintTextWidth width = [](std::string_view text, const TPrintFont& font) {
        return Page().call<int>("printTextWidth", std::string(text), font.Points, font.Bold);
    };
    val pages = val::array();
    for (const TPrintPage& page : request.Layout(width))
        pages.call<void>("push", PageTexts(page));
    Batch().Flush();
    Page().call<void>("buildPrintout", request.DocumentName, pages);
    Page().call<void>("printPrintout");
    return true;
}

} // namespace toolkit::web
