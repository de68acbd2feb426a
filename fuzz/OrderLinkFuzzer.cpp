// The order link's decoder on any bytes. The first byte picks how the rest is taken: as the link's
// text itself (even), or as a deflate stream put into a link (odd), which reaches the inflater
// with streams of every kind. A link is read or refused with a message; a link's order makes a link
// that reads back to the same order's text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "calc/NumericText.h"
#include "order/Base64Url.h"
#include "order/OrderLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kubaturnik_fuzz::Check;
    if (size == 0) return 0;
    calc::SetDecimalMark((data[0] & 2) != 0 ? '.' : ',');
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string link = (data[0] & 1) != 0 ? "order=" + order::Base64UrlEncoded(rest) : std::string(rest);
    const order::TOrderReading reading = order::ReadOrderLink(link);
    if (const auto* failure = std::get_if<order::TReadFailure>(&reading)) {
        Check(!failure->Reason.empty() && failure->Line == 0, "a refusal says why, in its reason", link);
        return 0;
    }
    const order::TOrder& read = std::get<order::TOrder>(reading);
    const order::TOrderReading again = order::ReadOrderLink(order::OrderLinkFragment(read));
    Check(std::holds_alternative<order::TOrder>(again), "a link's order makes a link that reads", link);
    Check(order::OrderFileText(std::get<order::TOrder>(again)) == order::OrderFileText(read), "the same order comes back", link);
    return 0;
}
