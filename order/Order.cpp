/*
 * Holds the lines of an order and keeps their ids, the running totals and the undo list in step
 * with them. Add, Change, Duplicate, Remove and Undo check their input first, then go through
 * Insert, Erase or Replace, which alone call Count to adjust the totals. Moves only swap
 * neighbours, so they leave the totals alone and cannot be undone. An undo entry finds a changed
 * line by its id, wherever it has moved, and puts a removed one back by index.
 */
#include "order/Order.h"

#include <algorithm>
#include <utility>

#include "order/OrderError.h"
#include "order/PieceCount.h"

namespace order {

namespace {

constexpr std::size_t kKeptUndos = 100;

// The characters of a UTF-8 text, or std::nullopt when it is not UTF-8 (overlong forms,
// surrogates and values beyond U+10FFFF included).
std::optional<std::size_t> Utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot start a character: a continuation byte, 0xC0 and 0xC1
        // (which only begin overlong two-byte forms), or 0xF5 and above.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xF0 && lead < 0xF5                 ? 4
                                                                               : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For "₽" (E2 82 BD) the value goes 0x2, 0x82, 0x20BD.
        std::uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3Fu);
        }
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
        i += length;
    }
    return characters;
}

// Picks the Russian plural by the last digits: 1 and 21 give "строка", 2 and 34 "строки", 5, 11
// and 12 "строк".
std::string LinesWord(std::size_t count)
{
    if (count % 10 == 1 && count % 100 != 11) return "строка";
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14)) return "строки";
    return "строк";
}

} // namespace

const TLine& TOrder::Line(std::size_t index) const
{
    return lines_[CheckedIndex(index)];
}

TEdit TOrder::Add(const TLineInput& input)
{
    std::optional<TLine> line = ComputeLine(input);
    if (!line) return TEdit::NoSuchLog;
    CheckRoom();
    Insert(lines_.size(), std::move(*line), nextId_++);
    return TEdit::Done;
}

TEdit TOrder::Change(std::size_t index, const TLineInput& input)
{
    CheckedIndex(index);
    std::optional<TLine> line = ComputeLine(input);
    if (!line) return TEdit::NoSuchLog;
    // Remembered only after ComputeLine has succeeded, so a refused change leaves no undo entry;
    // the old line is copied before Replace overwrites it.
    Remember({false, index, ids_[index], lines_[index]});
    Replace(index, std::move(*line));
    return TEdit::Done;
}

void TOrder::Duplicate(std::size_t index)
{
    CheckedIndex(index);
    CheckRoom();
    // Insert takes the line by value, so the copy exists before its reserve can move lines_ to new
    // memory. The fresh id keeps an undo meant for the original away from the copy.
    Insert(index + 1, lines_[index], nextId_++);
}

bool TOrder::MoveUp(std::size_t index)
{
    if (CheckedIndex(index) == 0) return false;
    std::swap(lines_[index], lines_[index - 1]);
    // The id travels with its line; otherwise undoing an earlier change would overwrite the
    // neighbour.
    std::swap(ids_[index], ids_[index - 1]);
    return true;
}

bool TOrder::MoveDown(std::size_t index)
{
    if (CheckedIndex(index) + 1 == lines_.size()) return false;
    // Moving a line down is moving the next one up; the check above guarantees that index + 1
    // exists.
    return MoveUp(index + 1);
}

void TOrder::Remove(std::size_t index)
{
    CheckedIndex(index);
    Remember({true, index, ids_[index], lines_[index]});
    Erase(index);
}

bool TOrder::Undo()
{
    if (undo_.empty()) return false;
    TUndo& last = undo_.back();
    if (last.removal) {
        // Lines added since the removal may have filled the order. The throw then leaves the entry
        // in undo_, and Undo can be called again once there is room.
        CheckRoom();
        // The line returns under its old id, so older entries that recorded a change of it still
        // find it.
        Insert(std::min(last.index, lines_.size()), std::move(last.line), last.id);
    } else {
        // The line is there: a later removal of it would be undone first.
        const auto found = std::find(ids_.begin(), ids_.end(), last.id);
        Replace(static_cast<std::size_t>(found - ids_.begin()), std::move(last.line));
    }
    // Dropped last, because last refers into undo_.
    undo_.pop_back();
    return true;
}

