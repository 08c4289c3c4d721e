#pragma once

// The little of COM on which the programs meet. Everything here may be used on any thread.

#include "platform/Guid.h"

#include <cstdlib>
#include <memory>

using HRESULT = qint32;
using ULONG = quint32;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT E_ABORT = HRESULT(0x80004004);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201);

// These two are positive, so FAILED() does not see them.
inline constexpr HRESULT ERROR_CANCELLED = 1223;
inline constexpr HRESULT ERROR_TIMEOUT = 1460;

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

inline constexpr IID IID_IUnknown{"{00000000-0000-0000-C000-000000000046}"};

/// The base of every reference-counted interface. Hold one in a ComPtr; implement one with
/// ComObject.
class IUnknown
{
public:
    virtual HRESULT QueryInterface(const IID &iid, void **out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

inline constexpr IID IID_IStream{"{0000000C-0000-0000-C000-000000000046}"};

/// A sequence of bytes. The count of bytes moved is stored where a pointer for it is given.
class IStream : public IUnknown
{
public:
    /// S_FALSE when the stream ended before `size` bytes.
    virtual HRESULT Read(void *data, ULONG size, ULONG *bytesRead) = 0;
    virtual HRESULT Write(const void *data, ULONG size, ULONG *bytesWritten) = 0;
};

/// Memory that one program allocates and another frees. Null when there is none to be had.
inline void *CoTaskMemAlloc(std::size_t size)
{
    return std::malloc(size > 0 ? size : 1);
}

inline void CoTaskMemFree(void *memory)
{
    std::free(memory);
}

struct TaskMemDeleter
{
    void operator()(void *memory) const { CoTaskMemFree(memory); }
};

/// Owns a block from CoTaskMemAlloc.
template<typename T>
using TaskMemPtr = std::unique_ptr<T, TaskMemDeleter>;

inline HRESULT CoCreateGuid(GUID *out)
{
    if (!out)
        return E_INVALIDARG;
    *out = QUuid::createUuid();
    return S_OK;
}
