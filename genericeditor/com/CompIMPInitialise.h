#pragma once

#include "genericeditor/IComponentCore.h"
#include "genericeditor/com/AddOnList.h"
#include "interfaces/HostComponent.h"
#include "interfaces/IMIDIPortAccessor.h"
#include "interfaces/IPrefsQuery.h"
#include "platform/ComObject.h"
#include "platform/ComPtr.h"

#include <QMutex>
#include <QSize>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class CUserInterfaceServer;
class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class EditorIPrefsQuery;
class TInputOutput;

/// The editor component. It owns the add-ons, the user-interface server, the preferences, the
/// console model, the MIDI proxies, and the parts that offer the host its other interfaces.
///
/// Any thread, except where a member says otherwise. Its mutex is taken before the console model's
/// lock. Whoever releases it last, it is taken apart on the GUI thread.
class CompIMPInitialise final : public ComObject<IMPInitialise>, public IComponentCore
{
public:
    static constexpr char kClassName[] = "CompIMPInitialise";
    static constexpr QSize kDefaultPageSize{996, 716};

    explicit CompIMPInitialise(IUnknown *outer);

    HRESULT interfaceLookup(const IID &iid, void **out) override;
    HRESULT Initialise(IUnknown *site, IUnknown *client, void *unused1, void *unused2,
                       quint32 *flags) override;
    HRESULT Uninitialise() override;

    IUnknown *component() override { return this; }
    ComPtr<IUnknown> hostSite() override;
    IMemAPI *memApi() override { return m_memApi; }
    void updateSystemColor() override;

    IPrefsQuery &prefs() const;
    const AddOnList &addOns() const { return m_addOns; }
    /// Null once the disposal has begun.
    CUserInterfaceServer *uiServer() const { return m_uiServer.get(); }

    QSize pageSize() const { return m_pageSize; }
    void setPageSize(QSize size) { m_pageSize = size; }

    /// Fills the menu bar that the server has been given. GUI thread only.
    void buildMenus();
    /// Tells the add-ons, and then the console model. GUI thread only.
    HRESULT notifyAddOns(EUserInterfaceEvent event);

    /// Has every proxy read the host's port lists again.
    void refreshHostPorts();
    /// The same, and then looks the ports in use up again. False when there is no proxy.
    bool reassignPorts();
    /// Gives the first proxy the ports that the preferences name. Waits for the host's port lists.
    void assignPreferredPorts();

    bool isModified();
    void setModified(bool modified);

private:
    using ProxyPtr = std::unique_ptr<TInputOutput, TPortAccessorReleaser>;

    ~CompIMPInitialise() override;

    HRESULT connectModel();
    void createProxies();
    /// The first proxy, once the model has it; the preferred ports are its.
    TInputOutput *modelProxy();
    void removeProxies();
    void connectAddOns();
    void setHostSite(ComPtr<IUnknown> site);
    void subscribe();
    void unsubscribe();

    void finalRelease() override;
    void dispose();
    bool mustPostponeDisposal();
    void finalDelete();

    QRecursiveMutex m_mutex;

    ComPtr<CompIMPNotificationSink> m_notificationSink;
    ComPtr<CompISpecifyPropertyPages> m_pageSpecifier;
    ComPtr<CompIMPEventFilter> m_eventFilter;
    ComPtr<CompIPersistStream> m_persistStream;
    ComPtr<CompIMPServices> m_services;

    ComPtr<IUnknown> m_model;
    ComPtr<IMemAPI> m_memApiReference;
    std::atomic<IMemAPI *> m_memApi = nullptr;
    std::vector<ProxyPtr> m_proxies;

    /// Guards only the site, which is asked for under the console model's lock.
    QMutex m_siteMutex;
    ComPtr<IUnknown> m_site;
    ComPtr<IUnknown> m_client;
    quint32 m_adviseCookie = 0;

    AddOnList m_addOns;
    bool m_addOnsConnected = false;
    std::unique_ptr<EditorIPrefsQuery> m_prefs;
    std::unique_ptr<CUserInterfaceServer> m_uiServer;
    std::atomic<QSize> m_pageSize = kDefaultPageSize;

    bool m_dialogWasOpen = false;
    std::promise<void> m_disposeDone;
};
