/*
 * Writes and removes the registry entries by which COM finds the two classes and the host finds
 * the plug-in. Each class gets a description, the module's path and a threading model under
 * ClassesRoot, while the host's own entry lies under LocalMachine.
 */
#include "genericeditor/com/Registration.h"

#include "genericeditor/com/ComponentModule.h"
#include "interfaces/HostComponent.h"
#include "platform/Registry.h"

using Registry::Root;

namespace {

constexpr uint kHostPluginType = 0x1802;

QString classKey(const CLSID &classId)
{
    return "CLSID\\" + classId.toString();
}

QString hostKey()
{
    return R"(Software\Halvex\HV2\Plugins\)" + CLSID_EditorComponent.toString();
}

bool registerClass(const CLSID &classId, const QString &description, const QString &threadingModel)
{
    // COM reads both the path of an in-process server and its ThreadingModel from this subkey.
    const QString serverKey = classKey(classId) + "\\InprocServer32";
    return Registry::setValue(Root::ClassesRoot, classKey(classId), {}, description)
           && Registry::setValue(Root::ClassesRoot, serverKey, {},
                                 moduleFileName(ComponentModule::instance()))
           && Registry::setValue(Root::ClassesRoot, serverKey, "ThreadingModel", threadingModel);
}

} // namespace

bool registerComponent()
{
    const QString product = ComponentModule::productName();
    // "Both" lets COM create the component directly in the caller's apartment, whichever kind that
    // is; "Apartment" ties the page to a single-threaded one.
    return registerClass(CLSID_EditorComponent, product + " Editor", "Both")
           && registerClass(CLSID_EditorPropertyPage, "Property Page for " + product, "Apartment")
           && Registry::setValue(Root::LocalMachine, hostKey(), "HV2_KEY_TYPE", kHostPluginType)
           && Registry::setValue(Root::LocalMachine, hostKey(), "HV2_KEY_PLUGIN_NAME", product);
}

bool unregisterComponent()
{
    // The host's entry goes first, so that a failure part-way cannot leave it naming a class whose
    // key has gone.
    return Registry::removeKey(Root::LocalMachine, hostKey())
           && Registry::removeKey(Root::ClassesRoot, classKey(CLSID_EditorComponent))
           && Registry::removeKey(Root::ClassesRoot, classKey(CLSID_EditorPropertyPage));
}
