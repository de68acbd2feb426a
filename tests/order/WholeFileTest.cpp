// Files written whole or not at all, on this platform's file system: a replaced file, the failures
// that leave the old file as it was, a writer killed mid-write, and reading within a bound.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "order/OrderFiles.h"
#include "order/WholeFile.h"
#include "tests/calc/WithDecimalMark.h"
#include "tests/order/SampleOrders.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class WholeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("kubaturnik-whole-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        old_ = folder_ / "order.csv";
        Put(old_, "the old order");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The folder's files but the old one: what a writer left behind.
    std::size_t Leftovers() const
    {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) count += entry.path() != old_ ? 1 : 0;
        return count;
    }

    fs::path folder_;
    fs::path old_;
};

TEST_F(WholeFileTest, ReplacesTheOldFileOnlyOnCommit)
{
    order::TWholeFileWriter writer(old_.string());
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("the new"));
    ASSERT_TRUE(writer.Write(" order"));
    EXPECT_EQ(Contents(old_), "the old order");
    ASSERT_TRUE(writer.Commit()) << writer.Failure();
    EXPECT_EQ(Contents(old_), "the new order");
    EXPECT_EQ(Leftovers(), 0u);
    // A writer dropped before Commit leaves nothing.
    {
        order::TWholeFileWriter dropped(old_.string());
        ASSERT_TRUE(dropped.Open());
        ASSERT_TRUE(dropped.Write("half"));
    }
    EXPECT_EQ(Contents(old_), "the new order");
    EXPECT_EQ(Leftovers(), 0u);
}

TEST_F(WholeFileTest, ReportsAFolderThatIsNotThereAndWritesNothing)
{
    const std::string path = (folder_ / "missing" / "order.csv").string();
    EXPECT_EQ(order::WriteWholeFile(path, "x"), "Не удалось сохранить «" + path + "»: нет такой папки.");
    EXPECT_EQ(Leftovers(), 0u);
    EXPECT_EQ(Contents(old_), "the old order");
}

TEST_F(WholeFileTest, ReadsWithinItsBoundOnly)
{
    EXPECT_EQ(order::ReadFileAtMost(old_.string(), 13).Bytes, "the old order");
    const order::TFileBytes large = order::ReadFileAtMost(old_.string(), 12);
    EXPECT_TRUE(large.TooLarge);
    EXPECT_EQ(large.Size, 13u);
    EXPECT_EQ(large.Bytes, "");
    const std::string missing = (folder_ / "none.csv").string();
    EXPECT_EQ(order::ReadFileAtMost(missing, 10).Failure, "Не удалось открыть «" + missing + "»: нет такого файла.");
}

TEST_F(WholeFileTest, SavesAndOpensAnOrder)
{
    const kubaturnik_test::WithDecimalMark comma(',');
    ASSERT_EQ(order::SaveOrderFile(old_.string(), order_test::SmallOrder()), "");
    const order::TOrderReading reading = order::OpenOrderFile(old_.string());
    ASSERT_TRUE(std::holds_alternative<order::TOrder>(reading));
    EXPECT_EQ(order_test::Difference(std::get<order::TOrder>(reading), order_test::SmallOrder()), "");
    Put(old_, std::string(order::kLargestOrderFile + 1, ';'));
    EXPECT_EQ(std::get<order::TReadFailure>(order::OpenOrderFile(old_.string())).Message(),
              "Файл больше 1 МиБ: в нём 1\u00A0048\u00A0577 байт.");
}

// The recovery file is looked for and removed once taken; a folder is no file, a missing file is
// removed already.
TEST_F(WholeFileTest, FindsAndRemovesAFileButNoFolder)
{
    EXPECT_TRUE(order::FileExists(old_.string()));
    EXPECT_FALSE(order::FileExists(folder_.string()));
    EXPECT_FALSE(order::FileExists((folder_ / "none.csv").string()));
    EXPECT_TRUE(order::RemoveFile(old_.string()));
    EXPECT_FALSE(order::FileExists(old_.string()));
    EXPECT_TRUE(order::RemoveFile(old_.string()));
}

#if defined(_WIN32)
// The writer runs in a child process: this program again, running only the test below, which
// signals an event once half of the new file is written and then waits forever; it is ended there,
// and the old file must be whole.
constexpr wchar_t kChildVariable[] = L"KUBATURNIK_WRITER_CHILD";

TEST(WholeFileChild, WritesHalfAndWaits)
{
    wchar_t target[MAX_PATH];
    if (GetEnvironmentVariableW(kChildVariable, target, MAX_PATH) == 0) GTEST_SKIP() << "only as the writer's child";
    order::TWholeFileWriter writer(fs::path(target).string());
    if (!writer.Open() || !writer.Write(std::string(1 << 20, 'n'))) std::exit(2);
    const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, (std::wstring(L"kubaturnik-writer-") + std::to_wstring(GetCurrentProcessId())).c_str());
    SetEvent(ready);
    while (true) WaitForSingleObject(ready, INFINITE);  // ends only when it is killed
}

TEST_F(WholeFileTest, AWriterKilledMidWriteLeavesTheOldFileWhole)
{
    wchar_t self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    ASSERT_TRUE(SetEnvironmentVariableW(kChildVariable, old_.wstring().c_str()));
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=WholeFileChild.WritesHalfAndWaits";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup, &child);
    SetEnvironmentVariableW(kChildVariable, nullptr);
    ASSERT_TRUE(started);
    // The event is named by the child's id, so it exists before the child runs.
    const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, (std::wstring(L"kubaturnik-writer-") + std::to_wstring(child.dwProcessId)).c_str());
    ResumeThread(child.hThread);
    const HANDLE waited[] = {ready, child.hProcess};
    EXPECT_EQ(WaitForMultipleObjects(2, waited, FALSE, INFINITE), WAIT_OBJECT_0) << "the child ended before it wrote";
    TerminateProcess(child.hProcess, 9);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(ready);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    EXPECT_EQ(Contents(old_), "the old order");
}
#else
// The writer runs in a child process, which reports over a pipe once half of the new file is
// written and then waits forever; it is killed there, and the old file must be whole.
TEST_F(WholeFileTest, AWriterKilledMidWriteLeavesTheOldFileWhole)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        order::TWholeFileWriter writer(old_.string());
        const bool written = writer.Open() && writer.Write(std::string(1 << 20, 'n'));
        const char state = written ? 'w' : 'f';
        (void)!::write(ready[1], &state, 1);
        while (true) ::pause();
    }
    ::close(ready[1]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(state, 'w');
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Contents(old_), "the old order");
}

// A full disk, as the file size limit makes it for the child: the write fails, the child reports
// the failure in its exit status, and the old file is as it was with nothing left beside it.
TEST_F(WholeFileTest, AFullDiskIsReportedAndTheOldFileStays)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string failure = order::WriteWholeFile(old_.string(), std::string(1 << 20, 'n'));
        ::_exit(failure == "Не удалось сохранить «" + old_.string() + "»: на диске нет места." ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Contents(old_), "the old order");
    EXPECT_EQ(Leftovers(), 0u);
}
#endif

} // namespace
