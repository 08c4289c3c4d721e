#pragma once

#include "platform/ComPtr.h"
#include "platform/IClassFactory.h"

#include <QString>

/// The real component's library, loaded as a host loads it. It stays loaded until the program ends.
/// Any thread, once it has been made.
class ComponentLibrary
{
public:
    /// The component only looks for add-ons beside itself. So for another folder than its own, this
    /// is a copy of it, whose "Plugins" leads there.
    explicit ComponentLibrary(const QString &pluginFolder = {});

    /// Calls an export without arguments, such as "DllCanUnloadNow".
    HRESULT call(const char *name) const;
    HRESULT getClassObject(const CLSID &classId, const IID &iid, void **out) const;

    template<typename Interface>
    ComPtr<Interface> create(const CLSID &classId, const IID &iid) const
    {
        ComPtr<IClassFactory> factory;
        ComPtr<Interface> object;
        if (getClassObject(classId, IID_IClassFactory, factory.putVoid()) == S_OK)
            factory->CreateInstance(nullptr, iid, object.putVoid());
        return object;
    }

private:
    void *m_library;
};
