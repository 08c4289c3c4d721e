#pragma once

#include "platform/Com.h"

inline constexpr HRESULT CONNECT_E_NOCONNECTION = HRESULT(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = HRESULT(0x80040202);

inline constexpr IID IID_IConnectionPoint{"{B196B286-BAB4-101A-B69C-00AA00341D07}"};

/// Subscriptions to one kind of notification. Called on any thread.
class IConnectionPoint : public IUnknown
{
public:
    /// Queries `sink` for the point's interface and holds it until Unadvise(). No cookie is 0.
    virtual HRESULT Advise(IUnknown *sink, quint32 *cookie) = 0;
    virtual HRESULT Unadvise(quint32 cookie) = 0;
};

inline constexpr IID IID_IConnectionPointContainer{"{B196B284-BAB4-101A-B69C-00AA00341D07}"};

/// Called on any thread.
class IConnectionPointContainer : public IUnknown
{
public:
    /// The point for sinks of that interface, with a new reference.
    virtual HRESULT FindConnectionPoint(const IID &iid, IConnectionPoint **out) = 0;
};
