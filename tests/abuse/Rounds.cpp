/*
 * Bounds a test's loop by a round count, a deadline and the first failure, with both limits read
 * from the environment once, when the object is made.
 */
#include "tests/abuse/Rounds.h"

#include "tests/abuse/Chance.h"
#include "tests/abuse/HangWatch.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kRoundsVariable[] = "CORVEX2_ABUSE_ROUNDS";
constexpr std::chrono::seconds kShortRunTime(10);

QDeadlineTimer deadline()
{
    // Unset, zero or unreadable text all give 0 here and fall through to the next rule, where a
    // set round count lifts the time limit.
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
      m_deadline(deadline())
{}

Rounds::~Rounds()
{
    std::printf("%d of %d rounds with seed %u\n", m_done, m_limit, Chance::seed());
}

bool Rounds::next()
{
    if (m_done == m_limit || m_deadline.hasExpired() || testing::Test::HasFailure())
        return false;
    ++m_done;
    HangWatch::progress();
    return true;
}
