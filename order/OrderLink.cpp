#include "order/OrderLink.h"

#include "order/Base64Url.h"
#include "order/Deflate.h"
#include "order/OrderLine.h"

namespace order {

namespace {

constexpr std::string_view kKey = "order=";

TReadFailure Broken(const std::string& what)
{
    return {0, "Ссылка испорчена: " + what + "."};
}

} // namespace

std::string OrderLinkFragment(const TOrder& order)
{
    return std::string(kKey) + Base64UrlEncoded(Deflated(OrderFileText(order, TOrderTextForm::InputsOnly)));
}

TOrderReading ReadOrderLink(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    if (fragment.size() > kLongestReadLink)
        return TReadFailure{0, "Ссылка длиннее " + GroupedWhole(static_cast<std::int64_t>(kLongestReadLink)) + " знаков."};
    if (fragment.substr(0, kKey.size()) != kKey) return TReadFailure{0, "Ссылка не на смету: нет «order=»."};
    const TBase64Decoded decoded = Base64UrlDecoded(fragment.substr(kKey.size()));
    if (!decoded.Failure.empty()) return Broken(decoded.Failure);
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
