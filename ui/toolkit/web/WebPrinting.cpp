// The page's print: the request's pages laid out with the widths the page measures for its print
// face, built as a printout that only the print media shows (page/Printing.js), and the browser's
// print dialog. The browser says nothing of a cancelled dialog: the print counts as done.

#include <string>

#include "ui/toolkit/web/WebBackend.h"

namespace toolkit::web {

namespace {

// The pages as the page's script takes them: [[[text, x, y, points, bold], ...], ...].
TJson PagesJson(const std::vector<TPrintPage>& pages)
{
    TJson json{"["};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        json.Text += p > 0 ? ",[" : "[";
        const std::vector<TPrintText>& texts = pages[p].Texts;
        for (std::size_t t = 0; t < texts.size(); ++t) {
            json.Text += t > 0 ? ",[" : "[";
            AppendJsonString(json.Text, texts[t].Text);
            json.Text += ',' + std::to_string(texts[t].X) + ',' + std::to_string(texts[t].Y) + ',' +
                         std::to_string(texts[t].Font.Points) + (texts[t].Font.Bold ? ",true]" : ",false]");
        }
        json.Text += ']';
    }
    json.Text += ']';
    return json;
}

} // namespace

bool WebBackend::Print(const TPrintRequest& request)
{
    const TPrintTextWidth width = [](std::string_view text, const TPrintFont& font) {
        return kubaturnik_print_text_width(text.data(), text.size(), font.Points, font.Bold ? 1 : 0);
    };
    Batch().Call("buildPrintout", request.DocumentName, PagesJson(request.Layout(width)));
    Batch().Call("printPrintout");
    Batch().Flush();
    return true;
}

} // namespace toolkit::web
