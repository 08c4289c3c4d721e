#include "platform/CreateInstance.h"

#include "platform/ComPtr.h"
#include "platform/IClassFactory.h"
#include "platform/Registry.h"

#include <QLibrary>

HRESULT CoCreateInstance(const CLSID &classId, IUnknown *outer, const IID &iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;

    const QString key = QStringLiteral("CLSID\\%1\\InprocServer32").arg(classId.toString());
    const QString server = Registry::value(Registry::Root::ClassesRoot, key).toString();
    if (server.isEmpty())
        return REGDB_E_CLASSNOTREG;

    const auto getClassObject =
        reinterpret_cast<GetClassObjectFunction>(QLibrary::resolve(server, "DllGetClassObject"));
    if (!getClassObject)
        return CLASS_E_CLASSNOTAVAILABLE;

    ComPtr<IClassFactory> factory;
    const HRESULT result = getClassObject(classId, IID_IClassFactory, factory.putVoid());
    return FAILED(result) ? result : factory->CreateInstance(outer, iid, out);
}
