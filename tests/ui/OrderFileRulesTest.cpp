// The order window's file rules: its caption, what counts as blank, a refused file's text, the
// command line.

#include <gtest/gtest.h>

#include "ui/app/OrderFileRules.h"

namespace {

// An order without a file shows the bare word. The star comes last, after the file name if there
// is one.
TEST(OrderWindowCaption, NamesTheFileWithoutItsFolderAndMarksUnsavedChanges)
{
    EXPECT_EQ(ui::OrderWindowCaption("", false), "Смета");
    EXPECT_EQ(ui::OrderWindowCaption("", true), "Смета*");
    EXPECT_EQ(ui::OrderWindowCaption("/home/a/заказ 5.csv", false), "Смета — заказ 5.csv");
    // Backslashes cut the folder off as slashes do, whichever system the test runs on.
    EXPECT_EQ(ui::OrderWindowCaption("C:\\Сметы\\b.csv", true), "Смета — b.csv*");
}

// Each kind of content gets a fresh order, so each one alone has to make the order count as not
// blank.
TEST(IsBlank, AnyLineNoteNumberOrDateIsSomethingToLose)
{
    order::TOrder order;
    EXPECT_TRUE(ui::IsBlank(order));
    order.SetVatChoice(order::TVatChoice::OnTop);
    EXPECT_TRUE(ui::IsBlank(order)) << "a choice alone loses no work";
    order::TOrder noted;
    noted.SetNote("ООО Стройка");
    EXPECT_FALSE(ui::IsBlank(noted));
    order::TOrder numbered;
    numbered.SetNumber("12");
    EXPECT_FALSE(ui::IsBlank(numbered));
    order::TOrder dated;
    dated.SetDate("03.01.2027");
    EXPECT_FALSE(ui::IsBlank(dated));
}

// The second argument is a line number and a message. A number above 0 is written out as in
// "Строка 3", while 0 means that the failure belongs to no line.
TEST(OpenFailureText, NamesTheFileAndTheLineOnce)
{
    EXPECT_EQ(ui::OpenFailureText("/a/b.csv", {3, "«Ширина, мм»: '120' нет в списке: ширина обрезной доски."}),
              "Смета не открыта из «/a/b.csv». Строка 3: «Ширина, мм»: '120' нет в списке: ширина обрезной доски.");
    // The message already names the file, so it is shown as it is; the usual beginning would name
    // the file twice.
    EXPECT_EQ(ui::OpenFailureText("/a/b.csv", {0, "Не удалось открыть «/a/b.csv»: нет такого файла."}),
              "Не удалось открыть «/a/b.csv»: нет такого файла.");
    EXPECT_EQ(ui::OpenFailureText("/a/b.csv", {0, "Файл больше 1 МиБ: в нём 1 048 577 байт."}),
              "Смета не открыта из «/a/b.csv». Файл больше 1 МиБ: в нём 1 048 577 байт.");
}

// A file name alone also asks for the order window. An argument that starts with dashes is not
// taken for a file, even right after --order.
TEST(ReadCommandLine, OrderAloneShowsTheWindowAndAFileIsOpenedInIt)
{
    // OrderFile is empty when no file is to be opened.
    struct TCase {
        std::vector<std::string_view> Arguments;
        bool ShowOrder;
        std::string OrderFile;
    };
    const TCase cases[] = {
        {{}, false, ""},
        {{"--order"}, true, ""},
        {{"--order", "/a/смета.csv"}, true, "/a/смета.csv"},
        {{"--order", "--other"}, true, ""},
        {{"/a/b.csv"}, true, "/a/b.csv"},
        {{"--other"}, false, ""},
    };
    for (const TCase& c : cases) {
        const ui::TStartRequest request = ui::ReadCommandLine(c.Arguments);
        EXPECT_EQ(request.ShowOrder, c.ShowOrder) << c.Arguments.size();
        EXPECT_EQ(request.OrderFile, c.OrderFile) << c.Arguments.size();
    }
}

} // namespace
