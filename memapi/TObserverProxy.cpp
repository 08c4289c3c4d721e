/*
 * Turns both a direct activation and a posted TObserverDataEvent into trigger() with kOpNotify;
 * the event's bytes last only as long as the event.
 */
#include "memapi/TObserverProxy.h"

#include "memapi/Operations.h"
#include "memapi/TObserverDataEvent.h"

void TObserverProxy::activate(const quint8 *data)
{
    emit trigger(data, kOpNotify, 0);
}

bool TObserverProxy::event(QEvent *event)
{
    const auto *dataEvent = dynamic_cast<TObserverDataEvent *>(event);
    if (dataEvent)
        emit trigger(dataEvent->bytes().data(), kOpNotify, 0);
    return dataEvent != nullptr;
}
