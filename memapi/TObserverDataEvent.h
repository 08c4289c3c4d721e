#pragma once

#include "memapi/Export.h"

#include <QEvent>

#include <array>

/// Carries four bytes of a stream to a TObserverProxy. May be posted from any thread.
class CORVEX2_MEMAPI_EXPORT TObserverDataEvent : public QEvent
{
public:
    using Bytes = std::array<quint8, 4>;

    explicit TObserverDataEvent(const Bytes &bytes) : QEvent(QEvent::User), m_bytes(bytes) {}

    const Bytes &bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};