void TOrder::SetNote(std::string_view text)
{
    const std::optional<std::size_t> characters = Utf8Length(text);
    if (!characters) throw OrderError("Примечание — не текст в UTF-8.");
    if (*characters > kLongestNote)
        throw OrderError("Примечание длиннее " + GroupedWhole(kLongestNote) + " знаков: в нём " +
                         GroupedWhole(static_cast<std::int64_t>(*characters)) + ".");
    note_ = text;
}

void TOrder::SetNumber(std::string_view text)
{
    // The text is read before the assignment, so a refused number leaves the former one in place.
    number_ = text.empty() ? std::nullopt : std::optional<std::int32_t>(ReadPositiveWhole(text, "номер сметы"));
}

void TOrder::SetDate(std::string_view text)
{
    date_ = text.empty() ? std::nullopt : std::optional<TDate>(ReadDate(text));
}

// Hands the index back so that callers can check and use it in one expression. In an empty order
// every index is refused.
std::size_t TOrder::CheckedIndex(std::size_t index) const
{
    if (index >= lines_.size())
        throw OrderError("Нет строки " + std::to_string(index + 1) + ": в смете " + std::to_string(lines_.size()) + " " +
                         LinesWord(lines_.size()) + ".");
    return index;
}

void TOrder::CheckRoom() const
{
    if (lines_.size() >= kMostLines)
        throw OrderError("В смете уже " + GroupedWhole(kMostLines) + " строк: больше в неё не входит.");
}

void TOrder::Insert(std::size_t index, TLine line, std::uint64_t id)
{
    // Room first: the inserts then move only, and cannot fail halfway.
    if (lines_.size() == lines_.capacity()) lines_.reserve(2 * lines_.size() + 16);
    if (ids_.size() == ids_.capacity()) ids_.reserve(2 * ids_.size() + 16);
    const auto at = static_cast<std::ptrdiff_t>(index);
    // Counted while line still has its contents; the next statement moves them away.
    Count(line, true);
    lines_.insert(lines_.begin() + at, std::move(line));
    ids_.insert(ids_.begin() + at, id);
}

void TOrder::Erase(std::size_t index)
{
    Count(lines_[index], false);
    const auto at = static_cast<std::ptrdiff_t>(index);
    lines_.erase(lines_.begin() + at);
    ids_.erase(ids_.begin() + at);
}

void TOrder::Replace(std::size_t index, TLine line)
{
    Count(lines_[index], false);
    Count(line, true);
    lines_[index] = std::move(line);
}

void TOrder::Remember(TUndo undo)
{
    // Dropping the oldest moves the other 99: a vector is far less code than a deque (the page
    // carries every instantiation) and an edit's cost stays in microseconds.
    if (undo_.size() == kKeptUndos) undo_.erase(undo_.begin());
    undo_.push_back(std::move(undo));
}

// Adding and subtracting mirror each other field by field. A stored line must not be altered in
// place, or it would be counted out with other values than it was counted in with.
void TOrder::Count(const TLine& line, bool add)
{
    if (add) {
        totals_.Pieces += line.Pieces;
        totals_.Volume += line.VolumeInUnits;
        if (line.Cost) totals_.Cost += *line.Cost;
        totals_.UnpricedLines += line.Cost ? 0 : 1;
    } else {
        totals_.Pieces -= line.Pieces;
        totals_.Volume -= line.VolumeInUnits;
        if (line.Cost) totals_.Cost -= *line.Cost;
        totals_.UnpricedLines -= line.Cost ? 0 : 1;
    }
}

} // namespace order
