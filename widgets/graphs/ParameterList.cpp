/*
 * Keeps a proxy's observer registrations in step with a list of addresses, and carries out reset,
 * paste and copy over such a list. Both walk the addresses in their given order.
 */
#include "widgets/graphs/ParameterList.h"

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxyBasic.h"
#include "memapi/TParamInfo.h"

void ObservedParameters::observe(std::vector<TSingleBaseAddress> addresses)
{
    // Must come first, as it unregisters by the old list, which the next line replaces.
    clear();
    m_addresses = std::move(addresses);
    for (const TSingleBaseAddress &address : m_addresses)
        m_proxy.memAPI->MAPI_registerObserver(&m_proxy, address.key());
}

void ObservedParameters::clear()
{
    // Without a model nothing is unregistered, but the list is still emptied.
    if (m_proxy.memAPI) {
        for (const TSingleBaseAddress &address : m_addresses)
            m_proxy.memAPI->MAPI_unregisterObserver(&m_proxy, address.key());
    }
    m_addresses.clear();
}

void applyOperation(IMemAPI &api, std::span<const TSingleBaseAddress> addresses,
                    const quint8 *rawData, int operation, int firstIndex)
{
    QDataStream *stream = streamFromRawData(rawData);
    for (const TSingleBaseAddress &address : addresses) {
        // With a first index of 8, address index 10 is recorded as 2, so records can be pasted at
        // another starting index.
        const TSingleBaseAddress inRecord = address.withIndex(address.index - firstIndex);
        if (operation == kOpDefault || operation == kOpAltDefault) {
            api.writeValue(address, api.readDefault(address));
        } else if (operation == kOpPaste) {
            // A record is taken for each address before it is judged, so that records and
            // addresses stay paired by order.
            const TParamInfoReader record(stream);
            if (record.isComplete()
                && api.MAPI_pasteAllowed(address.element, inRecord.index, record.index)) {
                api.writeValue(address, record.value);
            }
        } else if (operation == kOpCopy && stream) {
            TParamInfoWriter(inRecord, api.readValue(address), nullptr).write(*stream);
        }
    }
}
