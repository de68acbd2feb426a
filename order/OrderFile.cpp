/*
 * Writes an order as CSV text and builds an order back from such text. The rows are, in turn, the
 * order's own key=value cells, the column titles, the lines and the totals. Reading pulls one row
 * at a time and passes each line's input cells to TOrder::Add, so costs and totals are computed
 * anew instead of being taken from the file. Inside, a failure travels as a TRefusal;
 * ReadOrderText alone turns it into the returned TReadFailure.
 */
#include "order/OrderFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "order/Csv.h"
#include "order/OrderError.h"
#include "order/OrderTable.h"
#include "order/PieceCount.h"

namespace order {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kTitle = "Смета";
constexpr std::string_view kFormat = "1";
constexpr std::string_view kTotals = "Итого";

// A refusal while reading: the line and the reason, caught once by ReadOrderText.
struct TRefusal {
    // Counts from 1; 0 means not known yet, for code that sees only cells. ReadOrder fills it in
    // on the way out.
    std::size_t line;
    std::string reason;
};

[[noreturn]] void Refuse(std::size_t line, std::string reason)
{
    // TRefusal has no base class, so the handlers for OrderError and calc::ConversionError below
    // let it pass without wrapping it a second time.
    throw TRefusal{line, std::move(reason)};
}

// A text of the file in guillemets, cut after 40 characters (at a character's end), so that no
// file makes a message of a megabyte.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < kShown; ++characters) {
        // Each round takes one byte and the continuation bytes after it, so the cut never splits a
        // character: of 50 Cyrillic letters (100 bytes) the first 80 bytes stay.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    std::string quoted = "«";
    quoted.append(text.substr(0, at));
    quoted += at < text.size() ? "…»" : "»";
    return quoted;
}

// ---- Writing ----

std::vector<std::string> OrderCells(const TOrder& order)
{
    const std::string mark(1, calc::DecimalMark());
    // A missing number or date is written as an empty value, which SetNumber and SetDate read back
    // as none.
    return {std::string(kTitle),
            "Формат=" + std::string(kFormat),
            "Разделитель=" + mark,
            "Строк=" + std::to_string(order.LineCount()),
            "Номер=" + (order.Number() ? std::to_string(*order.Number()) : ""),
            "Дата=" + (order.Date() ? DateText(*order.Date()) : ""),
            "НДС=" + VatChoiceText(order.VatChoice()),
            "Примечание=" + order.Note()};
}

// The titles of the totals' rows, which end the file: «Итого» and the VAT rows of the choice.
std::vector<std::string> TotalsTitles(TVatChoice choice)
{
    // Shared by writing and reading, so both expect the same rows: one for None, two for Included,
    // three for OnTop.
    std::vector<std::string> titles = {std::string(kTotals)};
    if (choice != TVatChoice::None) titles.push_back(VatChoiceText(choice));
    if (choice == TVatChoice::OnTop) titles.push_back("Всего с НДС");
    return titles;
}

std::vector<std::vector<std::string>> TotalsRows(const TOrder& order)
{
    const TTotals& totals = order.Totals();
    const TVatFigures vat = order.Vat();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& title : TotalsTitles(order.VatChoice())) {
        std::vector<std::string> cells(kFileColumns);
        cells[0] = title;
        rows.push_back(std::move(cells));
    }
    // The indices are columns of the file's table: pieces in 9, volume in 10, money in 11. The VAT
    // rows fill only the money column.
    rows[0][9] = std::to_string(totals.Pieces);
    rows[0][10] = PlainVolume(totals.Volume);
    rows[0][11] = PlainMoney(totals.Cost);
    // rows[1] exists only when the choice is not None, so this relies on ComputeVat giving no Vat
    // figure for None.
    if (vat.Vat) rows[1][11] = PlainMoney(*vat.Vat);
    if (order.VatChoice() == TVatChoice::OnTop) rows[2][11] = PlainMoney(vat.TotalToPay);
    return rows;
}

// ---- Reading ----

