#pragma once
// An order («Смета»): its lines, a free note («Покупатель / примечание»), a number, a date and the
// VAT choice, with the totals kept as running sums, so that a change of one line costs one line.
// Every operation either succeeds whole or throws and leaves the order as it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "order/FixedDecimal.h"
#include "order/OrderDate.h"
#include "order/OrderLine.h"
#include "order/Vat.h"

namespace order {

struct TTotals {
    std::int64_t Pieces = 0;
    TCubicMetres Volume;       // the exact sum of the shown line volumes
    TMoney Cost;               // the sum of the line costs
    std::size_t UnpricedLines = 0;  // lines without a price, which add nothing to Cost
};

// The outcome of an edit that computes a line: done, or the log the table lacks (the caller shows
// kNoSuchLogText; nothing changed).
enum class TEdit { Done, NoSuchLog };

class TOrder {
public:
    static constexpr std::size_t kMostLines = 10'000;
    static constexpr std::size_t kLongestNote = 2'000;  // characters

    std::size_t LineCount() const { return lines_.size(); }
    // Indices count from 0. Every operation with an index beyond the lines throws
    // OrderError("Нет строки 5: в смете 4 строки.") (the message counts from 1).
    const TLine& Line(std::size_t index) const;

    // Appends a computed line. Throws what ComputeLine throws, and
    // OrderError("В смете уже 10 000 строк: больше в неё не входит.") when full.
    TEdit Add(const TLineInput& input);
    // Puts a computed line in place of the line at index; Undo brings the old one back.
    TEdit Change(std::size_t index, const TLineInput& input);
    // Inserts a copy of the line at index right after it (throws when full).
    void Duplicate(std::size_t index);
    // Swap the line with its neighbour; false (nothing changed) at the top or the bottom.
    bool MoveUp(std::size_t index);
    bool MoveDown(std::size_t index);
    // Removes the line; Undo brings it back at its place.
    void Remove(std::size_t index);
    // Undoes the latest removal or change not undone yet (the last 100 are kept); false when there
    // is none. A removed line comes back at its former place (or last, when fewer lines are left).
    bool Undo();
    bool CanUndo() const { return !undo_.empty(); }

    const TTotals& Totals() const { return totals_; }
    // The VAT line of the totals' cost by the order's choice (order/Vat.h).
    TVatFigures Vat() const { return ComputeVat(vatChoice_, totals_.Cost); }

    // Any UTF-8 text of at most kLongestNote characters, line breaks included. Throws OrderError
    // ("Примечание длиннее 2000 знаков: в нём 2001.", "Примечание — не текст в UTF-8.").
    void SetNote(std::string_view text);
    const std::string& Note() const { return note_; }

    // The order's number: digits, at least 1 (ReadPositiveWhole, "номер сметы"); "" for none.
    void SetNumber(std::string_view text);
    std::optional<std::int32_t> Number() const { return number_; }

    // The date as ReadDate takes it; "" for none.
    void SetDate(std::string_view text);
    std::optional<TDate> Date() const { return date_; }

    void SetVatChoice(TVatChoice choice) { vatChoice_ = choice; }
    TVatChoice VatChoice() const { return vatChoice_; }

private:
    struct TUndo {
        bool removal = false;
        std::size_t index = 0;   // where a removed line stood
        std::uint64_t id = 0;    // the line's identity: a changed line is found by it
        TLine line;              // the removed line, or the changed line's former self
    };

    std::size_t CheckedIndex(std::size_t index) const;
    void CheckRoom() const;
    void Insert(std::size_t index, TLine line, std::uint64_t id);
    void Erase(std::size_t index);
    void Replace(std::size_t index, TLine line);
    void Remember(TUndo undo);
    void Count(const TLine& line, bool add);

    std::vector<TLine> lines_;
    std::vector<std::uint64_t> ids_;  // beside lines_
    std::uint64_t nextId_ = 1;
    std::vector<TUndo> undo_;  // oldest first, the last 100 edits
    TTotals totals_;
    std::string note_;
    std::optional<std::int32_t> number_;
    std::optional<TDate> date_;
    TVatChoice vatChoice_ = TVatChoice::None;
};

} // namespace order
