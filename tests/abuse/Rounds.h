#pragma once

#include <QDeadlineTimer>

/// Counts a test's rounds against the limits that README.md describes. Each round tells the hang
/// watch that the test goes on. For the thread that made it.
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
    const int m_limit;
    const QDeadlineTimer m_deadline;
    int m_done = 0;
};
