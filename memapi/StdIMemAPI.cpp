/*
 * Implements the shared part of a console model around one TModelMutex, which guards the
 * observers, the suspend count, the closing flag and the editor associations. Observers are kept
 * as one TObserverProxy per key, and the interested proxies are connected to its trigger signal,
 * so that one signal reaches them together. Simple states such as the online bits are atomics and
 * are read without the lock. initialize() has to come first because it creates that lock.
 */
#include "memapi/StdIMemAPI.h"

#include "interfaces/IPrefsQuery.h"
#include "memapi/TMemProxyBasic.h"
#include "memapi/TObserverProxy.h"

#include <QBuffer>
#include <QMdiArea>
#include <QMutex>
#include <QTimer>

#include <tuple>
#include <vector>

namespace {

// One timeout per interval; if each flips the phase, a full on-off cycle lasts 1024 ms.
constexpr int kBlinkIntervalMs = 512;
constexpr quint8 kLastMidiChannel = 7;

// Qt matches these signatures as text at run time. Registering and unregistering share them,
// because disconnect() finds only what was connected under the same signature.
const char *triggerSignal()
{
    return SIGNAL(trigger(const quint8*,int,quint32));
}

const char *processSlot()
{
    return SLOT(process(const quint8*,int,quint32));
}

// A plain "no" is E_FAIL rather than S_FALSE, so SUCCEEDED() and a comparison with S_OK agree.
constexpr HRESULT okIf(bool condition)
{
    return condition ? S_OK : E_FAIL;
}

} // namespace

StdIMemAPI::StdIMemAPI() = default;
StdIMemAPI::~StdIMemAPI() = default;

HRESULT StdIMemAPI::initialize()
{
    // Replaces any earlier lock; a weak_ptr that lifetimeLock() gave out before does not follow to
    // the new one.
    m_mutex = std::make_shared<TModelMutex>();
    qself = nullptr;
    m_suspendCount = 0;
    m_closingDown = false;
    m_ioProxy = nullptr;
    m_prefs = nullptr;
    m_cs = nullptr;
    m_online = kOnlineBasic;
    m_channel = 0;
    m_ignoreIntermediate = false;
    m_workspace.clear();
    m_blinkTimer = nullptr;
    m_blinkPhase = false;
    return S_OK;
}

HRESULT StdIMemAPI::terminate()
{
    // Proxies among the children of qself still need the lock while they die.
    delete qself;
    qself = nullptr;
    // The timer was a child of qself and died with it; only the pointer is left to clear.
    m_blinkTimer = nullptr;
    m_mutex.reset();
    return S_OK;
}

