#pragma once

#include "console/parameters/Address.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <iterator>

/// Random choices and random damage, from the run's seed. For one thread.
class Chance
{
public:
    static quint32 seed();

    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    /// Both ends included.
    int between(int low, int high) { return int(m_random.bounded(qint64(low), qint64(high) + 1)); }
    bool oneIn(int cases) { return below(cases) == 0; }
    /// Of any magnitude, and often one at which arithmetic goes wrong.
    int number();
    Console::Address address();

    template<typename Range>
    auto among(const Range &range)
    {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }

    /// Changes, inserts, repeats or removes bytes, in up to three places from `first` on.
    QByteArray damaged(QByteArray bytes, qsizetype first = 0);

private:
    QRandomGenerator m_random{seed()};
};
