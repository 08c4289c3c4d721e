/*
 * Joins the parameter memory it extends to the session document, the console link, the streams of
 * readings and a worker thread. Many calls are simply handed to one of these; others add a step
 * before or after what ParameterMemory does. initialize() must come first, as it makes the parts,
 * and it starts the worker last. terminate() ends the worker before the memory, and finalRelease()
 * goes through it before deleting the model. The status observer is set and called under TMemLock,
 * which keeps its reports in step with the state.
 */
#include "console/ConsoleModel.h"

#include "console/Errors.h"
#include "console/GestureWatcher.h"
#include "console/StreamHub.h"
#include "console/link/ConsoleLink.h"
#include "console/session/SessionDocument.h"
#include "console/session/WindowLayout.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/HostMessages.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/IPrefsQuery.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemAPITask.h"
#include "memapi/TMemLock.h"
#include "memapi/TModelMutex.h"

#include <QCoreApplication>

namespace Console {

ConsoleModel::ConsoleModel() = default;

ConsoleModel::~ConsoleModel() = default;

HRESULT ConsoleModel::initialize()
{
    ParameterMemory::initialize();
    ParameterMemory::MAPI_setOnline(0);

    qself = m_document = new SessionDocument(*this);
    m_gestures = new GestureWatcher(qself);
    m_streams = new StreamHub(qself);
    m_link = new ConsoleLink(*this, *m_streams, qself);
    // When a gesture ends, its edits are closed off as one undo step.
    QObject::connect(m_gestures, &GestureWatcher::ended, qself, [this] { closeUndoStep(); });
    QObject::connect(m_document, &SessionDocument::statusChanged, qself,
                     [this](const QString &path, bool modified) {
                         // watchStatus() swaps the observer under the same lock, so it cannot
                         // change between the test and the call.
                         const TMemLock lock(this);
                         if (m_statusObserver)
                             m_statusObserver->documentChanged(path, modified);
                     });

    // Takes child objects along. Qt allows this only from the thread where the object lives now,
    // which is the one that has just made it.
    qself->moveToThread(QCoreApplication::instance()->thread());
    // Runs at once if this already is the application's thread, and otherwise when that thread's
    // event loop gets to it. Either way both are started in the thread they now live in.
    QMetaObject::invokeMethod(qself, [this] {
        m_gestures->start();
        m_document->start();
    });

    // Last, so that the worker finds the document, the streams and the link in place.
    m_worker = std::make_unique<MemAPITask>(this);
    m_worker->start();
    return S_OK;
}

HRESULT ConsoleModel::terminate()
{
    MAPI_closingDown(true);
    m_worker->requestTermination();
    // The caller must not hold the model's mutex here. A worker that needed it to finish would
    // wait for the caller while the caller waited for the worker.
    TModelMutex::expectNotHeldWhile("the notifier");
    m_worker->wait();
    return ParameterMemory::terminate();
}

void ConsoleModel::finalRelease()
{
    // The worker calls virtual functions, so it must end before any destructor begins.
    terminate();
    delete this;
}

void ConsoleModel::flagsRaised() const
{
    m_worker->alert(true);
}

void ConsoleModel::sessionEdited()
{
    m_document->markEdited();
}

void ConsoleModel::sessionReplaced()
{
    m_link->abandonSession();
}

void ConsoleModel::historyTouched()
{
    // The change asks the gesture watcher to finish, and its ended signal then closes the undo
    // step.
    m_gestures->endSoon();
    const bool canUndo = MAPI_undoAvailable();
    const bool canRedo = MAPI_redoAvailable();
    // Says something only when an answer changes: the first edit makes undo available and is
    // announced, while a second one changes nothing and is not.
    if (canUndo == m_couldUndo && canRedo == m_couldRedo)
        return;
    m_couldUndo = canUndo;
    m_couldRedo = canRedo;
    // Queued, so that the slots run later from the event loop and not in the middle of the change.
    QMetaObject::invokeMethod(m_document, &SessionDocument::editMenuChanged, Qt::QueuedConnection);
}

MemAPITask *ConsoleModel::MAPI_memAPITask(HRESULT *err)
{
    setStatus(err, S_OK);
    return m_worker.get();
}

HRESULT ConsoleModel::MAPI_suspendNotifications(bool suspend) const
{
    const HRESULT result = ParameterMemory::MAPI_suspendNotifications(suspend);
    // Comes after the base class has lifted the suspension, so that the worker is alerted to what
    // was raised in the meantime.
    if (!suspend)
        flagsRaised();
    return result;
}

HRESULT ConsoleModel::MAPI_serviceFrequentTasks()
{
    emit m_document->frequentServiceEvent();
    return S_OK;
}

IUnknown *ConsoleModel::MAPI_extension(HRESULT *err)
{
    setStatus(err, S_OK);
    return this;
}

CSimpleNotifier *ConsoleModel::MAPI_fsNotifier(HRESULT *err) const
{
    setStatus(err, S_OK);
    // Made and bound on first use; later calls return the same object.
    if (!m_fsNotifier) {
        m_fsNotifier = new CSimpleNotifier(qself);
        // The leading "00" fixes the channel at 0.
        m_fsNotifier->setNamedAddress("00kWordClock/kSamplingFrequency");
        const_cast<ConsoleModel *>(this)->MAPI_bindProxy(m_fsNotifier, 0);
    }
    return m_fsNotifier;
}

HRESULT ConsoleModel::MAPI_translateErrorCode(HRESULT code, QString *text)
{
    const QString own = errorText(code);
    // Codes without a text of their own, and calls without a place for the text, go to the base
    // class.
    if (own.isEmpty() || !text)
        return ParameterMemory::MAPI_translateErrorCode(code, text);
    *text = own;
    return S_OK;
}

void ConsoleModel::feedReading(Address address, Reading reading)
{
    m_streams->feed(address, {&reading, 1});
}

HRESULT ConsoleModel::MAPI_reqMeterData(bool on, TMemProxyBasic *proxy, short element, short index,
                                        short channel) const
{
    if (!proxy)
        return E_POINTER;
    const Address address = {element, index, channel};
    // Asking for an address that is no stream is an error, and it also withdraws what the proxy
    // had requested before. Switching off succeeds whatever the address.
    if (on && ParameterMap::instance().hasRole(address, Role::Stream)) {
        m_streams->request(proxy, address);
        return S_OK;
    }
    m_streams->withdraw(proxy);
    return on ? E_INVALIDARG : S_OK;
}

HRESULT ConsoleModel::MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic *proxy) const
{
    // Looked up on the first call and kept from then on.
    static const Address counter = ParameterMap::instance().at("kSetupLocTimeMMC");
    return MAPI_reqMeterData(on, proxy, short(counter.element), short(counter.index), 0);
}

