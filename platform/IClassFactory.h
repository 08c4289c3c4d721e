#pragma once

#include "platform/Com.h"

inline constexpr IID IID_IClassFactory{"{00000001-0000-0000-C000-000000000046}"};

/// Makes the objects of one class of an in-process server. May be called on any thread.
class IClassFactory : public IUnknown
{
public:
    virtual HRESULT CreateInstance(IUnknown *outer, const IID &iid, void **out) = 0;
    /// 1 keeps the server loaded; any other value undoes that.
    virtual HRESULT LockServer(int lock) = 0;
};

/// The type of a server's `DllGetClassObject` export.
using GetClassObjectFunction = HRESULT (*)(const CLSID &classId, const IID &iid, void **out);
