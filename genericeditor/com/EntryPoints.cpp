// The functions that the component exports. Any thread.

#include "genericeditor/Export.h"
#include "genericeditor/com/ClassFactory.h"
#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/com/CompIPropertyPage.h"
#include "genericeditor/com/ComponentModule.h"
#include "genericeditor/com/Registration.h"

#include <new>

namespace {

using CompIMPInitialiseFactory = ClassFactory<CompIMPInitialise>;
using CompIPropertyPageFactory = ClassFactory<CompIPropertyPage>;

constexpr quint32 kProcessAttach = 1;

// Only a process attach records the handle. Other reasons change nothing and still report success.
bool DllMain(HINSTANCE instance, quint32 reason, void * /*reserved*/)
{
    if (reason == kProcessAttach)
        ComponentModule::setInstance(instance);
    return true;
}

// This platform's loader calls no entry point, but it runs initialisers.
const bool attached = DllMain(moduleContaining(&attached), kProcessAttach, nullptr);

// `factory` holds the first reference and drops it on return. The reference that a successful
// QueryInterface hands out then keeps the factory alive; if the interface is refused, the factory
// ends here.
template<typename Factory>
HRESULT offerFactory(const IID &iid, void **out)
{
    const auto factory = ComPtr<Factory>::adopt(new (std::nothrow) Factory);
    return factory ? factory->QueryInterface(iid, out) : E_OUTOFMEMORY;
}

} // namespace

extern "C" {

CORVEX2_GENERICEDITOR_EXPORT HRESULT DllGetClassObject(const CLSID &classId, const IID &iid,
                                                       void **out)
{
    // Cleared first, so that the caller finds null beside the error when the class is unknown.
    if (out)
        *out = nullptr;
    if (classId == CLSID_EditorComponent)
        return offerFactory<CompIMPInitialiseFactory>(iid, out);
    if (classId == CLSID_EditorPropertyPage)
        return offerFactory<CompIPropertyPageFactory>(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

CORVEX2_GENERICEDITOR_EXPORT HRESULT DllCanUnloadNow()
{
    // S_FALSE is a success code too, so a caller must compare with S_OK and not rely on SUCCEEDED.
    if (!ComponentModule::canUnload())
        return S_FALSE;
    debugTrace("Unloading Component DLL\n");
    return S_OK;
}

// The path written to the registry is derived from the handle that DllMain recorded, so the attach
// must have come first.
CORVEX2_GENERICEDITOR_EXPORT HRESULT DllRegisterServer()
{
    return registerComponent() ? S_OK : SELFREG_E_CLASS;
}

CORVEX2_GENERICEDITOR_EXPORT HRESULT DllUnregisterServer()
{
    return unregisterComponent() ? S_OK : SELFREG_E_CLASS;
}

} // extern "C"