// Takes ownership of given only when the key has no observer yet. If one exists, or the model is
// closing down, given is ignored and stays with the caller. Registering a proxy twice under one
// key makes two connections, so its process() runs twice per trigger.
HRESULT StdIMemAPI::MAPI_registerObserver(TMemProxyBasic *proxy, quint32 key, TObserverProxy *given)
{
    const QMutexLocker locker(mutex());
    if (m_closingDown)
        return S_OK;

    std::unique_ptr<TObserverProxy> &observer = m_observers[key];
    if (!observer)
        observer.reset(given ? given : new TObserverProxy);
    // Only a proxy that is also a QObject can be connected; for another one the observer is still
    // created.
    if (auto *object = dynamic_cast<QObject *>(proxy)) {
        proxy->m_observerLock = m_mutex;
        // The direct connection runs process() on the thread that triggers, which for MemAPITask
        // is the worker and not the GUI thread.
        proxy->m_observerConnections.push_back(QObject::connect(
            observer.get(), triggerSignal(), object, processSlot(), Qt::DirectConnection));
    }
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_unregisterObserver(TMemProxyBasic *proxy, quint32 key)
{
    const QMutexLocker locker(mutex());
    const auto entry = m_observers.find(key);
    if (entry == m_observers.end())
        return S_OK;

    if (auto *object = dynamic_cast<QObject *>(proxy)) {
        QObject::disconnect(entry->second.get(), triggerSignal(), object, processSlot());
        // A severed connection tests false, so this drops the handles just cut and keeps those of
        // the proxy's other keys.
        std::erase_if(proxy->m_observerConnections,
                      [](const QMetaObject::Connection &connection) { return !connection; });
    }
    // This observer is let go without being deleted, and its key becomes free for another. Under
    // other keys the observer stays in the map even with no receivers left, so pointers from
    // MAPI_findObserver() remain valid.
    if (key == kDetachableKey) {
        std::ignore = entry->second.release();
        m_observers.erase(entry);
    }
    return S_OK;
}

TObserverProxy *StdIMemAPI::MAPI_findObserver(quint32 key, HRESULT *err) const
{
    // S_OK even when nothing is found; only the null result tells. The lock covers just the
    // lookup, so a caller such as MemAPITask::alertProxy() takes its own around lookup and use.
    setStatus(err, S_OK);
    const QMutexLocker locker(mutex());
    const auto entry = m_observers.find(key);
    return entry == m_observers.end() ? nullptr : entry->second.get();
}

HRESULT StdIMemAPI::MAPI_suspendNotifications(bool suspend) const
{
    const QMutexLocker locker(mutex());
    // Suspensions nest: after true, true, false the count is 1 and notifications are still held
    // back. Calls must therefore come in pairs.
    m_suspendCount += suspend ? 1 : -1;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_suspended() const
{
    const QMutexLocker locker(mutex());
    return okIf(m_suspendCount > 0);
}

HRESULT StdIMemAPI::MAPI_lock(bool lock) const
{
    if (lock)
        m_mutex->lock();
    else
        m_mutex->unlock();
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_tryLock() const
{
    // Returns at once. After S_OK the caller owes a MAPI_lock(false) on the same thread.
    return okIf(m_mutex->tryLock());
}

HRESULT StdIMemAPI::MAPI_setOnline(uint bits)
{
    m_online = bits;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_readMIDIFromPort(int, const void *data, int length, bool first, bool last)
{
    // The port number is dropped, so data from any port takes the same path.
    return MAPI_receiveMIDI(data, length, first, last);
}

HRESULT StdIMemAPI::MAPI_associate(TMIDIProxyInOut *io, IPrefsQuery *prefs, int index,
                                   IClientServices *cs)
{
    if (index != 0)
        return E_INVALIDARG;
    m_ioProxy = io;
    m_prefs = prefs;
    m_cs = cs;
    // Has to follow the store to m_prefs, from which it reads.
    reloadMidiCommunicationChannel();
    return S_OK;
}

void StdIMemAPI::reloadMidiCommunicationChannel()
{
    // One load, so that the null test and the call use the same pointer.
    IPrefsQuery *prefs = m_prefs;
    const auto channel = quint8(prefs ? prefs->value(ePrefMidiChannel).toInt() : 0);
    // Out-of-range numbers become 0: 7 is kept, 8 gives 0, and -1 turns into 255 and gives 0 too.
    m_channel = channel <= kLastMidiChannel ? channel : 0;
}

TMIDIProxyInOut *StdIMemAPI::MAPI_ioProxy(int index) const
{
    return index == 0 ? m_ioProxy.load() : nullptr;
}

HRESULT StdIMemAPI::MAPI_setWorkspace(QMdiArea *workspace)
{
    m_workspace = workspace;
    return S_OK;
}

QMdiArea *StdIMemAPI::MAPI_workspace(HRESULT *err) const
{
    // The QPointer clears itself when the workspace is destroyed, after which this reports E_FAIL
    // and null.
    setStatus(err, okIf(!m_workspace.isNull()));
    return m_workspace;
}

HRESULT StdIMemAPI::MAPI_ignoreIntermediateChanges() const
{
    return okIf(m_ignoreIntermediate);
}

HRESULT StdIMemAPI::MAPI_setIgnoreIntermediateChanges(bool ignore)
{
    m_ignoreIntermediate = ignore;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_closingDown(bool set)
{
    const QMutexLocker locker(mutex());
    // A latch: false only asks, and nothing but initialize() takes the state back. Once set,
    // MAPI_registerObserver() adds nothing.
    if (set)
        m_closingDown = true;
    return okIf(m_closingDown);
}

HRESULT StdIMemAPI::MAPI_associateEditor(short element, short index, short channel, int value,
                                         const QUuid &editor, int editorIndex)
{
    const QMutexLocker locker(mutex());
    // An entry with the same four numbers is overwritten.
    m_associations[{element, index, channel, value}] = {editor, editorIndex};
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_getAssociatedEditor(short element, short index, short channel, int value,
                                             QUuid &editor, int &editorIndex)
{
    const QMutexLocker locker(mutex());
    const auto entry = m_associations.find({element, index, channel, value});
    // Without an entry the caller gets a null QUuid and index 0, still with S_OK, so the QUuid is
    // what to test.
    const Association association = entry == m_associations.end() ? Association() : entry->second;
    editor = association.editor;
    editorIndex = association.editorIndex;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_signalSlot(const char *signal, QObject *receiver, const char *member,
                                    bool connect) const
{
    return setConnected(qself, signal, receiver, member, connect);
}

HRESULT StdIMemAPI::MAPI_slotSignal(const char *slot, QObject *sender, const char *signal,
                                    bool connect) const
{
    return setConnected(sender, signal, qself, slot, connect);
}

HRESULT StdIMemAPI::setConnected(QObject *sender, const char *signal, QObject *receiver,
                                 const char *member, bool connect) const
{
    const QMutexLocker locker(mutex());
    // E_FAIL means that the signatures did not match or, when disconnecting, that there was no
    // such connection.
    return okIf(connect ? bool(QObject::connect(sender, signal, receiver, member))
                        : QObject::disconnect(sender, signal, receiver, member));
}

QTimer *StdIMemAPI::MAPI_blinkingTimer(bool *phase, HRESULT *err) const
{
    setStatus(err, S_OK);
    // Created on first use, on the calling thread, whose event loop then drives it.
    if (!m_blinkTimer) {
        m_blinkTimer = new QTimer(qself);
        // Connected before the timer is handed out, so qself's slot runs ahead of the slots that
        // callers connect directly on the same thread.
        QObject::connect(m_blinkTimer, SIGNAL(timeout()), qself, SLOT(toggleBlinkOnOffState()));
        m_blinkTimer->start(kBlinkIntervalMs);
    }
    if (phase)
        *phase = m_blinkPhase;
    return m_blinkTimer;
}

// The cast prints the code as its unsigned 32-bit pattern, without padding: E_FAIL gives "error
// code:0x80004005", and 1 gives "error code:0x1".
HRESULT StdIMemAPI::MAPI_translateErrorCode(HRESULT code, QString *text)
{
    if (!text)
        return E_FAIL;
    *text = QStringLiteral("error code:0x%1").arg(quint32(code), 0, 16);
    return S_OK;
}

QBuffer *StdIMemAPI::MAPI_createUndoObject()
{
    // Has no parent, so whoever receives it must delete it or pass it on.
    return new QBuffer;
}

HRESULT StdIMemAPI::MAPI_getIndParamEditState(short, short, short, bool &shown, bool &enabled)
{
    // Filled in despite the failure, so a caller that ignores the status shows an enabled control.
    shown = true;
    enabled = true;
    return E_FAIL;
}

int StdIMemAPI::MAPI_getRX319FromInpatch(short, short, short, bool *, TSingleBaseAddress *,
                                         HRESULT *err)
{
    // The two output pointers are left alone, so what the caller preset in the bool stands.
    setStatus(err, E_NOTIMPL);
    return 0;
}

const ushort *StdIMemAPI::MAPI_meterTable(int, int &, HRESULT *err) const
{
    // The count is not written, so it means nothing unless the result is non-null.
    setStatus(err, E_NOTIMPL);
    return nullptr;
}

CSimpleNotifier *StdIMemAPI::MAPI_fsNotifier(HRESULT *err) const
{
    setStatus(err, E_NOTIMPL);
    return nullptr;
}
