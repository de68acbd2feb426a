/*
 * Packs an order into the part of an address after '#' and reads it back. Writing goes from text
 * to compressed bytes to base64url; reading undoes these steps in reverse, and the first one that
 * fails ends it with a message. ReadOrderText does the last step, so a link obeys the same rules
 * as a file.
 */
#include "order/OrderLink.h"

#include "order/Base64Url.h"
#include "order/Deflate.h"
#include "order/OrderLine.h"

namespace order {

namespace {

constexpr std::string_view kKey = "order=";

// A fragment as the address holds it, '#' and all, or as the browser hands it, without.
std::string_view WithoutHash(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    return fragment;
}

TReadFailure Broken(const std::string& what)
{
    return {0, "Ссылка испорчена: " + what + "."};
}

} // namespace

std::string OrderLinkFragment(const TOrder& order)
{
    return std::string(kKey) + Base64UrlEncoded(Deflated(OrderFileText(order, TOrderTextForm::InputsOnly)));
}

bool IsOrderLink(std::string_view fragment) { return WithoutHash(fragment).starts_with(kKey); }

TOrderReading ReadOrderLink(std::string_view fragment)
{
    fragment = WithoutHash(fragment);
    if (fragment.size() > kLongestReadLink)
        return TReadFailure{0, "Ссылка длиннее " + GroupedWhole(static_cast<std::int64_t>(kLongestReadLink)) + " знаков."};
    if (!fragment.starts_with(kKey)) return TReadFailure{0, "Ссылка не на смету: нет «order=»."};
    const TBase64Decoded decoded = Base64UrlDecoded(fragment.substr(kKey.size()));
    if (!decoded.Failure.empty()) return Broken(decoded.Failure);
    // The limit is on the inflated size, because a short link can unpack into a very large text.
    const TInflated text = Inflated(decoded.Bytes, kLargestOrderFile);
    if (!text.Failure.empty()) return Broken(text.Failure);
    TOrderReading reading = ReadOrderText(text.Bytes);
    if (auto* failure = std::get_if<TReadFailure>(&reading)) {
        const std::string where = failure->Line == 0 ? ": " : ", строка " + std::to_string(failure->Line) + ": ";
        failure->Reason = "Смета в ссылке" + where + failure->Reason;
        failure->Line = 0;
    }
    return reading;
}

} // namespace order
