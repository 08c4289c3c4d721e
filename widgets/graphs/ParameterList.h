#pragma once

// For widgets that stand for several parameters at once. GUI thread only.

#include "memapi/Address.h"

#include <span>
#include <vector>

class IMemAPI;
class TMemProxyBasic;

/// The parameters that a proxy observes, remembered so that it lets go of the very same ones.
class ObservedParameters
{
public:
    explicit ObservedParameters(TMemProxyBasic &proxy) : m_proxy(proxy) {}

    /// Observes \a addresses in place of the earlier ones. The proxy must have a model.
    void observe(std::vector<TSingleBaseAddress> addresses);
    void clear();

private:
    TMemProxyBasic &m_proxy;
    std::vector<TSingleBaseAddress> m_addresses;
};

/// Resets, pastes or copies \a addresses in order, as \a operation says. Both resets write the
/// ordinary default. A record that is refused, cut short or missing writes nothing. The records
/// count their indexes from \a firstIndex.
void applyOperation(IMemAPI &api, std::span<const TSingleBaseAddress> addresses,
                    const quint8 *rawData, int operation, int firstIndex = 0);
