/*
 * Gives a console model its common state and a default for operations that a derived class may
 * leave alone. Three kinds of state are kept apart by how threads may touch them: containers and
 * counters under m_mutex, single values in atomics, and GUI objects with neither. The worker
 * thread and the windows meet here: windows register proxies under a key, and the worker looks the
 * key up and activates what it finds. Signals to and from the model itself pass through qself,
 * since this class is no QObject.
 */
#pragma once

#include "memapi/Export.h"
#include "memapi/IMemAPI.h"
#include "memapi/TModelMutex.h"

#include <QPointer>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

/// What every console model shares: the lock, the observers, the states and the objects that the
/// editor component hands over, with neutral answers for what only a console can do.
///
/// The derived class supplies IUnknown, calls initialize() first and terminate() last. Any thread,
/// except for the blink timer and the workspace, which belong to the GUI thread.
class CORVEX2_MEMAPI_EXPORT StdIMemAPI : public IMemAPI
{
public:
    StdIMemAPI();
    Q_DISABLE_COPY_MOVE(StdIMemAPI)

    virtual HRESULT initialize();
    // Afterwards mutex() is null, so calls that need the lock must have ended before.
    virtual HRESULT terminate();
    // S_OK while at least one suspension is open, otherwise E_FAIL. MAPI_blocked() answers through
    // it, so an override changes what MemAPITask::alertProxy() sees as well.
    virtual HRESULT MAPI_suspended() const;

    // Null before initialize() and after terminate(). The pointer does not keep the lock alive;
    // code that may outlive the model should hold lifetimeLock() instead.
    TModelMutex *mutex() const { return m_mutex.get(); }
    /// The console's device number, 0 to 7.
    quint8 midiCommunicationChannel() const { return m_channel; }
    /// Takes the device number from the preferences again.
    void reloadMidiCommunicationChannel();
    // The phase is a plain bool, so call this on the GUI thread, where the timer is used.
    void toggleBlinkState() { m_blinkPhase = !m_blinkPhase; }

    HRESULT MAPI_registerObserver(TMemProxyBasic *proxy, quint32 key,
                                  TObserverProxy *given = nullptr) override;
    HRESULT MAPI_unregisterObserver(TMemProxyBasic *proxy, quint32 key) override;
    TObserverProxy *MAPI_findObserver(quint32 key, HRESULT *err = nullptr) const override;
    HRESULT MAPI_suspendNotifications(bool suspend) const override;
    HRESULT MAPI_blocked() const override { return MAPI_suspended(); }

    HRESULT MAPI_lock(bool lock) const override;
    HRESULT MAPI_tryLock() const override;
    // Its lock() gives null once the last owner has let go, which lets an object that survives the
    // model notice that there is nothing left to lock.
    std::weak_ptr<TModelMutex> lifetimeLock() const override { return m_mutex; }

    uint MAPI_online() const override { return m_online; }
    HRESULT MAPI_setOnline(uint bits) override;
    HRESULT MAPI_readMIDIFromPort(int port, const void *data, int length, bool first,
                                  bool last) override;

