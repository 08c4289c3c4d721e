#pragma once

// The MIDI ports that the host lends the component. Its site offers both interfaces.

#include "platform/Com.h"

#include <cstddef>
#include <span>

#pragma pack(push, 4)
/// One MIDI port. The record is packed: bind no reference to `name`.
struct TMPPortRecord
{
    /// What event records carry. It starts at 1.
    qint32 number;
    /// Lasts from run to run, and is never shared by an input and an output.
    GUID id;
    /// From CoTaskMemAlloc.
    char16_t *name;
};
#pragma pack(pop)

static_assert(offsetof(TMPPortRecord, id) == 4 && offsetof(TMPPortRecord, name) == 20);

/// The ports of one direction. The receiver owns the array and every name: see TOwnedPortList.
struct TMPPortList
{
    quint32 count = 0;
    /// From CoTaskMemAlloc.
    TMPPortRecord *records = nullptr;
};

/// A port list that frees what it has been filled with.
struct TOwnedPortList : TMPPortList
{
    TOwnedPortList() = default;
    ~TOwnedPortList() { clear(); }
    Q_DISABLE_COPY_MOVE(TOwnedPortList)

    std::span<const TMPPortRecord> ports() const { return {records, records ? count : 0}; }

    void clear()
    {
        for (const TMPPortRecord &port : ports())
            CoTaskMemFree(port.name);
        CoTaskMemFree(records);
        records = nullptr;
        count = 0;
    }
};

inline constexpr IID IID_IMPPortList{"{0958ECA9-6709-4267-9696-33D56FEC4F6A}"};

/// Called on any thread.
class IMPPortList : public IUnknown
{
public:
    /// Fills an empty list with the inputs (0) or the outputs (1).
    virtual HRESULT getPorts(int output, TMPPortList *list) = 0;
};

enum EMPPortMode : int {
    eClosePort = 0,
    eOpenPort = 1,
    /// The port that is open in the same direction is closed, even when this one fails to open.
    eReassignPort = 3,
};

inline constexpr IID IID_IMPPortControl{"{D2CB5842-C52D-421A-8547-F5CB3AEB2E6C}"};

/// Called on any thread.
class IMPPortControl : public IUnknown
{
public:
    // These hold the places of operations of the host's that the editor never calls.
    virtual HRESULT unusedSlot3() { return E_NOTIMPL; }
    virtual HRESULT unusedSlot4() { return E_NOTIMPL; }
    virtual HRESULT unusedSlot5() { return E_NOTIMPL; }
    virtual HRESULT unusedSlot6() { return E_NOTIMPL; }

    /// `mode` is an EMPPortMode, and the port's identity tells its direction. The editor passes no
    /// name, its class identifier as `requester`, and its proxy's index less 1 as `slot`. The host
    /// keeps no reference on `component`.
    virtual HRESULT controlPort(int mode, const GUID *port, const char16_t *name,
                                const GUID *requester, IUnknown *component, int slot) = 0;
};
