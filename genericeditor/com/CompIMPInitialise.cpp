/*
 * Runs the component's life from its construction to its deletion. The constructor makes the
 * add-ons, the model and the parts; Initialise() stores the host's site and client, connects the
 * model once, and builds a fresh set of MIDI proxies; Uninitialise() undoes the host's side but
 * keeps the model, so the component can be initialised again. The recursive mutex lets these
 * methods call one another while they hold it. The last Release() leads through finalRelease() and
 * dispose() to finalDelete(), with the GUI thread taking the component apart.
 */
#include "genericeditor/com/CompIMPInitialise.h"

#include "console/Factory.h"
#include "genericeditor/EditorIPrefsQuery.h"
#include "genericeditor/com/CompIMPNotificationSink.h"
#include "genericeditor/com/CompIMPServices.h"
#include "genericeditor/com/CompIPersistStream.h"
#include "genericeditor/com/CompISpecifyPropertyPages.h"
#include "genericeditor/com/ComponentModule.h"
#include "genericeditor/com/RaisedPriority.h"
#include "genericeditor/com/TSimpleMarshaller.h"
#include "genericeditor/midi/CompIMPEventFilter.h"
#include "genericeditor/midi/TInputOutput.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/IConnectionPoint.h"
#include "memapi/TMemLock.h"
#include "utilities/BasicHelpers.h"
#include "utilities/TDocuSaveLoad.h"

#include <QApplication>

#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kDisposalPatience(4000);

// Null when there is no model yet, or when its object is not a TDocuSaveLoad; isModified() then
// says false and setModified() does nothing.
NS_Utilities::TDocuSaveLoad *sessionDocument(const IMemAPI *api)
{
    return api ? dynamic_cast<NS_Utilities::TDocuSaveLoad *>(api->MAPI_qself()) : nullptr;
}

ComPtr<IConnectionPoint> notificationPoint(IUnknown *site)
{
    const auto container =
        queryInterface<IConnectionPointContainer>(site, IID_IConnectionPointContainer);
    IConnectionPoint *point = nullptr;
    if (!container || FAILED(container->FindConnectionPoint(IID_IMPNotificationSink, &point)))
        return {};
    return ComPtr<IConnectionPoint>::adopt(point);
}

} // namespace

CompIMPInitialise::CompIMPInitialise(IUnknown *outer)
    : ComObject(kClassName, IID_IMPInitialise, outer)
{
    // Nothing of Qt's may be made before there is an application.
    ComponentModule::objectBegins();
    m_prefs = std::make_unique<EditorIPrefsQuery>(*this);
    m_uiServer = std::make_unique<CUserInterfaceServer>(*this);
    m_addOns.discover(ComponentModule::folder().filePath(QStringLiteral("Plugins/")));
    // A factory that gives nothing is noticed only in connectModel(), which can return an error to
    // the host.
    m_model = ComPtr<IUnknown>::adopt(MemAPI_Factory());

    m_notificationSink = makeCom<CompIMPNotificationSink>(*this);
    m_pageSpecifier = makeCom<CompISpecifyPropertyPages>(component());
    m_eventFilter = makeCom<CompIMPEventFilter>(*this);
    m_persistStream = makeCom<CompIPersistStream>(*this);
    m_services = makeCom<CompIMPServices>(*this);
}

CompIMPInitialise::~CompIMPInitialise() = default;

HRESULT CompIMPInitialise::interfaceLookup(const IID &iid, void **out)
{
    // The fold stops at the first part that answers S_OK, so for an interface that two parts know,
    // the order of the list decides. The component's own interfaces come before those of the
    // parts.
    const auto offeredBy = [&](const auto &...parts) {
        return (... || (parts->interfaceLookup(iid, out) == S_OK));
    };
    const bool found = ComObject::interfaceLookup(iid, out) == S_OK
                       || offeredBy(m_services, m_eventFilter, m_persistStream, m_notificationSink,
                                    m_pageSpecifier);
    return found ? S_OK : E_NOINTERFACE;
}

HRESULT CompIMPInitialise::Initialise(IUnknown *site, IUnknown *client, void *, void *,
                                      quint32 *flags)
{
    if (!site || !flags)
        return E_INVALIDARG;
    *flags &= kMPMidiInputFlag;

    QMutexLocker lock(&m_mutex);
    // A second Initialise() without an Uninitialise() in between first drops the old proxies,
    // client and subscription, so that no proxy index is in use twice.
    if (hostSite())
        Uninitialise();
    setHostSite(ComPtr(site));
    m_client = ComPtr(client);
    const HRESULT result = connectModel();
    lock.unlock();

    subscribe();
    m_eventFilter->setEnabled(result == S_OK);
    // The kept stream can load only now: Load() needs the model that connectModel() has published.
    if (result == S_OK)
        m_persistStream->loadKeptStream();
    return result;
}

