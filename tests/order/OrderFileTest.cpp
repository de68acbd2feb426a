// The order file: its text for a small order, the round trip over random orders under every pair
// of decimal marks, and the refusals, each naming the line and the reason.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "order/OrderFile.h"
#include "order/OrderLine.h"
#include "tests/calc/WithDecimalMark.h"
#include "tests/order/SampleOrders.h"

namespace {

using kubaturnik_test::WithDecimalMark;
using order::OrderFileText;
using order::ReadOrderText;
using order::TOrder;

// Changes the first occurrence only. A pattern that is not found fails the test here, because the
// unchanged text would otherwise make a case check the good file instead of the bad one.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Turns either outcome into one string: "(read)" stands for success, so a case expecting a refusal
// fails visibly when the text is accepted.
std::string FailureOf(const std::string& text)
{
    const order::TOrderReading reading = ReadOrderText(text);
    const auto* failure = std::get_if<order::TReadFailure>(&reading);
    return failure ? failure->Message() : "(read)";
}

TEST(OrderFileTest, WritesTheOrdersCellsTheColumnsTheLinesAndTheTotals)
{
    const WithDecimalMark comma(',');
    const std::string text = OrderFileText(order_test::SmallOrder());
    const std::string start =
        "\xEF\xBB\xBF" "Смета;Формат=1;Разделитель=,;Строк=3;Номер=12;Дата=03.01.2027;НДС=НДС 20 % сверху;"
        "\"Примечание=ООО «Лес; и \"\"Ко\"\"»\r\nдоставка в пятницу\"\r\n"
        "Вид;Длина, м;Ширина, мм;Толщина, мм;Диаметр, см;Считать;Количество;Цена за м³, ₽;Объём штуки, м³;Штук;"
        "Объём, м³;Стоимость, ₽\r\n"
        "Обрезная доска;6;150;50;;шт.;10;12500,00;0,045;10;0,45;5625,00\r\n"
        "Брус;6;150;100;;м³;1,5;9800,50;0,09;17;1,53;14994,77\r\n"
        "Бревно;4,5;;;24;шт.;12;;0,24;12;2,88;\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // The log has no price, so it adds to the pieces and the volume but not to the cost: 10 + 17 +
    // 12 = 39, 0,45 + 1,53 + 2,88 = 4,86, and 5625,00 + 14994,77 = 20619,77. VAT of 20 % on that
    // is 4123,95.
    const std::string end = "\r\nИтого;;;;;;;;;39;4,86;20619,77\r\n"
                            "НДС 20 % сверху;;;;;;;;;;;4123,95\r\n"
                            "Всего с НДС;;;;;;;;;;;24743,72\r\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    // Under the point, every number (the log's length too) takes it.
    const WithDecimalMark point('.');
    EXPECT_NE(OrderFileText(order_test::SmallOrder()).find("\r\nБревно;4.5;;;24;шт.;12;;0.24;12;2.88;\r\n"), std::string::npos);
}

TEST(OrderFileTest, ReadsBackTheSameOrderUnderEveryPairOfMarks)
{
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(1);
    const char marks[] = {',', '.', '/'};
    for (const char written : marks) {
        for (const char read : marks) {
            for (int round = 0; round < 12; ++round) {
                const WithDecimalMark writing(written);
                const TOrder original = order_test::RandomOrder(random, random() % 40);
                const std::string text = OrderFileText(original);
                // The reading mark lives only inside the lambda. Once it returns, the writing mark
                // must be in force again, or the rewritten text below would differ from the first
                // one for every unequal pair.
                order::TOrderReading reading = [&] {
                    const WithDecimalMark reading(read);
                    return ReadOrderText(text);
                }();
                const auto* back = std::get_if<TOrder>(&reading);
                // The streamed message is evaluated only when the assertion fails, so std::get
                // asks for the failure only when there is one; on a good reading it would throw.
                ASSERT_NE(back, nullptr) << written << read << ": " << std::get<order::TReadFailure>(reading).Message() << "\n" << text;
                EXPECT_EQ(order_test::Difference(*back, original), "") << written << read << "\n" << text;
                // Comparing the rewritten file byte for byte also covers what the reader keeps but
                // Difference might not look at.
                EXPECT_EQ(OrderFileText(*back), text) << written << read;
            }
        }
    }
}

TEST(OrderFileTest, ReadsTheLargestOrderAndNoTotalsItCarries)
{
    const WithDecimalMark comma(',');
    // An order with the greatest number of lines must also fit the reader's limit on file size, or
    // the program could write a file that it refuses to open.
    const TOrder largest = order_test::OrderOfBoards(TOrder::kMostLines);
    const order::TOrderReading reading = ReadOrderText(OrderFileText(largest));
    ASSERT_TRUE(std::holds_alternative<TOrder>(reading));
    EXPECT_EQ(order_test::Difference(std::get<TOrder>(reading), largest), "");
    // A file's computed columns are computed again: a wrong total or cost in it changes nothing.
    const std::string text = OrderFileText(order_test::SmallOrder());
    // The inner call changes the board's cost, the outer one the pieces, volume and cost of the
    // totals row. All are computed columns, so the inputs stay as they were.
    const std::string forged = Replaced(Replaced(text, ";5625,00\r\n", ";1,00\r\n"), "Итого;;;;;;;;;39;4,86;20619,77", "Итого;;;;;;;;;1;1;1");
    const order::TOrderReading again = ReadOrderText(forged);
    ASSERT_TRUE(std::holds_alternative<TOrder>(again));
    EXPECT_EQ(order_test::Difference(std::get<TOrder>(again), order_test::SmallOrder()), "");
}

TEST(OrderFileTest, RefusesEveryCutOfTheFile)
{
    const WithDecimalMark comma(',');
    const std::string text = OrderFileText(order_test::SmallOrder());
    // Tries each proper prefix, from the empty text to the one lacking its last byte, including
    // cuts inside a Cyrillic letter of two bytes. The full text is left out because it reads.
    for (std::size_t size = 0; size < text.size(); ++size)
        EXPECT_NE(FailureOf(text.substr(0, size)), "(read)") << "cut to " << size;
    const std::size_t log = text.find("Бревно");
    EXPECT_EQ(FailureOf(text.substr(0, log)), "Строка 6: файл обрывается: в шапке Строк=3, а строк сметы 2.");
    EXPECT_EQ(FailureOf(text.substr(0, text.find("Всего с НДС"))), "Строка 9: файл обрывается: нет строки «Всего с НДС».");
    // Only the last CRLF is gone. The line end is required because a total cut in the middle of
    // its digits would otherwise pass for a whole one.
    EXPECT_EQ(FailureOf(text.substr(0, text.size() - 2)), "Строка 9: файл обрывается посреди строки.");
    // Byte 150 lies after the opening quote of the note's cell and before its closing one.
    EXPECT_EQ(FailureOf(text.substr(0, 150)), "Строка 1: файл обрывается внутри кавычек.");
}

TEST(OrderFileTest, RefusesBadFilesNamingTheLineAndTheReason)
{
    const WithDecimalMark comma(',');
    const std::string good = OrderFileText(order_test::SmallOrder());
    const std::string board = "Обрезная доска;6;150;50;;шт.;10;12500,00;";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", "", "Строка 1: файл обрывается: в нём нет ничего."},
        {"not an order", "Имя;Телефон\r\nИван;112\r\n", "Строка 1: это не файл сметы: в первой ячейке не «Смета»."},
        {"a later format", Replaced(good, "Формат=1", "Формат=2"), "Строка 1: формат «2» этой программе не знаком."},
        {"no mark", Replaced(good, "Разделитель=,;", ""), "Строка 1: нет ячейки «Разделитель»."},
        {"a digit for a mark", Replaced(good, "Разделитель=,", "Разделитель=5"), "Строка 1: разделитель дробной части «5» не годится."},
        {"too many lines", Replaced(good, "Строк=3", "Строк=10001"), "Строка 1: в смете больше 10 000 строк (Строк=10001)."},
        {"more lines than it says", Replaced(good, "Строк=3", "Строк=2"), "Строка 6: здесь ждётся строка «Итого»."},
        {"a cell twice", Replaced(good, "Номер=12", "Дата=01.01.2027"), "Строка 1: «Дата» дважды."},
        {"a bad date", Replaced(good, "Дата=03.01.2027", "Дата=31.02.2027"), "Строка 1: «Дата»: '31.02.2027' — такой даты нет."},
        {"a note not in UTF-8", Replaced(good, "ООО", "\xC0\xC0"), "Строка 1: «Примечание»: Примечание — не текст в UTF-8."},
        {"an unknown VAT", Replaced(good, "НДС=НДС 20 % сверху", "НДС=18 %"), "Строка 1: «НДС» — не один из выборов: «18 %»."},
        {"a long text quoted in part", Replaced(good, "НДС=НДС 20 % сверху", "НДС=" + std::string(45, 'x')),
         "Строка 1: «НДС» — не один из выборов: «" + std::string(40, 'x') + "…»."},
        {"columns", Replaced(good, "Вид;Длина, м", "Вид;Длина"), "Строка 3: это не шапка таблицы сметы: ждётся «Вид;Длина, м;…;Цена за м³, ₽»."},
        {"a kind", Replaced(good, "Обрезная доска;", "Доска;"), "Строка 4: «Вид»: «Доска» — не обрезная доска, не брус и не бревно."},
        {"a size not in the list", Replaced(good, board, "Обрезная доска;6;120;50;;шт.;10;12500,00;"),
         "Строка 4: '120' нет в списке: ширина обрезной доски."},
        {"the log the table lacks", Replaced(good, "Бревно;4,5;;;24;", "Бревно;8;;;100;"), "Строка 6: " + std::string(order::kNoSuchLogText)},
        {"a count beyond int32", Replaced(good, board, "Обрезная доска;6;150;50;;шт.;2147483648;12500,00;"),
         "Строка 4: «Количество»: «2147483648» — больше 2 147 483 647 шт."},
        {"the largest count", Replaced(good, board, "Обрезная доска;6;150;50;;шт.;0002147483647;12500,00;"), "(read)"},
        {"a price with the other mark", Replaced(good, board, "Обрезная доска;6;150;50;;шт.;10;12500.00;"),
         "Строка 4: '12500.00' is not a valid floating point value"},
        {"the mark the file does not use", Replaced(good, "Разделитель=,", "Разделитель=."),
         "Строка 4: «Цена за м³, ₽»: «12500,00» — в этом файле дробная часть отделяется «.»."},
        {"too few cells", Replaced(good, board, "Обрезная доска;6;150;50;;шт.;10\r\n"), "Строка 4: в строке 7 ячеек, а нужно не меньше 8."},
        {"a quote inside a cell", Replaced(good, board, "Обрезная доска;6;1\"50;"), "Строка 4: кавычка посреди ячейки без кавычек."},
        {"a row after the totals", good + "ещё;\r\n", "Строка 10: после итогов сметы ещё строки."},
        {"over a mebibyte", good + std::string(order::kLargestOrderFile - good.size() + 1, ' '),
         "Файл больше 1 МиБ: в нём 1\u00A0048\u00A0577 байт."},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.text), c.message) << c.name;
}

} // namespace
