/*
 * Observes a run of consecutive channels, beginning with the notifier's own, by registering it
 * once under the key of each.
 */
#include "memapi/CSimpleNotifierRange.h"

CSimpleNotifierRange::CSimpleNotifierRange(QObject *parent, const char *name, int channelCount)
    : CSimpleNotifier(parent, name), m_channelCount(channelCount)
{}

CSimpleNotifierRange::~CSimpleNotifierRange()
{
    cutConnections();
}

void CSimpleNotifierRange::connectMemAPI()
{
    if (!isBound())
        return;
    // Remembered so that disconnectMemAPI() unregisters the same keys even after
    // setChannelCount(). Channel 4 with a count of 3 registers channels 6, 5 and 4.
    m_registeredCount = m_channelCount;
    for (int n = m_registeredCount - 1; n >= 0; --n)
        memAPI->MAPI_registerObserver(this, withChannel(channel + n).key());
}

void CSimpleNotifierRange::disconnectMemAPI()
{
    if (connected && isBound()) {
        for (int n = m_registeredCount - 1; n >= 0; --n)
            memAPI->MAPI_unregisterObserver(this, withChannel(channel + n).key());
    }
    connected = false;
}