HRESULT CompIMPInitialise::connectModel()
{
    // The model outlives Uninitialise(), so a later Initialise() finds it and skips the settings,
    // the add-ons and the reset of the modified mark. The proxies are made and the ports assigned
    // anew each time.
    const bool first = !memApi();
    if (first) {
        if (!m_model)
            return E_UNEXPECTED;
        const HRESULT result = m_model->QueryInterface(IID_IMemAPI, m_memApiReference.putVoid());
        if (!m_memApiReference)
            return FAILED(result) ? result : E_NOINTERFACE;
        m_memApi = m_memApiReference.get();
    }

    // The proxies read the host's port lists while the settings load. Assigning the ports waits
    // for the lists, so that the ports are open once Initialise() returns.
    createProxies();
    if (memApi()->MAPI_ioProxy(0)) {
        if (first) {
            QSettings settings = editorSettings();
            m_prefs->loadSettings(&settings);
            m_prefs->followConsole(*memApi());
        }
        assignPreferredPorts();
    }
    if (first) {
        setModified(false);
        connectAddOns();
    }
    return S_OK;
}

HRESULT CompIMPInitialise::Uninitialise()
{
    // The site is still needed here to find the connection point, so this comes before
    // setHostSite(nullptr).
    unsubscribe();
    const QMutexLocker lock(&m_mutex);
    m_eventFilter->setEnabled(false);
    removeProxies();
    m_client.reset();
    setHostSite(nullptr);
    return S_OK;
}

void CompIMPInitialise::createProxies()
{
    IMemAPI *api = memApi();
    // Plain pointers for the filter; m_proxies stays the owner. removeProxies() empties the
    // filter's list before the proxies are destroyed.
    std::vector<TInputOutput *> receivers;
    for (int index = 0, count = int(api->MAPI_proxiesNeeded()); index < count; ++index) {
        const ProxyPtr &proxy = m_proxies.emplace_back(
            new TInputOutput(*this, static_cast<IMPClient *>(m_client.get()), index));
        api->MAPI_associate(proxy.get(), m_prefs.get(), index, uiServer());
        proxy->setMemAPI(api);
        receivers.push_back(proxy.get());
    }
    m_eventFilter->setProxies(std::move(receivers));
}

void CompIMPInitialise::removeProxies()
{
    // They close their ports as they go, which the host must be free to wait for.
    const std::vector<ProxyPtr> proxies = std::exchange(m_proxies, {});
    IMemAPI *api = memApi();
    if (!api)
        return;
    // Declared after the proxies and so released before them: they are destroyed when the function
    // returns, with the model's lock already free.
    const TMemLock lock(api);
    for (int index = 0, count = int(api->MAPI_proxiesNeeded()); index < count; ++index)
        api->MAPI_associate(nullptr, nullptr, index, nullptr);
    m_eventFilter->setProxies({});
}

ComPtr<IUnknown> CompIMPInitialise::hostSite()
{
    const QMutexLocker lock(&m_siteMutex);
    return m_site;
}

void CompIMPInitialise::setHostSite(ComPtr<IUnknown> site)
{
    const QMutexLocker lock(&m_siteMutex);
    // The old site leaves in the parameter, so its Release() runs after the mutex is free and may
    // call back into hostSite().
    std::swap(m_site, site);
}

void CompIMPInitialise::subscribe()
{
    const ComPtr<IConnectionPoint> point = notificationPoint(hostSite().get());
    // A cookie of 0 stands for no subscription; unsubscribe() then has nothing to undo.
    if (point && FAILED(point->Advise(component(), &m_adviseCookie)))
        m_adviseCookie = 0;
}

void CompIMPInitialise::unsubscribe()
{
    const quint32 cookie = std::exchange(m_adviseCookie, 0);
    if (cookie == 0)
        return;
    if (const ComPtr<IConnectionPoint> point = notificationPoint(hostSite().get()))
        point->Unadvise(cookie);
}

void CompIMPInitialise::updateSystemColor()
{
    if (m_uiServer)
        m_uiServer->updateSystemColor();
}

IPrefsQuery &CompIMPInitialise::prefs() const
{
    return *m_prefs;
}

void CompIMPInitialise::connectAddOns()
{
    const QMutexLocker lock(&m_mutex);
    if (std::exchange(m_addOnsConnected, true) || !memApi())
        return;
    for (const auto &addOn : m_addOns)
        addOn->plugin->connect(memApi(), uiServer());
}

void CompIMPInitialise::buildMenus()
{
    const QMutexLocker lock(&m_mutex);
    connectAddOns();
    m_uiServer->menus().addAddOnItems(m_addOns, memApi());
    m_uiServer->menus().addWindowItems();
    notifyAddOns(eMenusBuilt);
}

HRESULT CompIMPInitialise::notifyAddOns(EUserInterfaceEvent event)
{
    const QMutexLocker lock(&m_mutex);
    for (const auto &addOn : m_addOns)
        addOn->plugin->notify(event);
    return memApi() ? memApi()->MAPI_uiEvent(uint(event)) : S_OK;
}

