#pragma once

#include "memapi/Operations.h"

/// Marks the scope in which a value that came from memory is applied and must not be written back.
/// Only kOpNotify is silent: a default or a paste is meant to be written. GUI thread.
class TMemSilentHelper
{
public:
    [[nodiscard]] explicit TMemSilentHelper(quint8 &counter, int operation = kOpNotify)
        : m_counter(operation == kOpNotify ? &counter : nullptr)
    {
        if (m_counter)
            ++*m_counter;
    }

    ~TMemSilentHelper()
    {
        if (m_counter)
            --*m_counter;
    }

    Q_DISABLE_COPY_MOVE(TMemSilentHelper)

    /// Leaves the counter alone from now on, because its owner was deleted within the scope.
    void dismiss() { m_counter = nullptr; }

private:
    quint8 *m_counter;
};
