#pragma once

#include "interfaces/HostEvents.h"

#include <QMutex>

#include <vector>

/// A ring of incoming event records, which owns their payloads. It allocates only when it is made.
/// It may be called on any thread.
class MPEventBuffer
{
    Q_DISABLE_COPY_MOVE(MPEventBuffer)

public:
    static constexpr int kLeastCapacity = 16;

    explicit MPEventBuffer(int capacity);
    ~MPEventBuffer();

    /// A full ring keeps what it has and drops the new record.
    void push(TMPEventRecord record);
    /// The oldest record, whose payload the caller frees; kMPNoEvent when there is none.
    TMPEventRecord pop();
    void clear();
    bool isEmpty() const;

private:
    mutable QMutex m_mutex;
    std::vector<TMPEventRecord> m_records;
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};
