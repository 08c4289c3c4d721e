#include "tests/abuse/Rounds.h"

#include "tests/abuse/Chance.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

constexpr char kRoundsVariable[] = "CORVEX2_ABUSE_ROUNDS";
constexpr std::chrono::seconds kShortRunTime(10);
constexpr std::chrono::seconds kLongestRound(90);

QDeadlineTimer deadline()
{
    if (const int seconds = qEnvironmentVariableIntValue("CORVEX2_ABUSE_SECONDS"))
        return {std::chrono::seconds(seconds)};
    if (qEnvironmentVariableIsSet(kRoundsVariable))
        return QDeadlineTimer::Forever;
    return {kShortRunTime};
}

} // namespace

Rounds::Rounds(int shortRun)
    : m_limit(qEnvironmentVariableIsSet(kRoundsVariable)
                  ? qEnvironmentVariableIntValue(kRoundsVariable)
                  : shortRun),
      m_deadline(deadline()), m_watchdog([this](const std::stop_token &stop) { watch(stop); })
{}

Rounds::~Rounds()
{
    std::printf("%d of %d rounds with seed %u\n", m_done.load(), m_limit, Chance::seed());
}

bool Rounds::next()
{
    if (m_done == m_limit || m_deadline.hasExpired() || testing::Test::HasFailure())
        return false;
    ++m_done;
    return true;
}

void Rounds::watch(const std::stop_token &stop) const
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    while (!stop.stop_requested()) {
        const int round = m_done;
        sleeper.wait_for(lock, stop, kLongestRound, [] { return false; });
        if (m_done == round && !stop.stop_requested())
            qFatal("Round %d with seed %u hangs", round, Chance::seed());
    }
}
