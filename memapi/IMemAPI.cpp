/*
 * Unpacks an address into the separate numbers that the virtual operations take, and fills in
 * their usual remaining arguments.
 */
#include "memapi/IMemAPI.h"

IMemAPI::~IMemAPI() = default;

int IMemAPI::readValue(const TSingleBaseAddress &address)
{
    // No status is requested; a caller that must tell a failure from a value uses MAPI_getValue()
    // with `err`.
    return MAPI_getValue(address.element, address.index, address.channel);
}

int IMemAPI::readMinimum(const TSingleBaseAddress &address)
{
    return MAPI_getMin(address.element, address.index, address.channel);
}

int IMemAPI::readMaximum(const TSingleBaseAddress &address)
{
    return MAPI_getMax(address.element, address.index, address.channel);
}

int IMemAPI::readDefault(const TSingleBaseAddress &address)
{
    return MAPI_getDefault(address.element, address.index, address.channel);
}

HRESULT IMemAPI::writeValue(const TSingleBaseAddress &address, int value)
{
    // The transmit argument keeps its default, true.
    return MAPI_setValue(address.element, address.index, address.channel, value, MAPI_writeTag());
}

QString IMemAPI::valueText(int channel, int tableId, int value, bool flag, int element, int index)
{
    // The status is dropped, so the result stays empty when the model writes no text.
    QString text;
    MAPI_valueToText(short(channel), tableId, &text, nullptr, value, flag, short(element),
                     short(index));
    return text;
}
