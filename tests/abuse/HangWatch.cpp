#include "tests/abuse/HangWatch.h"

#include "tests/abuse/Chance.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Short enough that a hang fails within a minute, stacks included.
constexpr std::chrono::seconds kLongestStall(45);
constexpr std::chrono::seconds kLookInterval(1);
constexpr int kLongestDebuggerTenths = 100;

std::atomic<Clock::rep> lastProgress = 0;

Clock::duration sinceProgress()
{
    return Clock::now().time_since_epoch() - Clock::duration(lastProgress.load());
}

/// Has the debugger print where every thread is.
void printEveryStack()
{
    const QByteArray pid = QByteArray::number(getpid());
    const char *arguments[] = {"gdb", "-p",  pid.constData(),       "-batch",
                               "-nx", "-ex", "thread apply all bt", nullptr};
    std::fflush(stderr);
    pid_t debugger = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int failed =
        posix_spawnp(&debugger, "gdb", &actions, nullptr, const_cast<char **>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "Install gdb to see where each thread stands.\n");
        return;
    }
    // A debugger that cannot attach must not hold the end up.
    for (int tenths = 0; tenths < kLongestDebuggerTenths; ++tenths) {
        if (waitpid(debugger, nullptr, WNOHANG) != 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(debugger, SIGKILL);
    waitpid(debugger, nullptr, 0);
}

/// Watches from the start of a test to its end, so that the fixture's tear-down is watched too.
class Watch : public testing::EmptyTestEventListener
{
public:
    Watch()
    {
        // The debugger is a child of this process, which a hardened kernel does not let it trace.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    }

    void OnTestStart(const testing::TestInfo &test) override
    {
        m_test = QByteArray(test.test_suite_name()) + '.' + test.name();
        HangWatch::progress();
        m_thread = std::jthread([this](const std::stop_token &stop) { watch(stop); });
    }

    void OnTestEnd(const testing::TestInfo &) override { m_thread = {}; }

private:
    void watch(const std::stop_token &stop) const
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleeper;
        while (!stop.stop_requested()) {
            sleeper.wait_for(lock, stop, kLookInterval, [] { return false; });
            if (!stop.stop_requested() && sinceProgress() > kLongestStall) {
                std::fprintf(stderr, "%s with seed %u has stood still for %lld s:\n",
                             m_test.constData(), Chance::seed(),
                             static_cast<long long>(kLongestStall.count()));
                printEveryStack();
                qFatal("%s hangs", m_test.constData());
            }
        }
    }

    QByteArray m_test;
    std::jthread m_thread;
};

// Before main(), so that every test of the program is watched; the listeners own it.
const bool watching = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Watch);
    return true;
}();

} // namespace

void HangWatch::progress()
{
    lastProgress = Clock::now().time_since_epoch().count();
}
