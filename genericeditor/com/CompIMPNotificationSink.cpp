/*
 * Answers a change of the host's ports by having the component assign them again on the GUI
 * thread, and hands other messages to the model.
 */
#include "genericeditor/com/CompIMPNotificationSink.h"

#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

CompIMPNotificationSink::CompIMPNotificationSink(CompIMPInitialise &core)
    : ComObject("CompIMPNotificationSink", IID_IMPNotificationSink, core.component()), m_core(core)
{}

HRESULT CompIMPNotificationSink::Notify(const tagMPMSG *message)
{
    if (!message)
        return S_FALSE;
    if (message->id != kMPPortsChanged) {
        IMemAPI *api = m_core.memApi();
        return api ? api->MAPI_MPNotify(*message) : S_FALSE;
    }

    if (NS_Utilities::mainThreadRunning())
        return m_core.reassignPorts() ? S_OK : S_FALSE;
    // The result cannot be known yet, so S_FALSE goes back. Once the disposal has begun there is
    // no server, and the change is dropped.
    if (CUserInterfaceServer *server = m_core.uiServer())
        server->post([](CUserInterfaceServer &living) { living.core().reassignPorts(); });
    return S_FALSE;
}
