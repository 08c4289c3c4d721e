#pragma once

// MIDI between the host and the component. It travels as event records, each the body of one
// system-exclusive message: without the leading F0, with the closing F7.

#include "platform/Com.h"

#include <cstddef>

inline constexpr quint32 kMPNoEvent = 1;
inline constexpr quint32 kMPMidiData = 0x10000;
/// A record with any of these bits in its type carries a payload.
inline constexpr quint32 kMPPayloadTypes = 0x3F0000;
/// The types that the editor asks an enumerator for.
inline constexpr quint32 kMPAllEventTypes = 0x3F0FFF;

#pragma pack(push, 4)
/// One event. The record is packed: bind no reference to `sequence` or `payload`.
struct TMPEventRecord
{
    quint32 type = kMPNoEvent;
    quint32 unusedAt4[2] = {};
    /// TMPPortRecord::number of the port on which it arrived or is to leave.
    qint32 port = 0;
    quint32 unusedAt16[2] = {};
    /// Counts the records that the process's editors have posted.
    quint64 sequence = 0;
    /// 1 in every record that the editor posts.
    quint32 posted = 0;
    quint32 unusedAt36 = 0;
    quint32 length = 0;
    /// Incoming: from CoTaskMemAlloc, and owned by whoever has the record. Outgoing: borrowed.
    const quint8 *payload = nullptr;
    quint8 unusedTail[20 - sizeof(void *)] = {};
};
#pragma pack(pop)

static_assert(sizeof(TMPEventRecord) == 64);
static_assert(offsetof(TMPEventRecord, port) == 12 && offsetof(TMPEventRecord, sequence) == 24);
static_assert(offsetof(TMPEventRecord, posted) == 32 && offsetof(TMPEventRecord, length) == 40);
static_assert(offsetof(TMPEventRecord, payload) == 44);

/// Frees an incoming record's payload, if it has one, and leaves no event behind.
inline void freeEventPayload(TMPEventRecord &record)
{
    if (!(record.type & kMPPayloadTypes) || !record.payload)
        return;
    CoTaskMemFree(const_cast<quint8 *>(record.payload));
    record.payload = nullptr;
    record.type = kMPNoEvent;
}

/// The flag of IMPInitialise::Initialise() and of TMPFilterContext that stands for MIDI input.
inline constexpr quint8 kMPMidiInputFlag = 0x40;

/// What the host says about one call of the event filter.
struct TMPFilterContext
{
    quint8 unused[24] = {};
    /// Nothing is taken without kMPMidiInputFlag.
    quint8 flags = 0;
};

/// The host's pending events, for the length of one call of the filter. A payload belongs to the
/// caller once its record has been handed out; the host frees the others.
class IMPEventEnumerator : public IUnknown
{
public:
    /// Holds the place of an operation of the host's that the editor never calls.
    virtual HRESULT unusedSlot3() { return E_NOTIMPL; }

    /// `got` tells whether `record` was filled, and `more` whether further records follow.
    virtual HRESULT first(int *got, TMPEventRecord *record, int *more, quint32 typeMask) = 0;
    virtual HRESULT next(int *got, TMPEventRecord *record, int *more, quint32 typeMask) = 0;
};

inline constexpr IID IID_IMPEventFilter{"{0958ECA3-6709-4267-9696-33D56FEC4F6A}"};

/// The component's way in for MIDI. The host calls it from one thread at a time, and stops before
/// IMPInitialise::Uninitialise().
class IMPEventFilter : public IUnknown
{
public:
    /// Returns quickly. S_OK does not mean that anything was taken.
    virtual HRESULT filterEvents(IMPEventEnumerator *events, const TMPFilterContext *context) = 0;
    /// Three fixed values whose meaning is the host's.
    virtual HRESULT filterTraits(int *a, int *b, int *c) = 0;
    virtual HRESULT acceptsMask(int mask) = 0;
};

/// The host's way out for MIDI: the client that is given to IMPInitialise::Initialise(). It has no
/// identifier and is never queried for.
class IMPClient : public IUnknown
{
public:
    /// Called on any thread, often under the console model's lock: the host copies the payloads,
    /// and neither waits for the GUI thread nor calls the component. S_OK means accepted.
    virtual HRESULT postEvents(const TMPEventRecord *records, int count) = 0;
};
