/*
 * Copies bytes in up to two pieces, one up to the end of the storage and one from its start.
 * m_avail tells a full ring from an empty one, since head equals tail in both.
 */
#include "utilities/CircularBuffer.h"

#include <algorithm>

CircularBuffer::CircularBuffer(int size) : m_storage(std::max(size, 0)) {}

int CircularBuffer::write(const quint8 *data, int length)
{
    length = std::min(length, size() - avail());
    if (length <= 0)
        return 0;

    const int start = head();
    const int beforeWrap = std::min(length, size() - start);
    std::copy_n(data, beforeWrap, m_storage.data() + start);
    std::copy_n(data + beforeWrap, length - beforeWrap, m_storage.data());

    // With 8 bytes and head at 6, 5 bytes go 2 to the end and 3 to the front, leaving head at 3.
    // The release below publishes them, so it must follow the copy.
    m_head.store((start + length) % size(), std::memory_order_relaxed);
    m_avail.fetch_add(length, std::memory_order_release);
    return length;
}

int CircularBuffer::read(quint8 *data, int length)
{
    length = std::min(length, avail());
    if (length <= 0)
        return 0;

    const int start = tail();
    if (data) {
        const int beforeWrap = std::min(length, size() - start);
        std::copy_n(m_storage.data() + start, beforeWrap, data);
        std::copy_n(m_storage.data(), length - beforeWrap, data + beforeWrap);
    }

    m_tail.store((start + length) % size(), std::memory_order_relaxed);
    m_avail.fetch_sub(length, std::memory_order_release);
    return length;
}

quint8 *CircularBuffer::contiguous(int length)
{
    if (length > avail() || length > size() - tail())
        return nullptr;
    return m_storage.data() + tail();
}
