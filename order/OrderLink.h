#pragma once
// The order in a link: the part of an address after '#', which never reaches a server.
// "order=" and then the order's text (order/OrderFile.h, the inputs only) compressed with raw DEFLATE
// and written in base64url. A link is read back exactly like a file.

#include <cstddef>
#include <string>
#include <string_view>

#include "order/OrderFile.h"

namespace order {

// Above this many characters of link the window offers the file instead.
inline constexpr std::size_t kLongestSharedLink = 8 * 1024;
// What the decoder takes at all, checked before decoding: far above any link a browser keeps.
inline constexpr std::size_t kLongestReadLink = 2 * 1024 * 1024;

//   "order=" + base64url(deflate(OrderFileText(order, InputsOnly))).
std::string OrderLinkFragment(const TOrder& order);

// Whether a fragment (with or without its '#') is meant as an order: it starts with "order=".
bool IsOrderLink(std::string_view fragment);

// Reads a fragment (with or without its '#'), checking sizes before decoding and inflating at
// most kLargestOrderFile bytes; then as ReadOrderText. Failures name what is wrong:
//   "Ссылка не на смету: нет «order=».",  "Ссылка длиннее 2 097 152 знаков.",
//   "Ссылка испорчена: знак «+» на месте 9 — не из base64url.",
//   "Ссылка испорчена: поток сжатых данных обрывается.",
//   "Смета в ссылке, строка 4: «Вид»: …" (the line of the order's text inside the link).
// A failure's Line is always 0: its message is the whole of Reason.
TOrderReading ReadOrderLink(std::string_view fragment);

} // namespace order
