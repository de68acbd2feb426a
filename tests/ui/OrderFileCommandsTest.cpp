// The order's file commands where they end the program or reach the next start, which the scenario
// table (one program for every row) cannot play: the main window's close, the session's end and
// the recovery at the next start. On the fake backend; ctest gives each test its own data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "calc/NumericText.h"
#include "order/OrderFiles.h"
#include "tests/ui/fake/FakeDriver.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

namespace {

using toolkit::backend::TAnswer;
using windowtest::TBoxKind;

// A line that AddLine accepts, used wherever a test needs work that could be lost; the last field,
// the price, stays empty.
const order::TLineInput Board{{order::TTimberKind::EdgedBoard, "6", "150", "50", ""}, order::TCountBy::Pieces, "10", ""};

// value() throws when there is no path, so a test stops there instead of working on an empty file
// name.
std::string RecoveryFile() { return order::RecoveryFilePath().value(); }

// Plays whole runs of the program, one after another. The recovery file is what links one run to
// the next, so it is removed before and after each test but not between the starts within a test.
class OrderFileCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // A file that is not there is no error for remove, so this also works on a first run.
        std::filesystem::remove(RecoveryFile());
        Start();
    }
    void TearDown() override
    {
        // The program goes before its file, so nothing it does while being torn down can leave a
        // file behind for the next test.
        driver_.reset();
        std::filesystem::remove(RecoveryFile());
    }

    // The program as it starts, with no order window yet.
    void Start()
    {
        // The old driver must be gone before the new one is built: assignment alone would
        // construct the second while the first still lives.
        driver_.reset();
        driver_ = std::make_unique<fake::FakeDriver>();
        // Set after the driver is built, so the comma holds whatever mark the start itself left.
        calc::SetDecimalMark(',');
    }

    // Alt+F4 in the main window.
    void CloseTheMainWindow()
    {
        // The click moves the focus from the order window to the main one; without it Alt+F4 would
        // go to the window opened last.
        driver_->Click(*Form1->ComboBox1);
        driver_->Press(windowtest::TKey::F4, windowtest::Alt);
    }

    // Counts question boxes only, since an error box may stand in the same list. The list belongs
    // to the current driver, so the count begins at zero after each Start.
    std::size_t Questions() const
    {
        std::size_t count = 0;
        for (const windowtest::TSeenBox& box : driver_->Boxes())
            count += box.Kind == TBoxKind::Question ? 1 : 0;
        return count;
    }

    // Owns the running program; replacing it is what a restart means here.
    std::unique_ptr<fake::FakeDriver> driver_;
};

TEST_F(OrderFileCommands, ABlankOrSavedOrderLetsTheProgramEndWithoutAQuestion)
{
    OpenOrderWindow();
    CloseTheMainWindow();
    EXPECT_TRUE(toolkit::Application->Terminated());
    EXPECT_EQ(Questions(), 0u);

    // The first run has ended, so the saved order needs a fresh one.
    Start();
    ASSERT_TRUE(OpenOrderWindow().AddLine(Board));
    // Answers are queued before the command that asks, because the box or dialog is answered while
    // the command runs.
    driver_->ChooseNextFile("saved.csv");
    ASSERT_TRUE(Form2->Save());
    CloseTheMainWindow();
    EXPECT_TRUE(toolkit::Application->Terminated());
    EXPECT_EQ(Questions(), 0u);
}

TEST_F(OrderFileCommands, UnsavedChangesAskAndNoEndsTheProgram)
{
    ASSERT_TRUE(OpenOrderWindow().AddLine(Board));
    driver_->AnswerNextQuestion(TAnswer::No);
    CloseTheMainWindow();
    // Without this count the test would also pass if the program ended without asking.
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(toolkit::Application->Terminated());
}

