/*
 * Carries values between a grid and its parameters. In buffered mode the first read of an address
 * fetches its value, and later reads and writes of it stay in the map until the flush.
 */
#include "widgets/grid/GridParameters.h"

#include "memapi/IMemAPI.h"
#include "widgets/grid/GridTexts.h"

#include <algorithm>
#include <utility>

int GridParameters::read(IMemAPI &api, const TSingleBaseAddress &address)
{
    if (!buffered)
        return api.readValue(address);
    const auto [entry, isNew] = m_buffer.try_emplace(address);
    if (isNew)
        entry->second = api.readValue(address);
    return entry->second;
}

HRESULT GridParameters::write(IMemAPI &api, const TSingleBaseAddress &address, int value)
{
    if (!buffered)
        return api.writeValue(address, value);
    m_buffer[address] = value;
    return S_OK;
}

void GridParameters::flush(IMemAPI &api)
{
    // The buffer is emptied before the first write, so a call that comes back here meanwhile
    // cannot disturb the loop.
    for (const auto &[address, value] : std::exchange(m_buffer, {}))
        api.writeValue(address, value);
}

int GridParameters::readSwitches(IMemAPI &api, const TSingleBaseAddress &first, int count)
{
    uint mask = 0;
    // A shift by 32 or more is undefined, so switches beyond the mask are not read.
    for (int k = 0; k < std::min(count, GridTexts::kMaskBits); ++k) {
        if (api.readValue(first.withIndex(first.index + k)) != 0)
            mask |= 1U << k;
    }
    return int(mask);
}

HRESULT GridParameters::writeSwitches(IMemAPI &api, const TSingleBaseAddress &first, int count,
                                      int mask)
{
    // This is the result when the count is zero or less.
    HRESULT status = E_FAIL;
    // Being unsigned, it takes in zeros from the left, so switches past the 32nd are turned off.
    auto bits = uint(mask);
    for (int k = 0; k < count; ++k, bits >>= 1) {
        status = api.writeValue(first.withIndex(first.index + k), int(bits & 1));
        if (status != S_OK)
            break;
    }
    return status;
}