struct THeader {
    char mark = ',';
    std::size_t lines = 0;
};

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A mark must not be read as part of a number or of the row.
bool UsableMark(std::string_view text)
{
    if (text.size() != 1) return false;
    const char c = text[0];
    // One printable ASCII character is wanted: ',' and '.' pass, while '5', 'e', '-' and ';' do
    // not.
    return c > ' ' && c < 0x7F && (c < '0' || c > '9') && std::string_view("+-Ee;\"").find(c) == std::string_view::npos;
}

std::size_t ReadLineCount(std::string_view text)
{
    // Leading zeros are dropped so that the length test below speaks of the value: "00010" becomes
    // "10" and "000" keeps one "0".
    std::string_view digits = text;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (!IsDigits(digits)) Refuse(1, "«Строк» — не число: " + Quoted(text) + ".");
    // The length is tested first, so std::stoul sees at most five digits and cannot go out of
    // range.
    if (digits.size() > 5 || std::stoul(std::string(digits)) > TOrder::kMostLines)
        Refuse(1, "в смете больше 10 000 строк (Строк=" + std::string(text) + ").");
    return std::stoul(std::string(digits));
}

void ReadOrderCell(std::string_view key, std::string_view value, TOrder& order, THeader& header)
{
    if (key == "Формат") {
        if (value != kFormat) Refuse(1, "формат " + Quoted(value) + " этой программе не знаком.");
    } else if (key == "Разделитель") {
        if (!UsableMark(value)) Refuse(1, "разделитель дробной части " + Quoted(value) + " не годится.");
        header.mark = value[0];
    } else if (key == "Строк") {
        header.lines = ReadLineCount(value);
    } else if (key == "Номер") {
        order.SetNumber(value);
    } else if (key == "Дата") {
        order.SetDate(value);
    } else if (key == "НДС") {
        const std::array choices = {TVatChoice::None, TVatChoice::Included, TVatChoice::OnTop};
        // Compared with the very texts OrderCells writes, so a choice is recognised only in its
        // exact spelling.
        const auto* choice = std::find_if(choices.begin(), choices.end(), [&](TVatChoice c) { return VatChoiceText(c) == value; });
        if (choice == choices.end()) Refuse(1, "«НДС» — не один из выборов: " + Quoted(value) + ".");
        order.SetVatChoice(*choice);
    } else if (key == "Примечание") {
        order.SetNote(value);
    } else {
        Refuse(1, "незнакомая ячейка " + Quoted(key) + ".");
    }
}

THeader ReadOrderCells(const std::vector<std::string>& cells, TOrder& order)
{
    if (cells.empty() || cells[0] != kTitle) Refuse(1, "это не файл сметы: в первой ячейке не «Смета».");
    THeader header;
    std::vector<std::string_view> seen;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const std::string_view cell = cells[i];
        // Split at the first "=", so a value may contain more of them: "Примечание=a=b" gives the
        // note "a=b".
        const std::size_t equals = cell.find('=');
        if (equals == std::string_view::npos) Refuse(1, "ячейка " + Quoted(cell) + " без «=».");
        const std::string_view key = cell.substr(0, equals);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) Refuse(1, Quoted(key) + " дважды.");
        // The keys are views into cells, which outlives this list.
        seen.push_back(key);
        try {
            ReadOrderCell(key, cell.substr(equals + 1), order, header);
        } catch (const OrderError& error) {
            Refuse(1, Quoted(key) + ": " + error.what());
        } catch (const calc::ConversionError& error) {
            Refuse(1, Quoted(key) + ": " + error.what());
        }
    }
    // Only these three are required. Without a cell for number, date, VAT or note the order keeps
    // its defaults.
    for (const std::string_view key : {"Формат", "Разделитель", "Строк"})
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) Refuse(1, "нет ячейки " + Quoted(key) + ".");
    return header;
}

void ReadColumns(const std::vector<std::string>& cells, std::size_t line)
{
    const std::vector<std::string>& columns = TableColumns();
    // The size test guards the comparison, which reads kInputColumns cells. Later columns are not
    // compared, so the titles of both the full and the short form are accepted.
    if (cells.size() < kInputColumns || !std::equal(columns.begin(), columns.begin() + kInputColumns, cells.begin()))
        Refuse(line, "это не шапка таблицы сметы: ждётся «Вид;Длина, м;…;Цена за м³, ₽».");
}

