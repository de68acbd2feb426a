/*
 * Renders the chosen lines of an order twice over, as tab-separated text and as an HTML table.
 * Both forms take their titles from TableColumns, their rows from LinesToCopy and their cells from
 * LineCells, so they show the same content and differ only in how a row is wrapped.
 */
#include "order/OrderClipboard.h"

#include "order/OrderTable.h"

namespace order {

namespace {

std::string TabCell(std::string text)
{
    // Replaced one for one, so a CR LF inside a cell becomes two spaces; left alone, it would
    // split the cell or the row.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string TabRow(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += '\t';
        row += TabCell(cells[i]);
    }
    return row + "\r\n";
}

std::string HtmlRow(const std::vector<std::string>& cells, const char* tag)
{
    std::string row = "<tr>";
    // Only the cell is escaped; tag goes in as it stands and must be a plain element name.
    for (const std::string& cell : cells) row += std::string("<") + tag + ">" + HtmlEscaped(cell) + "</" + tag + ">";
    return row + "</tr>";
}

} // namespace

std::string HtmlEscaped(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Each source character is looked at once, so the "&" of an inserted entity is not escaped
        // again.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string CopiedLinesText(const TOrder& order, const std::vector<std::size_t>& selection)
{
    std::string text = TabRow(TableColumns());
    for (const std::size_t index : LinesToCopy(order, selection)) text += TabRow(LineCells(order.Line(index)));
    return text;
}

std::string CopiedLinesHtml(const TOrder& order, const std::vector<std::size_t>& selection)
{
    std::string html = "<table><thead>" + HtmlRow(TableColumns(), "th") + "</thead><tbody>";
    for (const std::size_t index : LinesToCopy(order, selection)) html += HtmlRow(LineCells(order.Line(index)), "td");
    return html + "</tbody></table>";
}

} // namespace order
