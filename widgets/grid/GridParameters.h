#pragma once

#include "memapi/Address.h"
#include "platform/Com.h"

#include <map>
#include <tuple>

class IMemAPI;

/// The ways in which a CGrid reaches its parameters: directly, through a buffer that holds writes
/// back, or as a run of switches that is seen as one mask. GUI thread only.
class GridParameters
{
public:
    int read(IMemAPI &api, const TSingleBaseAddress &address);
    HRESULT write(IMemAPI &api, const TSingleBaseAddress &address, int value);
    /// Writes all that the buffer holds, also what was only read, and empties it.
    void flush(IMemAPI &api);

    /// Bit k stands for the parameter k places after `first`. These two pass the buffer by.
    static int readSwitches(IMemAPI &api, const TSingleBaseAddress &first, int count);
    static HRESULT writeSwitches(IMemAPI &api, const TSingleBaseAddress &first, int count,
                                 int mask);

    bool buffered = false;

private:
    struct AddressOrder
    {
        bool operator()(const TSingleBaseAddress &a, const TSingleBaseAddress &b) const
        {
            return std::tie(a.element, a.channel, a.index)
                   < std::tie(b.element, b.channel, b.index);
        }
    };

    std::map<TSingleBaseAddress, int, AddressOrder> m_buffer;
};