// The text of a number written with the file's mark, with the mark wanted instead.
std::string WithMark(std::string_view text, char fileMark, char wanted, std::size_t column)
{
    std::string result(text);
    if (fileMark == wanted) return result;
    // A text that already holds the wanted mark would pass as a number in a notation the file does
    // not use. With file mark ',' and wanted '.', "2,5" becomes "2.5", but "2.5" is refused.
    if (result.find(wanted) != std::string::npos)
        Refuse(0, Quoted(TableColumns()[column]) + ": " + Quoted(text) + " — в этом файле дробная часть отделяется " +
                      Quoted(std::string(1, fileMark)) + ".");
    std::replace(result.begin(), result.end(), fileMark, wanted);
    return result;
}

void CheckPieces(std::string_view count)
{
    std::string_view digits = count;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // Digit strings of equal length compare like numbers, so 2147483647 passes and 2147483648 is
    // refused. A text with anything but digits is let through here and left to order.Add.
    if (IsDigits(digits) && (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")))
        Refuse(0, "«Количество»: " + Quoted(count) + " — больше 2 147 483 647 шт.");
}

TLineInput ReadLineInput(const std::vector<std::string>& cells, char fileMark)
{
    // Checked before any cell is indexed; cells beyond the input columns are ignored.
    if (cells.size() < kInputColumns)
        Refuse(0, "в строке " + std::to_string(cells.size()) + " ячеек, а нужно не меньше " + std::to_string(kInputColumns) + ".");
    TLineInput input;
    const std::optional<TTimberKind> kind = KindOf(cells[0]);
    if (!kind) Refuse(0, "«Вид»: " + Quoted(cells[0]) + " — не обрезная доска, не брус и не бревно.");
    const std::optional<TCountBy> countBy = CountByOf(cells[5]);
    if (!countBy) Refuse(0, "«Считать»: " + Quoted(cells[5]) + " — ни «шт.», ни «м³».");
    input.Size.Kind = *kind;
    // The length is handed on with ',' whatever the current mark is, whereas a volume and the
    // price below get calc::DecimalMark(), the mark ReadPrice looks for.
    input.Size.Length = WithMark(cells[1], fileMark, ',', 1);
    input.Size.Width = cells[2];
    input.Size.Thickness = cells[3];
    input.Size.Diameter = cells[4];
    input.CountBy = *countBy;
    const char mark = calc::DecimalMark();
    if (*countBy == TCountBy::Pieces) CheckPieces(cells[6]);
    input.Count = *countBy == TCountBy::Pieces ? cells[6] : WithMark(cells[6], fileMark, mark, 6);
    input.Price = WithMark(cells[7], fileMark, mark, 7);
    return input;
}

void AddLine(TOrder& order, const std::vector<std::string>& cells, char fileMark)
{
    const TLineInput input = ReadLineInput(cells, fileMark);
    try {
        // A log missing from the table is an outcome, not an exception, for TOrder; here it
        // refuses the whole file.
        if (order.Add(input) == TEdit::NoSuchLog) Refuse(0, kNoSuchLogText);
    } catch (const OrderError& error) {
        Refuse(0, error.what());
    } catch (const calc::ConversionError& error) {
        Refuse(0, error.what());
    }
}

class TOrderTextReader {
public:
    explicit TOrderTextReader(std::string_view text) : csv_(text) {}

    // The next row, or a refusal: why the text fails, or that it ends (with what is missing).
    const std::vector<std::string>& Row(const std::string& missing)
    {
        const TCsvReader::TStep step = csv_.Next();
        if (step == TCsvReader::TStep::Failure) Refuse(csv_.Line(), csv_.Reason() + ".");
        // The text in missing is used only here, so callers word it for a file that stops before
        // the row they ask for.
        if (step == TCsvReader::TStep::End) Refuse(csv_.Line(), "файл обрывается: " + missing);
        return csv_.Cells();
    }
    std::size_t Line() const { return csv_.Line(); }
    // Nothing after the last row.
    void End()
    {
        const TCsvReader::TStep step = csv_.Next();
        if (step == TCsvReader::TStep::Failure) Refuse(csv_.Line(), csv_.Reason() + ".");
        if (step == TCsvReader::TStep::Row) Refuse(csv_.Line(), "после итогов сметы ещё строки.");
    }

private:
    TCsvReader csv_;
};

TOrder ReadOrder(std::string_view text)
{
    TOrderTextReader reader(text);
    TOrder order;
    // This row must be read first: its mark, line count and VAT choice decide how everything after
    // it is read.
    const THeader header = ReadOrderCells(reader.Row("в нём нет ничего."), order);
    const std::vector<std::string>& columns = reader.Row("нет шапки таблицы.");
    ReadColumns(columns, reader.Line());
    for (std::size_t i = 0; i < header.lines; ++i) {
        // i is the number of lines already added, so a file promising 3 lines and holding 2
        // reports "Строк=3, а строк сметы 2". The same text serves whether the file ends or the
        // totals begin too early.
        const std::string missing = "в шапке Строк=" + std::to_string(header.lines) + ", а строк сметы " + std::to_string(i) + ".";
        const std::vector<std::string>& cells = reader.Row(missing);
        if (!cells.empty() && cells[0] == kTotals) Refuse(reader.Line(), missing);
        try {
            AddLine(order, cells, header.mark);
        } catch (TRefusal& refusal) {
            // Caught by reference, so the bare throw passes on this same object with its line
            // number set.
            refusal.line = reader.Line();
            throw;
        }
    }
    // The totals are not read, but their rows must all be there: a file cut between them is cut.
    for (const std::string& title : TotalsTitles(order.VatChoice())) {
        const std::vector<std::string>& totals = reader.Row("нет строки " + Quoted(title) + ".");
        // Also catches a file with more lines than it announced: the extra line stands where the
        // first totals row is expected.
        if (totals[0] != title) Refuse(reader.Line(), "здесь ждётся строка " + Quoted(title) + ".");
    }
    reader.End();
    return order;
}

} // namespace

std::string FileTooLargeMessage(std::size_t size)
{
    return "Файл больше 1 МиБ: в нём " + GroupedWhole(static_cast<std::int64_t>(size)) + " байт.";
}

std::string TReadFailure::Message() const
{
    if (Line == 0) return Reason;
    return "Строка " + std::to_string(Line) + ": " + Reason;
}

std::string OrderFileText(const TOrder& order, TOrderTextForm form)
{
    const bool full = form == TOrderTextForm::Full;
    const std::vector<std::string>& all = TableColumns();
    const std::size_t width = full ? kFileColumns : kInputColumns;
    const std::vector<std::string> columns(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(width));
    std::string text(kBom);
    text += CsvRow(OrderCells(order));
    text += CsvRow(columns);
    for (std::size_t i = 0; i < order.LineCount(); ++i) {
        std::vector<std::string> cells = LineCells(order.Line(i));
        // Brings every line to the width of the title row, dropping the computed columns in the
        // short form.
        cells.resize(width);
        text += CsvRow(cells);
    }
    for (std::vector<std::string>& totals : TotalsRows(order)) {
        // The short form keeps just the title of each totals row, which is all ReadOrder checks to
        // see that the file is complete.
        if (!full) totals.resize(1);
        text += CsvRow(totals);
    }
    return text;
}

TOrderReading ReadOrderText(std::string_view text)
{
    // Tested before any parsing, on the whole text including a byte order mark.
    if (text.size() > kLargestOrderFile)
        return TReadFailure{0, FileTooLargeMessage(text.size())};
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    try {
        // The order under construction is local to ReadOrder, so a refusal discards it and the
        // caller gets either a complete order or a failure.
        return ReadOrder(text);
    } catch (const TRefusal& refusal) {
        return TReadFailure{refusal.line, refusal.reason};
    }
}

} // namespace order
