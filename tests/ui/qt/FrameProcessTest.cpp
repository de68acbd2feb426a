// The program's end as the system sees it: the exit code after closing the window and after the
// signals of a session's end, also while the information box is open.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Runs programs as child processes with stdout on a pipe and checks how they end. Start spawns the
// child, Wait reaps it within a time limit, and Output then drains and closes the pipe, so each is
// called once per child and in that order. As the pipe is read only after the exit, a child must
// print no more than the pipe can buffer. Signal tests call CatchesSignal before sending anything.
extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Child {
    pid_t pid = -1;
    int outputFd = -1;
};

Child Start(const std::string& program, const std::vector<std::string>& arguments)
{
    int pipeFds[2];
    // The default Child has pid -1, which the tests' ASSERT_GT stops at.
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // argv[0] is the program itself and the list must end in a null pointer. The strings are not
    // copied, so they have to outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child run;
    if (posix_spawn(&run.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent kept its write end open, read in Output would never see the end of the
    // data.
    close(pipeFds[1]);
    run.outputFd = pipeFds[0];
    return run;
}

// The exit status, or -1 when the program had to be killed after the time ran out.
int Wait(const Child& run, std::chrono::milliseconds limit = 20s)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(run.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(run.pid, SIGKILL);
            // Reaps the killed child, which would otherwise remain as a zombie.
            waitpid(run.pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(5ms);
    }
    return status;
}

std::string Output(const Child& run)
{
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(run.outputFd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(run.outputFd);
    return text;
}

// True once the process catches the signal (its handler is installed), within the limit.
bool CatchesSignal(pid_t pid, int signal, std::chrono::milliseconds limit = 20s)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("SigCgt:", 0) == 0) {
                // The mask is hexadecimal with signal n at bit n - 1: SIGTERM is 15, so its bit is
                // 0x4000.
                unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                if (mask & (1ull << (signal - 1)))
                    return true;
            }
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

bool ExitedWithZero(int status)
{
    // -1 is Wait's own marker, not a wait status, so it is ruled out before the macros. Death by a
    // signal fails WIFEXITED.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct ProbeCase {
    const char* scenario;
    const char* output;
};

class FrameProbe : public testing::TestWithParam<ProbeCase> {};

TEST_P(FrameProbe, EndsWithZero)
{
    Child run = Start(KUBATURNIK_FRAME_PROBE, {GetParam().scenario});
    ASSERT_GT(run.pid, 0);
    int status = Wait(run);
    EXPECT_TRUE(ExitedWithZero(status)) << status;
    EXPECT_EQ(Output(run), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, FrameProbe,
    testing::Values(ProbeCase{"close", "event loop ended\n"},
                    // The box closes at once, and the handler that opened it finishes first.
                    ProbeCase{"sigterm-in-box", "handler finished\nevent loop ended\n"}),
    [](const testing::TestParamInfo<ProbeCase>& info) {
        // Test names may hold only letters, digits and underscores, so a scenario with hyphens
        // cannot serve as one.
        return std::string(info.param.scenario) == "close" ? "ClosingTheMainWindow" : "SigtermWhileTheInformationBoxIsOpen";
    });

class SessionEndSignal : public testing::TestWithParam<int> {};

TEST_P(SessionEndSignal, EndsTheProgramWithZero)
{
    Child run = Start(KUBATURNIK_PROGRAM, {});
    ASSERT_GT(run.pid, 0);
    // Before the handler is installed, the signal's default action would kill the program, and the
    // test would fail by timing alone.
    ASSERT_TRUE(CatchesSignal(run.pid, GetParam()));
    kill(run.pid, GetParam());
    int status = Wait(run);
    EXPECT_TRUE(ExitedWithZero(status)) << status;
    EXPECT_EQ(Output(run), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? "SIGTERM" : info.param == SIGHUP ? "SIGHUP" : "SIGINT";
                         });

} // namespace
