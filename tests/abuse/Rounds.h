#pragma once

#include <QDeadlineTimer>

#include <atomic>
#include <thread>

/// Counts a test's rounds against the limits that README.md describes, and ends the process when
/// one of them hangs. For the thread that made it.
class Rounds
{
public:
    explicit Rounds(int shortRun);
    /// Prints how far the test came.
    ~Rounds();

    /// False when the rounds or the time are used up, or the test has failed.
    bool next();
    /// True in one round of `period`, for work that is too slow for all.
    bool every(int period) const { return m_done % period == 0; }

private:
    void watch(const std::stop_token &stop) const;

    const int m_limit;
    const QDeadlineTimer m_deadline;
    std::atomic<int> m_done = 0;
    std::jthread m_watchdog;
};
