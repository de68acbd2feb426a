#pragma once
// The order file: CSV in UTF-8 with a byte-order mark, ';' between cells (order/Csv.h). Row 1 holds
// the order's own cells ("Смета", "Формат=1", "Разделитель=,", "Строк=3", "Номер=12",
// "Дата=03.01.2027", "НДС=без НДС", "Примечание=…"), row 2 the table's columns (order/OrderTable.h),
// then one row per line and the totals («Итого», and the VAT rows) for whoever opens the file in a
// spreadsheet. Numbers are written with the decimal mark of the moment, which "Разделитель" names,
// so that the file opens under any other. docs/order-file.md describes the format.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "order/Order.h"

namespace order {

inline constexpr std::size_t kLargestOrderFile = 1024 * 1024;

// Why a file or a link was refused. Line counts the text's lines from 1 as an editor does; 0 when
// the failure is the text's as a whole (its size).
struct TReadFailure {
    std::size_t Line = 0;
    std::string Reason;
    // "Строка 5: «Цена за м³, ₽»: '12,345' — в цене не больше двух знаков после «,».",
    // or the reason alone when Line is 0.
    std::string Message() const;
};

// A new order, or why there is none; the caller's open order is never touched.
using TOrderReading = std::variant<TOrder, TReadFailure>;

// Full: every column and the totals, for a file. InputsOnly: the input columns and a bare «Итого»
// row, the same format read the same way, for a link.
enum class TOrderTextForm { Full, InputsOnly };

// The order's text with the current decimal mark. Orders of extreme lines can run over
// kLargestOrderFile (SaveOrderFile refuses those, as ReadOrderText would).
std::string OrderFileText(const TOrder& order, TOrderTextForm form = TOrderTextForm::Full);

// "Файл больше 1 МиБ: в нём 1 048 577 байт." for a text or file of size bytes.
std::string FileTooLargeMessage(std::size_t size);

// Reads an order's text written under any decimal mark. The computed columns and the totals are not
// read: every figure is computed again. Refuses, among others:
//   a text over kLargestOrderFile bytes (checked first) -> "Файл больше 1 МиБ: в нём 1 048 577 байт.";
//   "Строка 1: это не файл сметы: в первой ячейке не «Смета».";
//   "Строка 1: в смете больше 10 000 строк (Строк=10001).";
//   "Строка 7: файл обрывается: в шапке Строк=9, а строк сметы 4.";
//   "Строка 3: «Ширина, мм»: '120' нет в списке: ширина обрезной доски.";
//   "Строка 3: «Количество»: '2147483648' — больше 2 147 483 647 шт.".
TOrderReading ReadOrderText(std::string_view text);

} // namespace order
