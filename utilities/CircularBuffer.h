#pragma once

#include "utilities/Export.h"

#include <QtGlobal>

#include <atomic>
#include <vector>

/// A ring of bytes between exactly one producer thread and one consumer thread. It takes no lock
/// and allocates nothing after construction.
class CORVEX2_UTILITIES_EXPORT CircularBuffer
{
public:
    explicit CircularBuffer(int size);

    int size() const { return int(m_storage.size()); }
    /// The bytes that can be read now.
    int avail() const { return m_avail.load(std::memory_order_acquire); }
    int head() const { return m_head.load(std::memory_order_relaxed); }
    int tail() const { return m_tail.load(std::memory_order_relaxed); }

    /// Producer: takes as many bytes as fit and returns their number. The consumer sees all of
    /// them at once.
    int write(const quint8 *data, int length);

    /// Consumer: returns the number of bytes consumed. With null `data` they are skipped.
    int read(quint8 *data, int length);

    /// Consumer: the next `length` bytes in place, or null when they are not all there or wrap
    /// around. Consumes nothing.
    quint8 *contiguous(int length);

private:
    std::vector<quint8> m_storage;
    std::atomic<int> m_head = 0;
    std::atomic<int> m_tail = 0;
    std::atomic<int> m_avail = 0;
};
