/*
 * Creates a component object on request, hands back the interface that was asked for, and passes
 * the host's server locks on to ComponentModule.
 */
#pragma once

#include "genericeditor/com/ComponentModule.h"
#include "platform/ComObject.h"
#include "platform/ComPtr.h"
#include "platform/IClassFactory.h"

#include <new>

/// Makes the objects of one of the component's two classes. Any thread.
template<typename Object>
class ClassFactory : public ComObject<IClassFactory>
{
public:
    ClassFactory() : ComObject("ClassFactory", IID_IClassFactory)
    {
        debugTrace("%s : Constructing Class Factory", Object::kClassName);
    }

    ~ClassFactory() override { debugTrace("%s : Destroying Class Factory", Object::kClassName); }

    HRESULT CreateInstance(IUnknown *outer, const IID &iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // The smart pointer holds the first reference while the interface is looked up. If
        // QueryInterface() fails, that reference goes as the function returns, and the new object
        // with it.
        const auto object = ComPtr<Object>::adopt(new (std::nothrow) Object(outer));
        if (!object)
            return E_OUTOFMEMORY;
        debugTrace("%s : Created Instance", Object::kClassName);
        return object->QueryInterface(iid, out);
    }

    HRESULT LockServer(int lock) override
    {
        ComponentModule::lockServer(lock == 1);
        return S_OK;
    }
};
