// The texts a clerk can type into the order's fields, on any bytes: the first byte picks the field
// (its value mod 6: pieces, wanted volume, price, date, number, note) and its bit 7 the mark (',' or
// '.');
// the rest is the text. Every text is taken or fails with the core's message or one of the order's
// that quotes it whole; what is taken is checked against a reference built another way.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "order/ExactDecimal.h"
#include "order/Money.h"
#include "order/Order.h"
#include "order/OrderError.h"
#include "order/OrderLine.h"
#include "order/PieceCount.h"

namespace {

using kubaturnik_fuzz::Check;

order::TLineInput Board(std::string_view count, order::TCountBy by, std::string_view price)
{
    return {{order::TTimberKind::EdgedBoard, "6", "150", "50", ""}, by, std::string(count), std::string(price)};
}

// Pieces: taken exactly when all digits and 1 .. 2^31 - 1, as from_chars reads them.
void Pieces(std::string_view text)
{
    std::uint64_t reference = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reference);
    const bool digits = !text.empty() && error == std::errc() && end == text.data() + text.size() && text[0] != '-';
    const bool expected = digits && reference >= 1 && reference <= 2147483647u;
    std::optional<order::TLine> line;
    try {
        line = order::ComputeLine(Board(text, order::TCountBy::Pieces, ""));
    } catch (...) {
        Check(!expected, "refused a count the reference takes", text);
        throw;
    }
    Check(expected, "took a count the reference refuses", text);
    Check(line && line->Pieces == static_cast<std::int32_t>(reference), "another count than the reference's", text);
}

// A wanted volume: the pieces found are the least whose shown volume reaches it.
void WantedVolume(std::string_view text)
{
    const std::optional<order::TLine> line = order::ComputeLine(Board(text, order::TCountBy::Volume, ""));
    Check(line.has_value(), "a board without a volume", text);
    const std::optional<order::TExactDecimal> wanted = order::ReadTypedDecimal(text, calc::DecimalMark());
    Check(wanted && !wanted->Negative && wanted->Coefficient != 0, "took a volume that is not above zero", text);
    Check(order::Compare(line->ShownVolume, *wanted) >= 0, "the pieces fall short of the volume", text);
    Check(line->Pieces == 1 || order::Compare(order::ShownBatchVolume(line->Size, line->Pieces - 1), *wanted) < 0,
          "fewer pieces would do", text);
    const std::optional<order::TExactDecimal> again = order::ReadTypedDecimal(order::InputOf(*line).Count, calc::DecimalMark());
    Check(again && order::Compare(*again, *wanted) == 0, "the volume's field text reads to another value", text);
}

// A price: at most the limit, and its field text reads back to the same kopecks.
void Price(std::string_view text)
{
    const std::optional<order::TMoney> price = order::ReadPrice(text);
    if (!price) {
        Check(text.find_first_not_of(' ') == std::string_view::npos, "no price from a text with a character", text);
        return;
    }
    Check(*price <= order::TMoney::FromUnits(order::kPriceLimitKopecks), "a price above the limit", text);
    Check(order::ReadPrice(order::PriceFieldText(*price)) == price, "the price's field text reads to another", text);
}

void Date(std::string_view text)
{
    order::TOrder order;
    order.SetDate(text);
    Check(text.empty() || order::DateText(*order.Date()) == text, "a date written otherwise than typed", text);
}

void Number(std::string_view text)
{
    order::TOrder order;
    order.SetNumber(text);
    Check(text.empty() || std::to_string(*order.Number()) == text.substr(text.find_first_not_of('0')),
          "another number than typed", text);
}

// Well-formed UTF-8 by the table of byte ranges of the Unicode standard (its Table 3-7): the
// characters, or std::nullopt.
std::optional<std::size_t> WellFormedCharacters(std::string_view text)
{
    struct Form { unsigned char lead1, lead2, second1, second2; std::size_t length; };
    constexpr Form forms[] = {
        {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const Form* form = nullptr;
        for (const Form& f : forms)
            if (byte(0) >= f.lead1 && byte(0) <= f.lead2) form = &f;
        if (!form || i + form->length > text.size()) return std::nullopt;
        if (form->length > 1 && (byte(1) < form->second1 || byte(1) > form->second2)) return std::nullopt;
        for (std::size_t k = 2; k < form->length; ++k)
            if (byte(k) < 0x80 || byte(k) > 0xBF) return std::nullopt;
        i += form->length;
    }
    return characters;
}

// A note: taken exactly when well-formed and of at most 2 000 characters, and kept as typed.
void Note(std::string_view text)
{
    const std::optional<std::size_t> characters = WellFormedCharacters(text);
    const bool expected = characters && *characters <= order::TOrder::kLongestNote;
    order::TOrder order;
    try {
        order.SetNote(text);
    } catch (const order::OrderError&) {
        Check(!expected, "refused a note the reference takes", text);
        Check(order.Note().empty(), "a refused note changed the note", text);
        return;
    }
    Check(expected, "took a note the reference refuses", text);
    Check(order.Note() == text, "the note is not kept as typed", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    calc::SetDecimalMark((data[0] & 0x80) != 0 ? '.' : ',');
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string quoted = "'" + std::string(text) + "'";
    try {
        switch ((data[0] & 0x7F) % 6) {
        case 0: Pieces(text); break;
        case 1: WantedVolume(text); break;
        case 2: Price(text); break;
        case 3: Date(text); break;
        case 4: Number(text); break;
        default: Note(text); break;
        }
    } catch (const calc::ConversionError& failure) {
        Check(kubaturnik_fuzz::MessageIs(failure.what(), quoted + " is not a valid integer value") ||
                  kubaturnik_fuzz::MessageIs(failure.what(), quoted + " is not a valid floating point value"),
              "the core's failure message", text);
    } catch (const order::OrderError& failure) {
        // what() is a C string: with a NUL in the text it ends there.
        const std::string expected = quoted + " — ";
        const std::size_t nul = expected.find('\0');
        const std::string_view actual = failure.what();
        Check(nul == std::string::npos ? actual.starts_with(expected) : actual == expected.substr(0, nul),
              "the order's failure message quotes the text", text);
    }
    return 0;
}
