#pragma once
// The order's lines as one table of texts, which the order file, the clipboard's text and its HTML
// table all write: the inputs of a line (kind, sizes, what is counted, the count or the wanted
// volume, the price) and then the figures computed from them. Numbers are plain (no thousands
// apart, no currency sign) with the current decimal mark, so that a spreadsheet takes them as numbers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "order/Order.h"

namespace order {

// The columns' titles: the inputs first (kInputColumns of them), then the computed ones; the file
// keeps the first kFileColumns (not the explanation, whose length would keep 10 000 lines from
// fitting in the file's mebibyte).
//   "Вид", "Длина, м", "Ширина, мм", "Толщина, мм", "Диаметр, см", "Считать", "Количество",
//   "Цена за м³, ₽", "Объём штуки, м³", "Штук", "Объём, м³", "Стоимость, ₽", "Как получено".
const std::vector<std::string>& TableColumns();
inline constexpr std::size_t kInputColumns = 8;
inline constexpr std::size_t kFileColumns = 12;

//   board 6 m x 150 x 50, 10 pieces at 12500 ->
//   "Обрезная доска", "6", "150", "50", "", "шт.", "10", "12500,00", "0,045", "10", "0,45", "5625,00", "6 м × …".
// A log's length is written with the current mark ("4,5" or "4.5"); a wanted volume stands in
// "Количество" with "м³" in "Считать".
std::vector<std::string> LineCells(const TLine& line);

// "Обрезная доска", "Брус", "Бревно", and back (std::nullopt for any other text).
std::string KindText(TTimberKind kind);
std::optional<TTimberKind> KindOf(std::string_view text);
// "шт." and "м³", and back.
std::string CountByText(TCountBy countBy);
std::optional<TCountBy> CountByOf(std::string_view text);

// A sum of money or volume as a plain number: "5625,00", "3,33".
std::string PlainMoney(const TMoney& money);
std::string PlainVolume(const TCubicMetres& volume);

// The lines to copy: the selection in the order's order without repeats, or every line when the
// selection is empty. Indices beyond the order are left out.
std::vector<std::size_t> LinesToCopy(const TOrder& order, const std::vector<std::size_t>& selection);

} // namespace order