    // Matches MAPI_associate() and MAPI_ioProxy(), which accept index 0 alone. A model that asks
    // for more must override those two as well.
    uint MAPI_proxiesNeeded() const override { return 1; }
    HRESULT MAPI_associate(TMIDIProxyInOut *io, IPrefsQuery *prefs, int index,
                           IClientServices *cs) override;
    TMIDIProxyInOut *MAPI_ioProxy(int index = 0) const override;
    IClientServices *MAPI_cs() const override { return m_cs; }
    IPrefsQuery *MAPI_prefs() const override { return m_prefs; }
    HRESULT MAPI_setWorkspace(QMdiArea *workspace) override;
    QMdiArea *MAPI_workspace(HRESULT *err = nullptr) const override;
    // A yes-or-no answer: E_FAIL means that the setting is off, not that the call went wrong.
    HRESULT MAPI_ignoreIntermediateChanges() const override;
    HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) override;
    HRESULT MAPI_closingDown(bool set) override;

    HRESULT MAPI_associateEditor(short element, short index, short channel, int value,
                                 const QUuid &editor, int editorIndex) override;
    HRESULT MAPI_getAssociatedEditor(short element, short index, short channel, int value,
                                     QUuid &editor, int &editorIndex) override;

    // Null until the derived class has set it, and again after terminate(). The signal and timer
    // functions below need it to be set.
    QObject *MAPI_qself() const override { return qself; }
    HRESULT MAPI_signalSlot(const char *signal, QObject *receiver, const char *member,
                            bool connect = true) const override;
    HRESULT MAPI_slotSignal(const char *slot, QObject *sender, const char *signal,
                            bool connect = true) const override;
    // The phase is a copy taken at the time of the call; a blinking widget has to ask again at
    // each timeout.
    QTimer *MAPI_blinkingTimer(bool *phase = nullptr, HRESULT *err = nullptr) const override;

    HRESULT MAPI_translateErrorCode(HRESULT code, QString *text) override;
    QBuffer *MAPI_createUndoObject() override;

    // Neutral answers.
    HRESULT MAPI_getIndParamEditState(short element, short index, short channel, bool &shown,
                                      bool &enabled) override;
    int MAPI_getRX319FromInpatch(short element, short index, short channel, bool *unavailable,
                                 TSingleBaseAddress *out, HRESULT *err = nullptr) override;
    const ushort *MAPI_meterTable(int id, int &count, HRESULT *err = nullptr) const override;
    CSimpleNotifier *MAPI_fsNotifier(HRESULT *err = nullptr) const override;
    // From here on the bodies touch neither their arguments nor the model's state. E_NOTIMPL and
    // E_FAIL both fail SUCCEEDED(); S_OK stands where doing nothing is a valid result.
    HRESULT MAPI_setRX319FromInpatch(short, short, short, int) override { return E_NOTIMPL; }
    HRESULT MAPI_stringList(int, QStringList *) const override { return E_NOTIMPL; }
    HRESULT MAPI_forceRecursiveUpdate(QWidget *) override { return E_NOTIMPL; }
    HRESULT MAPI_serviceFrequentTasks() override { return S_OK; }
    HRESULT MAPI_reqMeterData(bool, TMemProxyBasic *, short, short, short) const override
    {
        return E_NOTIMPL;
    }
    HRESULT MAPI_reqTimeCodeCounter(bool, TMemProxyBasic *) const override { return E_NOTIMPL; }
    HRESULT MAPI_performUndoRedo(bool) override { return E_NOTIMPL; }
    HRESULT MAPI_save4undo(TMemProxy *) override { return E_NOTIMPL; }
    HRESULT MAPI_pushUndoObject(QBuffer *) override { return E_NOTIMPL; }
    HRESULT MAPI_flushUndoBuffers() override { return E_NOTIMPL; }
    HRESULT MAPI_saveIStream(IStream *) override { return E_NOTIMPL; }
    HRESULT MAPI_loadIStream(IStream *) override { return E_NOTIMPL; }
    HRESULT MAPI_saveViaStream(QDataStream &) override { return E_FAIL; }
    HRESULT MAPI_loadViaStream(QDataStream &) override { return E_FAIL; }
    HRESULT MAPI_setPortsFromPreferences() override { return S_OK; }
    // The optional status argument is not filled in; only the return value reports the failure.
    HRESULT MAPI_totalRecall(void *, bool, uint, IMPClientProgressHandler *,
                             HRESULT * = nullptr) override
    {
        return E_FAIL;
    }
    HRESULT MAPI_recallFeatureSet(quint32 *, char16_t **, quint32 *, bool *, quint32 *) override
    {
        return E_NOTIMPL;
    }
    // Nothing can be running to cancel, because the recall above fails at once. A class that
    // overrides one needs to consider the other.
    void MAPI_cancelRecall() override {}
    // S_FALSE passes SUCCEEDED(), so a caller that wants to tell this answer from S_OK must
    // compare.
    HRESULT MAPI_MPNotify(const tagMPMSG &) override { return S_FALSE; }
    HRESULT MAPI_uiEvent(uint) override { return S_OK; }
    HRESULT MAPI_registerWindowControl(const char *, const QUuid &, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT MAPI_sendWindowControl(const char *, ushort) const override { return E_NOTIMPL; }

protected:
    // Protected, so the model cannot be deleted through this type; its lifetime is left to the
    // derived class. It does not delete qself, hence terminate() must have run.
    ~StdIMemAPI() override;

    /// Fills an optional \a err argument.
    static void setStatus(HRESULT *err, HRESULT status)
    {
        if (err)
            *err = status;
    }

    /// The model's Qt object, with the slot toggleBlinkOnOffState(). The derived class sets it
    /// after initialize(); terminate() deletes it.
    QObject *qself = nullptr;

private:
    // The default state, a null QUuid and index 0, doubles as the answer for a lookup without a
    // match.
    struct Association
    {
        QUuid editor;
        int editorIndex = 0;
    };
    using AssociationKey = std::tuple<short, short, short, int>;

    // Common end of MAPI_signalSlot() and MAPI_slotSignal(), which differ only in the side that
    // qself takes.
    HRESULT setConnected(QObject *sender, const char *signal, QObject *receiver, const char *member,
                         bool connect) const;

    // Shared, so that lifetimeLock() can hand out weak references and another owner can keep the
    // lock past terminate().
    std::shared_ptr<TModelMutex> m_mutex;
    // Guarded by m_mutex. The observers live on the heap, so a rehash does not move them and
    // pointers already given out stay good.
    std::unordered_map<quint32, std::unique_ptr<TObserverProxy>> m_observers;
    // Keyed by element, index, channel and value, in that order. It is an ordered map because the
    // standard library has no hash for tuples.
    std::map<AssociationKey, Association> m_associations;
    // Number of open suspensions, guarded by m_mutex. Mutable because MAPI_suspendNotifications()
    // is const.
    mutable int m_suspendCount = 0;
    bool m_closingDown = false;

    // This and the next two are borrowed: nothing here deletes them, so they must outlive their
    // use by the model.
    std::atomic<TMIDIProxyInOut *> m_ioProxy = nullptr;
    std::atomic<IPrefsQuery *> m_prefs = nullptr;
    std::atomic<IClientServices *> m_cs = nullptr;
    std::atomic<uint> m_online = kOnlineBasic;
    // A copy of the preference, so readers on other threads need not query the preferences; it
    // changes only on a reload or in initialize().
    std::atomic<quint8> m_channel = 0;
    std::atomic<bool> m_ignoreIntermediate = false;

    QPointer<QMdiArea> m_workspace;
    // Owned by qself as its parent. Mutable because the const getter creates it on demand.
    mutable QTimer *m_blinkTimer = nullptr;
    bool m_blinkPhase = false;
};
