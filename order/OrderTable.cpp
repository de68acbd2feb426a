/*
 * Turns an order's line into a row of texts and maps the words for the timber kind and the
 * counting mode both ways. LineCells builds the row strictly in the sequence of TableColumns,
 * taking the figures from the line and the marks from the current setting. LinesToCopy picks which
 * lines go into such a table.
 */
#include "order/OrderTable.h"

#include <algorithm>
#include <array>

#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/Money.h"

namespace order {

namespace {

// KindText and KindOf both search this one table, so each text written for a kind reads back as
// the same kind.
constexpr std::array<std::pair<TTimberKind, std::string_view>, 3> kKinds = {{
    {TTimberKind::EdgedBoard, "Обрезная доска"},
    {TTimberKind::Beam, "Брус"},
    {TTimberKind::RoundLog, "Бревно"},
}};

std::string WithMark(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

const std::vector<std::string>& TableColumns()
{
    static const std::vector<std::string> columns = {
        "Вид", "Длина, м", "Ширина, мм", "Толщина, мм", "Диаметр, см", "Считать", "Количество", "Цена за м³, ₽",
        "Объём штуки, м³", "Штук", "Объём, м³", "Стоимость, ₽", "Как получено"};
    return columns;
}

std::string KindText(TTimberKind kind)
{
    for (const auto& [k, text] : kKinds)
        if (k == kind) return std::string(text);
    return {};
}

std::optional<TTimberKind> KindOf(std::string_view text)
{
    for (const auto& [kind, name] : kKinds)
        if (name == text) return kind;
    return std::nullopt;
}

std::string CountByText(TCountBy countBy)
{
    return countBy == TCountBy::Pieces ? "шт." : "м³";
}

std::optional<TCountBy> CountByOf(std::string_view text)
{
    if (text == "шт.") return TCountBy::Pieces;
    if (text == "м³") return TCountBy::Volume;
    return std::nullopt;
}

std::string PlainMoney(const TMoney& money)
{
    return FixedText(money, calc::DecimalMark(), 2, "");
}

std::string PlainVolume(const TCubicMetres& volume)
{
    return FixedText(volume, calc::DecimalMark(), 0, "");
}

// Cells are matched to TableColumns by position only, so both branches must fill the same four
// places after the kind: a log leaves width and thickness empty, sawn timber the diameter.
std::vector<std::string> LineCells(const TLine& line)
{
    const char mark = calc::DecimalMark();
    const TSize& size = line.Size;
    std::vector<std::string> cells = {KindText(size.Kind)};
    if (size.Kind == TTimberKind::RoundLog) {
        cells.push_back(WithMark(calc::RoundLogSizes().Lengths[static_cast<std::size_t>(size.LogColumn)], ',', mark));
        cells.insert(cells.end(), {"", "", std::to_string(size.Diameter)});
    } else {
        cells.insert(cells.end(),
                     {std::to_string(size.Length), std::to_string(size.Width), std::to_string(size.Thickness), ""});
    }
    cells.push_back(CountByText(line.CountBy));
    // A wanted volume takes the place of the count here; the pieces still appear under "Штук"
    // below.
    cells.push_back(line.WantedVolume ? ExactDecimalText(*line.WantedVolume, mark) : std::to_string(line.Pieces));
    cells.push_back(line.Price ? PlainMoney(*line.Price) : "");
    cells.push_back(PieceVolumeText(line));
    cells.push_back(std::to_string(line.Pieces));
    cells.push_back(LineVolumeText(line));
    cells.push_back(line.Cost ? PlainMoney(*line.Cost) : "");
    cells.push_back(Explanation(line));
    return cells;
}

std::vector<std::size_t> LinesToCopy(const TOrder& order, const std::vector<std::size_t>& selection)
{
    std::vector<std::size_t> lines;
    for (const std::size_t index : selection)
        if (index < order.LineCount()) lines.push_back(index);
    std::sort(lines.begin(), lines.end());
    // unique drops only neighbouring repeats, hence the sort before it: with three lines, {2, 0,
    // 2, 7} gives {0, 2}.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // The selection is tested, not the result: one holding only indices beyond the order copies
    // nothing rather than everything.
    if (selection.empty())
        for (std::size_t i = 0; i < order.LineCount(); ++i) lines.push_back(i);
    return lines;
}

} // namespace order
