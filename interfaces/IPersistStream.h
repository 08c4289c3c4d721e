#pragma once

#include "platform/Com.h"

inline constexpr IID IID_IPersistStream{"{00000109-0000-0000-C000-000000000046}"};

/// The editor's part of the host's session: a 32-bit big-endian length, and that many bytes from
/// the console model. Called on any thread.
class IPersistStream : public IUnknown
{
public:
    virtual HRESULT GetClassID(CLSID *classId) = 0;
    /// S_OK when there are unsaved changes. The editor answers E_FAIL when there are none.
    virtual HRESULT IsDirty() = 0;
    /// Only S_OK means loaded.
    virtual HRESULT Load(IStream *stream) = 0;
    virtual HRESULT Save(IStream *stream, bool clearDirty) = 0;
    virtual HRESULT GetSizeMax(quint64 *size) = 0;
};
