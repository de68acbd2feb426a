// The order file's reader on any bytes: the first byte picks the decimal mark of the moment (',',
// '.' or '/'), the rest is the file. A text is read or refused with a message; what is read writes a
// text that reads back to the same text (the computed columns written anew).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "calc/NumericText.h"
#include "order/OrderFile.h"

namespace {

using kubaturnik_fuzz::Check;

void CheckRead(const order::TOrderReading& reading, std::string_view text)
{
    if (const auto* failure = std::get_if<order::TReadFailure>(&reading)) {
        Check(!failure->Reason.empty(), "a refusal says why", text);
        return;
    }
    const std::string written = order::OrderFileText(std::get<order::TOrder>(reading));
    const order::TOrderReading again = order::ReadOrderText(written);
    Check(std::holds_alternative<order::TOrder>(again), "what is read writes a file that reads", text);
    Check(order::OrderFileText(std::get<order::TOrder>(again)) == written, "the written file reads back to itself", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const char marks[] = {',', '.', '/'};
    calc::SetDecimalMark(marks[data[0] % 3]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckRead(order::ReadOrderText(text), text);
    return 0;
}
