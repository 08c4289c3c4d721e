#pragma once

#include "memapi/Address.h"
#include "memapi/Export.h"

class QDataStream;

/// One parameter with its value, as copy, paste and undo carry it. A plain value; any thread.
///
/// In a stream it takes ten bytes: channel, element and index as 16 bits, the value as 32 bits.
struct TParamInfo : TSingleBaseAddress
{
    constexpr TParamInfo() = default;
    constexpr TParamInfo(const TSingleBaseAddress &address, int value)
        : TSingleBaseAddress(address), value(value)
    {}

    int value = 0;
};

/// Writes a record, on construction when it is given a stream.
struct CORVEX2_MEMAPI_EXPORT TParamInfoWriter : TParamInfo
{
    /// \a address may be a TMemProxy. An \a otherIndex of 0 or more replaces its index.
    TParamInfoWriter(const TSingleBaseAddress &address, int value, QDataStream *stream,
                     short otherIndex = kUnset);
    TParamInfoWriter(const TParamInfo &info, QDataStream *stream);

    void write(QDataStream &stream) const;
};

/// Reads a record, on construction when it is given a stream.
struct CORVEX2_MEMAPI_EXPORT TParamInfoReader : TParamInfo
{
    explicit TParamInfoReader(QDataStream *stream = nullptr);

    /// Returns isComplete().
    bool read(QDataStream &stream);
    /// Whether a whole record has been read. Anything less must not be applied.
    bool isComplete() const { return m_complete; }

private:
    bool m_complete = false;
};

/// The stream that process() is given as rawData for a copy or a paste.
inline QDataStream *streamFromRawData(const quint8 *rawData)
{
    return reinterpret_cast<QDataStream *>(const_cast<quint8 *>(rawData));
}