const ushort *ConsoleModel::MAPI_meterTable(int id, int &count, HRESULT *err) const
{
    const std::span<const quint16> table = meterTable(id);
    // An unknown table shows as an error together with a count of 0.
    setStatus(err, table.empty() ? E_INVALIDARG : S_OK);
    count = int(table.size());
    return table.data();
}

HRESULT ConsoleModel::MAPI_saveViaStream(QDataStream &stream)
{
    return m_document->writeForHost(stream);
}

HRESULT ConsoleModel::MAPI_loadViaStream(QDataStream &stream)
{
    return m_document->readForHost(stream);
}

bool ConsoleModel::MAPI_documentModified(int kind, HRESULT *err)
{
    setStatus(err, S_OK);
    // For other kinds of document the answer is false, still with S_OK.
    return kind == kSceneDocument && m_document->DSL_documentDirty();
}

HRESULT ConsoleModel::MAPI_setOnline(uint bits)
{
    // Held over the comparison and the change, so that two callers cannot both announce the same
    // transition.
    const TMemLock lock(this);
    const bool wasOnline = isFullyOnline();
    ParameterMemory::MAPI_setOnline(bits);
    const bool online = isFullyOnline();
    // Compares the resulting state and not the bits: bits may change without a word to anyone as
    // long as being fully online does not.
    if (online == wasOnline)
        return S_OK;

    if (m_statusObserver)
        m_statusObserver->onlineChanged(online);
    // Captures by value, because it runs after this call has returned. It reports the state of
    // this transition even if another has followed.
    const auto announce = [document = m_document, online] {
        emit document->onlineChanged(online);
        if (online)
            emit document->softVersionChanged();
    };
    QMetaObject::invokeMethod(m_document, announce, Qt::QueuedConnection);
    return S_OK;
}

HRESULT ConsoleModel::MAPI_versionString(int index, QString *text)
{
    // An index in range for which the link has no string yields "----" and still succeeds.
    if (!text || index < 0 || index >= kVersionStringCount)
        return E_INVALIDARG;
    *text = m_link->versions().value(index, "----");
    return S_OK;
}

HRESULT ConsoleModel::MAPI_transmitValue(short element, short index, short channel, int)
{
    // The link takes the value when the parameter's turn comes.
    return m_link->transmit({element, index, channel});
}

HRESULT ConsoleModel::MAPI_transmitChannel(short, int, short)
{
    return E_NOTIMPL;
}