// Да saves first; a save that fails keeps the program running with the order unsaved.
TEST_F(OrderFileCommands, YesSavesFirstAndAFailedSaveDoesNotGoOn)
{
    ASSERT_TRUE(OpenOrderWindow().AddLine(Board));
    driver_->AnswerNextQuestion(TAnswer::Yes);
    // The folder does not exist, so the save fails after the question was answered with yes.
    driver_->ChooseNextFile("missing folder/order.csv");
    CloseTheMainWindow();
    EXPECT_FALSE(toolkit::Application->Terminated());
    // The question is box 0 and the save's error is box 1; the size is asserted first so that the
    // index below is valid.
    ASSERT_EQ(driver_->Boxes().size(), 2u);
    EXPECT_EQ(driver_->Boxes()[1].Kind, TBoxKind::Error);
    EXPECT_TRUE(Form2->HasUnsavedChanges());

    // The same program is still running, so a second close asks again, and this time the save can
    // succeed.
    driver_->AnswerNextQuestion(TAnswer::Yes);
    driver_->ChooseNextFile("order.csv");
    CloseTheMainWindow();
    EXPECT_TRUE(toolkit::Application->Terminated());
    EXPECT_TRUE(order::FileExists(driver_->Folder() + "/order.csv"));
}

TEST_F(OrderFileCommands, TheSessionsEndKeepsAnUnsavedOrderAndTheNextStartOffersIt)
{
    ASSERT_TRUE(OpenOrderWindow().AddLine(Board));
    driver_->Backend().EndSession();
    EXPECT_TRUE(toolkit::Application->Terminated());
    EXPECT_TRUE(driver_->Boxes().empty()) << "nothing is asked at the session's end";
    ASSERT_TRUE(order::FileExists(RecoveryFile()));

    // Start leaves the recovery file alone, so the new run finds what the old one kept.
    Start();
    driver_->AnswerNextQuestion(TAnswer::Yes);
    OfferUnsavedOrder();
    ASSERT_EQ(driver_->Boxes().size(), 1u);
    EXPECT_EQ(driver_->Boxes()[0].Text, "Восстановить несохранённую смету?");
    // A new start has no order window, so a pointer here means that accepting the offer opened
    // one.
    ASSERT_NE(Form2, nullptr);
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(Form2->Order().LineCount(), 1u);
    // The star marks the restored order as unsaved: it still has no file of its own, and the
    // recovery file is already gone.
    EXPECT_EQ(Form2->Caption(), "Смета*");
    EXPECT_FALSE(order::FileExists(RecoveryFile()));
}

// An order window without lines has nothing to lose, so the session's end writes no recovery file.
TEST_F(OrderFileCommands, ASavedOrBlankOrderLeavesNothingForTheNextStart)
{
    OpenOrderWindow();
    driver_->Backend().EndSession();
    EXPECT_FALSE(order::FileExists(RecoveryFile()));
}

// Нет forgets the kept order; Отмена keeps it for the next start, which asks again.
TEST_F(OrderFileCommands, NoForgetsTheKeptOrderAndCancelKeepsIt)
{
    ASSERT_TRUE(OpenOrderWindow().AddLine(Board));
    driver_->Backend().EndSession();

    Start();
    driver_->AnswerNextQuestion(TAnswer::Cancel);
    OfferUnsavedOrder();
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(order::FileExists(RecoveryFile()));
    // Cancel must not open the order window either.
    EXPECT_EQ(Form2, nullptr);

    // The offer is made again in the same run, which serves as the next start: the file is still
    // there, so the question count goes from 1 to 2.
    driver_->AnswerNextQuestion(TAnswer::No);
    OfferUnsavedOrder();
    EXPECT_EQ(Questions(), 2u);
    EXPECT_FALSE(order::FileExists(RecoveryFile()));
}

TEST_F(OrderFileCommands, ABadRecoveryFileGivesTheErrorBoxOnceAndGoes)
{
    // No run has written a recovery file yet and ofstream creates no folders, so the folder is
    // made first.
    order::CreateFolders(std::filesystem::path(RecoveryFile()).parent_path().string());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the offer reads it.
    std::ofstream(RecoveryFile(), std::ios::binary) << "не смета\r\n";
    OfferUnsavedOrder();
    // A single box, and that an error: the user is not asked about a file that cannot be read.
    ASSERT_EQ(driver_->Boxes().size(), 1u);
    EXPECT_EQ(driver_->Boxes()[0].Kind, TBoxKind::Error);
    EXPECT_EQ(driver_->Boxes()[0].Text,
              "Несохранённая смета не восстановлена. Строка 1: это не файл сметы: в первой ячейке не «Смета».");
    EXPECT_FALSE(order::FileExists(RecoveryFile()));
    // The bad file was removed with the first error, so a second offer finds nothing and adds no
    // box.
    OfferUnsavedOrder();
    EXPECT_EQ(driver_->Boxes().size(), 1u);
}

} // namespace