void CompIMPInitialise::refreshHostPorts()
{
    const QMutexLocker lock(&m_mutex);
    for (auto proxy = m_proxies.rbegin(); proxy != m_proxies.rend(); ++proxy)
        (*proxy)->enumerateHostPorts();
}

bool CompIMPInitialise::reassignPorts()
{
    const QMutexLocker lock(&m_mutex);
    int index = 0;
    for (const ProxyPtr &proxy : m_proxies) {
        proxy->enumerateHostPorts();
        // Both identifiers are read before setPorts() can change either. The index follows the
        // proxy's place in m_proxies, which is the number it was made with: the second proxy gets
        // 1.
        const QUuid ports[] = {proxy->portId(eMidiInput), proxy->portId(eMidiOutput)};
        proxy->setPorts(ports, index++);
    }
    return !m_proxies.empty();
}

void CompIMPInitialise::assignPreferredPorts()
{
    const QMutexLocker lock(&m_mutex);
    if (TInputOutput *proxy = modelProxy()) {
        const QUuid ports[] = {m_prefs->portId(false), m_prefs->portId(true)};
        proxy->setPorts(ports, 0);
    }
}

TInputOutput *CompIMPInitialise::modelProxy()
{
    const bool associated = !m_proxies.empty() && memApi() && memApi()->MAPI_ioProxy(0);
    return associated ? m_proxies.front().get() : nullptr;
}

bool CompIMPInitialise::isModified()
{
    const QMutexLocker lock(&m_mutex);
    const auto *document = sessionDocument(memApi());
    return document && document->DSL_documentDirty();
}

void CompIMPInitialise::setModified(bool modified)
{
    const QMutexLocker lock(&m_mutex);
    if (auto *document = sessionDocument(memApi()))
        document->DSL_setDocumentDirty(modified);
}

void CompIMPInitialise::finalRelease()
{
    if (hostSite())
        Uninitialise();
    if (IMemAPI *api = memApi())
        api->MAPI_closingDown(true);

    if (NS_Utilities::mainThreadRunning()) {
        dispose();
        return;
    }
    // Taken before the post: once dispose() is queued, the GUI thread may delete the object at any
    // time, so nothing after that touches a member.
    const std::future<void> done = m_disposeDone.get_future();
    TSimpleMarshaller::post([this] { dispose(); });
    TSimpleMarshaller::await(done, kDisposalPatience, "the GUI thread to dispose of the component");
}

void CompIMPInitialise::dispose()
{
    if (mustPostponeDisposal()) {
        TSimpleMarshaller::post([this] { dispose(); });
        return;
    }

    const RaisedPriority priority;
    m_persistStream->dropKeptStream();
    {
        const QMutexLocker lock(&m_mutex);
        // The server goes before the add-ons, since unloading their code requires that their
        // windows are gone.
        m_uiServer.reset();
        m_addOns.unload();
    }
    // Only now: what the add-ons left pending, such as a file command that is about to start, may
    // hold the model's lock, which the pusher needs to end its drain.
    m_eventFilter->stop();
    {
        const QMutexLocker lock(&m_mutex);
        m_prefs.reset();
        // The plain pointer is cleared first, so that memApi() gives null and not a model whose
        // reference has been dropped.
        m_memApi = nullptr;
        m_memApiReference.reset();
        m_model.reset();
    }
    // The last Release() may have come through one of the parts, which has yet to return.
    TSimpleMarshaller::post([this] { finalDelete(); });
}

/// No code may be unloaded while it is on the stack, waiting for a dialog or in the event loop.
bool CompIMPInitialise::mustPostponeDisposal()
{
    TModalDialogObserver &dialogs = m_uiServer->modalObserver();
    const bool dialogIsOpen = dialogs.moreProcessingNeeded() || QApplication::activePopupWidget();
    if (dialogIsOpen) {
        NS_Utilities::cancelPopupWidgets();
        dialogs.cancelAllDialogs();
    }
    // A dialog that has just closed leaves its event loop only after this turn.
    const bool dialogWasOpen = std::exchange(m_dialogWasOpen, dialogIsOpen);
    // Example: a dialog is open on the first turn, so it is cancelled and the disposal posted
    // again. On the second turn it is closed, but dialogWasOpen is still true, so the disposal
    // waits once more. On the third turn both are false, and only a running call can still hold it
    // up.
    return dialogIsOpen || dialogWasOpen || m_uiServer->isInCall();
}

void CompIMPInitialise::finalDelete()
{
    // Moved out because the object is about to go; a promise destroyed with it would end the wait
    // with an error. The value is set last, so the releasing thread is told only when the object
    // is deleted and the module knows of it.
    std::promise<void> done = std::move(m_disposeDone);
    delete this;
    ComponentModule::objectEnded();
    done.set_value();
}
