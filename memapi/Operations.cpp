/*
 * Chooses a value by operation code: defaults come from the model, a paste from the stream's
 * record, and the rest keep the current value.
 */
#include "memapi/Operations.h"

#include "memapi/IMemAPI.h"
#include "memapi/TParamInfo.h"

namespace {

int alternativeDefault(IMemAPI &api, const TSingleBaseAddress &address)
{
    HRESULT status = S_OK;
    const int value = api.MAPI_getDefault(address.element, address.index, address.channel,
                                          IMemAPI::kAlternativeDefault, &status);
    // Any status but S_OK, even another success code, falls back to the plain default.
    return status == S_OK ? value : api.readDefault(address);
}

} // namespace

int valueForOperation(IMemAPI &api, const TSingleBaseAddress &address, int current,
                      const quint8 *rawData, int operation, AltDefault altDefault)
{
    switch (operation) {
    case kOpDefault:
        return api.readDefault(address);
    case kOpPaste: {
        // The record is read before it is judged, so a refused one has still been taken from the
        // stream.
        const TParamInfoReader record(streamFromRawData(rawData));
        const bool taken = record.isComplete()
                           && api.MAPI_pasteAllowed(address.element, address.index, record.index);
        return taken ? record.value : current;
    }
    // Without a stream the copy does nothing.
    case kOpCopy:
        if (rawData)
            TParamInfoWriter(address, current, nullptr).write(*streamFromRawData(rawData));
        return current;
    case kOpAltDefault:
        return altDefault == AltDefault::Use ? alternativeDefault(api, address) : current;
    default:
        return current;
    }
}