HRESULT ConsoleModel::MAPI_sendMessage(const void *bytes, int length)
{
    if (!bytes || length < 1)
        return E_INVALIDARG;
    // MAPI_associate() replaces the ports object under this lock, so it stays the same one during
    // the write.
    const TMemLock lock(this);
    TMIDIProxyInOut *io = MAPI_ioProxy();
    // Having no ports object fails in the same way as a write that does not go through.
    return io && io->write(length, bytes) ? S_OK : E_FAIL;
}

HRESULT ConsoleModel::MAPI_receiveMIDI(const void *data, int length, bool, bool)
{
    if (!data || length < 1)
        return E_INVALIDARG;
    // A view of the caller's bytes, not a copy.
    m_link->receive(QByteArrayView(static_cast<const char *>(data), length));
    return S_OK;
}

HRESULT ConsoleModel::MAPI_setResponseHandler(TResponseHandler *handler)
{
    m_link->setResponseHandler(handler);
    return S_OK;
}

HRESULT ConsoleModel::MAPI_totalRecall(void *, bool toConsole, uint,
                                       IMPClientProgressHandler *progress, HRESULT *err)
{
    const HRESULT result = m_link->totalRecall(toConsole, progress);
    setStatus(err, result);
    return result;
}

void ConsoleModel::MAPI_cancelRecall()
{
    m_link->cancelRecall();
}

HRESULT ConsoleModel::MAPI_associate(TMIDIProxyInOut *io, IPrefsQuery *prefs, int index,
                                     IClientServices *cs)
{
    // The preferences are being taken away, so they are saved now, while they can still be
    // reached.
    if (IPrefsQuery *leaving = MAPI_prefs(); leaving && !prefs && index == 0) {
        QSettings settings = editorSettings();
        leaving->saveSettings(&settings);
    }

    const TMemLock lock(this);
    const HRESULT result = ParameterMemory::MAPI_associate(io, prefs, index, cs);
    // The link starts over only if the new association was accepted.
    if (result == S_OK)
        m_link->restart();
    return result;
}

HRESULT ConsoleModel::MAPI_MPNotify(const tagMPMSG &message)
{
    // messageCast() gives null for a message of another type, so the types are tried one by one.
    // Saving comes back with its own result, the other known messages with S_OK, and an unknown
    // one with S_FALSE.
    if (const auto *save = messageCast<TMPSaveDocumentMessage>(message))
        return m_document->DSL_save(save->parent, 0);

    if (const auto *ports = messageCast<TMPSetPortsMessage>(message))
        usePorts(ports->input, ports->output);
    else if (const auto *file = messageCast<TMPDocumentPathMessage>(message))
        m_document->renameForHost(file->path);
    else if (const auto *watch = messageCast<TMPWatchStatusMessage>(message))
        watchStatus(watch->observer);
    else
        return S_FALSE;
    return S_OK;
}

void ConsoleModel::usePorts(const QUuid &input, const QUuid &output)
{
    // The choice is stored even if there is no ports object yet or the ports are already in use.
    if (IPrefsQuery *prefs = MAPI_prefs()) {
        prefs->setValue(ePrefInputPort, input.toString());
        prefs->setValue(ePrefOutputPort, output.toString());
    }
    TMIDIProxyInOut *io = MAPI_ioProxy();
    // Both must match to leave the ports alone; if just one differs, the pair is set again and the
    // link restarts.
    if (!io || (io->portId(eMidiInput) == input && io->portId(eMidiOutput) == output))
        return;

    // Not under the lock: closing a port waits for its thread.
    const QUuid ids[] = {input, output};
    io->setPorts(ids, 0);
    m_link->restart();
}

void ConsoleModel::watchStatus(IMPStatusObserver *observer)
{
    const TMemLock lock(this);
    m_statusObserver = observer;
    // A new observer hears the current state at once. As the lock is still held, no change of the
    // online state can slip in before this first report. Null ends the watching.
    if (observer) {
        observer->documentChanged(m_document->file(), m_document->DSL_documentDirty());
        observer->onlineChanged(isFullyOnline());
    }
}

HRESULT ConsoleModel::MAPI_uiEvent(uint event)
{
    // The preferences were not yet loaded when they were handed over.
    if (event == eMenusBuilt)
        reloadMidiCommunicationChannel();
    m_document->layout().followInterface(event);
    return S_OK;
}

HRESULT ConsoleModel::MAPI_setIgnoreIntermediateChanges(bool ignore)
{
    // Comes before the base class begins to ignore changes, and is not done when that ends.
    if (ignore)
        m_document->layout().keepWhileWindowsAreDown();
    return ParameterMemory::MAPI_setIgnoreIntermediateChanges(ignore);
}

} // namespace Console
