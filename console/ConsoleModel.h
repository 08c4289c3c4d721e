/*
 * Completes ParameterMemory into the full model that MemAPI_Factory() hands out: the base keeps
 * values, flags and undo history, and this class adds the calls that reach beyond them. A write
 * goes through the base, which raises flags under its lock and then calls the private overrides
 * declared here, so that the rest of the model learns of it. An object starts with its constructor
 * followed by initialize(), and ends through its reference count instead of delete.
 */
#pragma once

#include "console/Export.h"
#include "console/ParameterMemory.h"
#include "console/parameters/Reading.h"

#include <memory>

class IMPStatusObserver;

namespace Console {

class ConsoleLink;
class GestureWatcher;
class SessionDocument;
class StreamHub;

/// The console model: the parameter memory, joined to its worker, the session document, the
/// streams, the link and the editor component. MemAPI_Factory() says how it is made and released.
class CORVEX2_CONSOLE_EXPORT ConsoleModel : public ParameterMemory
{
public:
    ConsoleModel();

    // MemAPI_Factory() calls this right after the constructor, before a caller sees the object.
    HRESULT initialize() override;
    HRESULT terminate() override;

    /// Hands a meter reading or the time code to whoever asked for it, as if the console sent it.
    void feedReading(Address address, Reading reading);

    MemAPITask *MAPI_memAPITask(HRESULT *err = nullptr) override;
    HRESULT MAPI_suspendNotifications(bool suspend) const override;
    HRESULT MAPI_serviceFrequentTasks() override;
    IUnknown *MAPI_extension(HRESULT *err = nullptr) override;
    CSimpleNotifier *MAPI_fsNotifier(HRESULT *err = nullptr) const override;
    HRESULT MAPI_translateErrorCode(HRESULT code, QString *text) override;

    HRESULT MAPI_reqMeterData(bool on, TMemProxyBasic *proxy, short element, short index,
                              short channel) const override;
    HRESULT MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic *proxy) const override;
    const ushort *MAPI_meterTable(int id, int &count, HRESULT *err = nullptr) const override;

    HRESULT MAPI_saveViaStream(QDataStream &stream) override;
    HRESULT MAPI_loadViaStream(QDataStream &stream) override;
    bool MAPI_documentModified(int kind, HRESULT *err = nullptr) override;

    HRESULT MAPI_setOnline(uint bits) override;
    HRESULT MAPI_versionString(int index, QString *text) override;
    bool MAPI_sendsPerParameter(short) override { return true; }
    HRESULT MAPI_transmitValue(short element, short index, short channel, int value) override;
    HRESULT MAPI_transmitChannel(short element, int index, short channel) override;
    HRESULT MAPI_sendMessage(const void *bytes, int length) override;
    HRESULT MAPI_receiveMIDI(const void *data, int length, bool first, bool last) override;
    HRESULT MAPI_setResponseHandler(TResponseHandler *handler) override;
    HRESULT MAPI_totalRecall(void *reserved, bool toConsole, uint option,
                             IMPClientProgressHandler *progress, HRESULT *err = nullptr) override;
    void MAPI_cancelRecall() override;

    HRESULT MAPI_associate(TMIDIProxyInOut *io, IPrefsQuery *prefs, int index,
                           IClientServices *cs) override;
    HRESULT MAPI_MPNotify(const tagMPMSG &message) override;
    HRESULT MAPI_uiEvent(uint event) override;
    HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) override;

protected:
    // Protected, so that outside code can neither delete a model nor put one on the stack; its
    // life ends with the last Release().
    ~ConsoleModel() override;
    void finalRelease() override;

private:
    // Runs under the lock on whichever thread made the write, so work for the GUI thread has to be
    // queued from here.
    void flagsRaised() const override;
    void sessionEdited() override;
    // Comes before the new values are stored: state() still gives the old session at this point.
    void sessionReplaced() override;
    // Also called when nothing moved, for instance after an undo that found no step.
    void historyTouched() override;

    void usePorts(const QUuid &input, const QUuid &output);
    void watchStatus(IMPStatusObserver *observer);

    std::unique_ptr<MemAPITask> m_worker;
    /// It is `qself`, and the parent of the others.
    SessionDocument *m_document = nullptr;
    // Does not own its object: Qt deletes a child together with its parent.
    GestureWatcher *m_gestures = nullptr;
    StreamHub *m_streams = nullptr;
    ConsoleLink *m_link = nullptr;
    mutable CSimpleNotifier *m_fsNotifier = nullptr;

    // Under the lock.
    IMPStatusObserver *m_statusObserver = nullptr;
    bool m_couldUndo = false;
    bool m_couldRedo = false;
};

} // namespace Console
