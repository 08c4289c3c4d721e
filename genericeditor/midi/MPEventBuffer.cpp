/*
 * Uses a fixed array as a circle, in which `m_head` is the oldest record's slot and `m_count` the
 * number of slots in use.
 */
#include "genericeditor/midi/MPEventBuffer.h"

#include <algorithm>

MPEventBuffer::MPEventBuffer(int capacity)
    : m_records(std::size_t(std::max(capacity, kLeastCapacity)))
{}

MPEventBuffer::~MPEventBuffer()
{
    clear();
}

void MPEventBuffer::push(TMPEventRecord record)
{
    const QMutexLocker locker(&m_mutex);
    if (m_count == m_records.size()) {
        freeEventPayload(record);
        return;
    }
    // With 16 slots, a head of 14 and a count of 3, the record goes to slot 17 % 16 = 1.
    m_records[(m_head + m_count++) % m_records.size()] = record;
}

TMPEventRecord MPEventBuffer::pop()
{
    const QMutexLocker locker(&m_mutex);
    if (m_count == 0)
        return {};
    const TMPEventRecord record = m_records[m_head];
    m_head = (m_head + 1) % m_records.size();
    --m_count;
    return record;
}

void MPEventBuffer::clear()
{
    const QMutexLocker locker(&m_mutex);
    // Frees from the newest to the oldest. The head stays where it is, since an empty ring may
    // start at any slot.
    while (m_count > 0)
        freeEventPayload(m_records[(m_head + --m_count) % m_records.size()]);
}

bool MPEventBuffer::isEmpty() const
{
    const QMutexLocker locker(&m_mutex);
    return m_count == 0;
}
