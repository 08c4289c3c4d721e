#pragma once

#include "console/parameters/Address.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>
#include <iterator>
#include <optional>
#include <type_traits>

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

    /// None of an empty range.
    template<typename Range>
    auto among(const Range &range) -> std::optional<std::decay_t<decltype(*std::begin(range))>>
    {
        if (std::empty(range))
            return std::nullopt;
        return *std::next(std::begin(range), below(std::ssize(range)));
    }
    /// A list fixed in the code is never empty.
    template<typename T, std::size_t N>
    T among(const std::array<T, N> &list)
    {
        static_assert(N > 0);
        return list[below(N)];
    }
    template<typename T, std::size_t N>
    T among(const T (&list)[N])
    {
        return list[below(N)];
    }

    /// Changes, inserts, repeats or removes bytes, in up to three places from `first` on.
    QByteArray damaged(QByteArray bytes, qsizetype first = 0);

private:
    QRandomGenerator m_random{seed()};
};
