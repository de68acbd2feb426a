#pragma once
// The order's lines for the clipboard, to paste into a spreadsheet's cells: the columns of
// order/OrderTable.h, a header row first, with the current decimal mark.

#include <cstddef>
#include <string>
#include <vector>

#include "order/Order.h"

namespace order {

// Tab-separated rows ending in CR LF; a tab or line break inside a text becomes a space. selection as
// LinesToCopy takes it (empty: every line).
//   "Вид\tДлина, м\t…\r\nОбрезная доска\t6\t150\t50\t\tшт.\t10\t12500,00\t…\r\n"
std::string CopiedLinesText(const TOrder& order, const std::vector<std::size_t>& selection);

// The same as an HTML table; every text is escaped (& < > " '), so nothing from an order becomes markup.
//   "<table><thead><tr><th>Вид</th>…</tr></thead><tbody><tr><td>Обрезная доска</td>…</tbody></table>"
std::string CopiedLinesHtml(const TOrder& order, const std::vector<std::size_t>& selection);

// "a < b & \"c\"" -> "a &lt; b &amp; &quot;c&quot;".
std::string HtmlEscaped(const std::string& text);

} // namespace order
