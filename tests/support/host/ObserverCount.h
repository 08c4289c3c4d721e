/*
 * Walks every element, index and channel of the model and adds up the connections to each
 * observer's trigger signal. An address without an observer adds nothing.
 */
#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TObserverProxy.h"

/// How many connections there are from parameters to their observers.
inline int observerCount(IMemAPI &api)
{
    // QObject::receivers() is protected. The using-declaration makes it accessible, and the
    // pointer taken through Probe works on a plain QObject.
    struct Probe : QObject
    {
        using QObject::receivers;
    };
    int count = 0;
    for (short element = 0; element < api.MAPI_elementCount(); ++element) {
        for (short index = 0; index < api.MAPI_indexCount(element); ++index) {
            for (short channel = 0; channel < api.MAPI_channelCount(element); ++channel) {
                const quint32 key = TSingleBaseAddress(element, index, channel).key();
                if (const QObject *observer = api.MAPI_findObserver(key))
                    count += (observer->*&Probe::receivers)(
                        SIGNAL(trigger(const quint8 *, int, quint32)));
            }
        }
    }
    return count;
}
