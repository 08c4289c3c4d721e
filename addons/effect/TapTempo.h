#pragma once

#include <QList>

#include <numeric>
#include <optional>

/// Turns the times between taps into a tempo. A plain value.
class TapTempo
{
public:
    /// Takes the milliseconds since the tap before, and gives the whole beats per minute of the
    /// last few taps. A long pause, or no time at all, gives none and starts afresh.
    std::optional<int> addTapInterval(qint64 interval)
    {
        if (interval <= 0 || interval >= kPauseMs) {
            m_intervals.clear();
            return std::nullopt;
        }
        if (m_intervals.size() == kKeptIntervals)
            m_intervals.removeFirst();
        m_intervals.append(interval);
        return int(kMinuteMs * m_intervals.size()
                   / std::reduce(m_intervals.cbegin(), m_intervals.cend()));
    }

private:
    static constexpr qint64 kPauseMs = 3000;
    static constexpr qint64 kMinuteMs = 60000;
    static constexpr int kKeptIntervals = 3;

    QList<qint64> m_intervals;
};
