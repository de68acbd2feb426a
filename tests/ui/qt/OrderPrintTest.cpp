// The order printed on Qt's printer into a PDF file, in place of the print dialog, and read back
// with poppler's tools as a reader of the paper would: every line, the totals and the page numbers
// are there, on as many pages as the numbers say.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/Money.h"
#include "order/PieceFigures.h"
#include "tests/ui/qt/Form1Driver.h"
#include "ui/app/OrderPrinting.h"
#include "ui/app/Unit2.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/qt/QtPrinting.h"

namespace {

// What a command writes on its standard output; throws when it cannot run or fails.
std::string Output(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    if (pclose(pipe.release()) != 0)
        throw std::runtime_error(command + " failed");
    return output;
}

// poppler writes a no-break space as a plain one, and a run of spaces as one.
std::string Plain(std::string text)
{
    for (std::size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at))
        text.replace(at, 2, " ");
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    return text;
}

// Boards of 1, 2, 3 … pieces at 12 500 ₽, every seventh line a log (⌀ in its size).
order::TOrder OrderOf(int lines)
{
    order::TOrder order;
    order.SetNote("Покупатель: ООО «Лесторг», доставка до объекта");
    order.SetNumber("12");
    for (int i = 0; i < lines; ++i) {
        const std::string count = std::to_string(i + 1);
        if (i % 7 == 6)
            order.Add({{order::TTimberKind::RoundLog, calc::RoundLogSizes().Lengths[0], "", "",
                        calc::RoundLogSizes().Diameters[2]}, order::TCountBy::Pieces, count, "9800"});
        else
            order.Add({{order::TTimberKind::EdgedBoard, "6", "150", "50", ""}, order::TCountBy::Pieces, count, "12500"});
    }
    return order;
}

class OrderPrint : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        form1test::StartProgram();
        calc::SetDecimalMark(',');
    }
    static void TearDownTestSuite()
    {
        toolkit::qt::SetPrintDialogStandIn({});
        form1test::StopProgram();
    }

    // The order printed through the window's «Печать…», the dialog answered with a PDF file.
    std::string PrintedPdf(const order::TOrder& order)
    {
        const std::string path = folder_.filePath("order.pdf").toStdString();
        toolkit::qt::SetPrintDialogStandIn([path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            return true;
        });
        OpenOrderWindow().ShowOrder(order);
        Form2->PrintOrder();
        return path;
    }

    static int Pages(const std::string& pdf)
    {
        std::smatch found;
        const std::string info = Output("pdfinfo '" + pdf + "'");
        return std::regex_search(info, found, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(found[1]) : -1;
    }

    QTemporaryDir folder_;
};

TEST_F(OrderPrint, EveryLineTheTotalsAndEveryPageNumberAreOnTheirPages)
{
    for (const int lines : {1, 40, 400}) {
        const order::TOrder order = OrderOf(lines);
        const std::string pdf = PrintedPdf(order);
        const int pages = Pages(pdf);
        ASSERT_GE(pages, 1) << lines;
        if (lines == 400) {
            EXPECT_GT(pages, 2);
        }
        for (int page = 1; page <= pages; ++page) {
            const std::string text = Output("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " +
                                            std::to_string(page) + " '" + pdf + "' -");
            EXPECT_NE(text.find("Страница " + std::to_string(page) + " из " + std::to_string(pages)), std::string::npos)
                << lines << " lines, page " << page << ":\n" << text;
        }
        const std::string text = Plain(Output("pdftotext -enc UTF-8 '" + pdf + "' -"));
        EXPECT_NE(text.find(Plain(Form1->Caption())), std::string::npos) << text;
        EXPECT_NE(text.find("Смета № 12 от " + ui::TodayText()), std::string::npos) << text;
        EXPECT_NE(text.find("Покупатель: ООО «Лесторг»"), std::string::npos) << text;
        for (std::size_t i = 0; i < order.LineCount(); ++i)
            EXPECT_NE(text.find("\n" + Plain(order::CostText(order.Line(i))) + "\n"), std::string::npos) << lines << " lines, line " << i;
        EXPECT_NE(text.find(Plain(order::MoneyText(order.Totals().Cost))), std::string::npos) << text;
        if (lines >= 7) {
            EXPECT_NE(text.find("⌀"), std::string::npos);
        }
        EXPECT_NE(text.find("м³"), std::string::npos);
        EXPECT_NE(text.find("×"), std::string::npos);
    }
}

// Every character the order prints comes from DejaVu Sans (no other font had to stand in for a
// missing glyph), embedded with its map back to the text.
TEST_F(OrderPrint, TheTextIsInTheEmbeddedPrintFontAlone)
{
    std::istringstream fonts(Output("pdffonts '" + PrintedPdf(OrderOf(7)) + "'"));
    std::string row;
    std::getline(fonts, row);  // the header and its rule
    std::getline(fonts, row);
    int rows = 0;
    while (std::getline(fonts, row)) {
        std::istringstream cells(row);
        std::vector<std::string> words{std::istream_iterator<std::string>(cells), {}};
        ASSERT_GE(words.size(), 6u) << row;
        const std::size_t n = words.size();
        EXPECT_EQ(words[0].rfind("DejaVuSans", 0), 0u) << row;
        EXPECT_EQ(words[n - 5], "yes") << "embedded: " << row;
        EXPECT_EQ(words[n - 3], "yes") << "its text: " << row;
        ++rows;
    }
    EXPECT_EQ(rows, 2);  // the regular face and the bold
}

// A cancelled dialog prints nothing; a file that cannot be written is the user's message.
TEST_F(OrderPrint, ACancelledDialogPrintsNothingAndARefusedFileThrows)
{
    const toolkit::TPrintRequest request = ui::OrderPrintRequest(OrderOf(3), {"Пилорама", "04.01.2027"});
    toolkit::qt::SetPrintDialogStandIn([](QPrinter&) { return false; });
    EXPECT_FALSE(toolkit::CurrentBackend()->Print(request));

    const QString refused = folder_.filePath("no-such-folder/order.pdf");
    toolkit::qt::SetPrintDialogStandIn([refused](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(refused);
        return true;
    });
    try {
        toolkit::CurrentBackend()->Print(request);
        ADD_FAILURE() << "printed into a folder that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-folder/order.pdf"), std::string::npos) << error.what();
    }
}

} // namespace
