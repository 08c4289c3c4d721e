#pragma once

#include "memapi/Address.h"
#include "memapi/Export.h"
#include "platform/Com.h"

#include <QString>
#include <QStringList>

#include <memory>

class CSimpleNotifier;
class IClientServices;
class IMPClientProgressHandler;
class IPrefsQuery;
class MemAPITask;
class QBuffer;
class QDataStream;
class QMdiArea;
class QObject;
class QPixmap;
class QTimer;
class QUuid;
class QWidget;
class TMIDIProxyInOut;
class TModelMutex;
class TMemProxy;
class TMemProxyBasic;
class TObserverProxy;
class TResponseHandler;
struct tagMPMSG;

inline constexpr IID IID_IMemAPI{"{276D36C7-A738-442A-A2E4-A54D6C41E304}"};

/// The one way to the console's parameter memory, implemented by the console model.
///
/// Values, ranges, flags, observers and the lock may be used from any thread; whatever touches a
/// widget (binding, the blink timer, the workspace) belongs on the GUI thread. An operation that
/// answers a question with a status gives S_OK for yes. \a err, where given, receives the status.
class CORVEX2_MEMAPI_EXPORT IMemAPI : public IUnknown
{
public:
    using TSingleBaseAddress = ::TSingleBaseAddress;
    using TSingleAddress = ::TSingleAddress;

    /// Kinds of MAPI_getDefault().
    static constexpr int kNormalDefault = 0;
    static constexpr int kAlternativeDefault = 1;

    /// Bits of MAPI_online().
    static constexpr uint kOnlineBasic = 0x1;
    static constexpr uint kOnlineFully = 0x3;

    /// Unregistering under this key takes the key's observer out of the model without deleting it.
    static constexpr quint32 kDetachableKey = 0xBEAFDEAD;
    /// The second argument of MAPI_transmitChannel().
    static constexpr int kWholeChannel = 127;

    // Shorthands for the operations below.
    int readValue(const TSingleBaseAddress &address);
    int readMinimum(const TSingleBaseAddress &address);
    int readMaximum(const TSingleBaseAddress &address);
    int readDefault(const TSingleBaseAddress &address);
    /// Writes with a fresh tag. A negative result means that the value was not taken.
    HRESULT writeValue(const TSingleBaseAddress &address, int value);
    QString valueText(int channel, int tableId, int value, bool flag = false, int element = 0,
                      int index = 0);
    bool isFullyOnline() const { return (MAPI_online() & kOnlineFully) == kOnlineFully; }

    // The parameter map.
    virtual short MAPI_elementCount(HRESULT *err = nullptr) = 0;
    virtual int MAPI_indexCount(short element, HRESULT *err = nullptr) = 0;
    virtual short MAPI_channelCount(short element, HRESULT *err = nullptr) = 0;
    /// An error for kAlternativeDefault means that the parameter has none.
    virtual int MAPI_getDefault(short element, short index, short channel,
                                int kind = kNormalDefault, HRESULT *err = nullptr) = 0;
    virtual int MAPI_getMin(short element, short index, short channel, HRESULT *err = nullptr) = 0;
    virtual int MAPI_getMax(short element, short index, short channel, HRESULT *err = nullptr) = 0;
    /// S_OK when the model decides whether the parameter's control is shown and enabled.
    virtual HRESULT MAPI_getIndParamEditState(short element, short index, short channel,
                                              bool &shown, bool &enabled) = 0;
    /// May a value copied from parameter \a sourceIndex be pasted here?
    virtual bool MAPI_pasteAllowed(short element, short index, short sourceIndex,
                                   HRESULT *err = nullptr) = 0;

    // Values.
    virtual int MAPI_getValue(short element, short index, short channel, int reserved = 0,
                              HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_setValue(short element, short index, short channel, int value, int tag,
                                  bool transmit = true) = 0;
    /// The tag for the next MAPI_setValue().
    virtual int MAPI_writeTag(HRESULT *err = nullptr) = 0;
    virtual int MAPI_getRX319FromInpatch(short element, short index, short channel,
                                         bool *unavailable, TSingleBaseAddress *out,
                                         HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_setRX319FromInpatch(short element, short index, short channel,
                                             int value) = 0;

    // Texts and scales.
    virtual HRESULT MAPI_stringList(int tableId, QStringList *out) const = 0;
    virtual HRESULT MAPI_valueToText(short channel, int tableId, QString *text, QPixmap *pixmap,
                                     int value, bool flag = false, short element = 0,
                                     short index = 0) = 0;
    virtual int MAPI_numberToValue(int tableId, float number, HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_translateErrorCode(HRESULT code, QString *text) = 0;
    virtual int MAPI_samplingFrequency(HRESULT *err = nullptr) = 0;
    virtual CSimpleNotifier *MAPI_fsNotifier(HRESULT *err = nullptr) const = 0;
    /// The fader law, where one applies: \a io brings the fader's length and takes the result.
    virtual HRESULT MAPI_faderValueFromPosition(int *io, short element, short index,
                                                int position) = 0;
    virtual HRESULT MAPI_faderPositionFromValue(int *io, short element, short index, int value) = 0;

    // Names and binding.
    virtual HRESULT MAPI_parseNamedAddress(TParsedAddress *out, const QString *text) = 0;
    virtual HRESULT MAPI_resolveAddressTable(TNamedParam *table) = 0;
    /// Resolves the proxy's named address, with \a channel in place of "FE", and connects it.
    virtual HRESULT MAPI_bindProxy(TMemProxy *proxy, int channel) = 0;
    /// MAPI_bindProxy() for every proxy in the object tree, \a root included.
    virtual HRESULT MAPI_bindObject(QObject *root, int channel) = 0;
    virtual HRESULT MAPI_forceRecursiveUpdate(QWidget *root) = 0;

    // Observers.
    /// \a given, unless the key has an observer already, becomes it and is owned by the model.
    virtual HRESULT MAPI_registerObserver(TMemProxyBasic *proxy, quint32 key,
                                          TObserverProxy *given = nullptr) = 0;
    virtual HRESULT MAPI_unregisterObserver(TMemProxyBasic *proxy, quint32 key) = 0;
    virtual TObserverProxy *MAPI_findObserver(quint32 key, HRESULT *err = nullptr) const = 0;
    /// Calls nest, and must be balanced: see TBatchWrite.
    virtual HRESULT MAPI_suspendNotifications(bool suspend) const = 0;
    virtual HRESULT MAPI_blocked() const = 0;
    /// Called on the GUI thread after every notification that was posted to it.
    virtual HRESULT MAPI_serviceFrequentTasks() = 0;

    // The recursive lock. Calls must be balanced: see TMemLock.
    virtual HRESULT MAPI_lock(bool lock) const = 0;
    virtual HRESULT MAPI_tryLock() const = 0;
    /// The same lock, for those who may outlive the model: it expires when the model ends.
    virtual std::weak_ptr<TModelMutex> lifetimeLock() const = 0;

    // Streams into TMemProxyBasic::process().
    virtual HRESULT MAPI_reqMeterData(bool on, TMemProxyBasic *proxy, short element, short index,
                                      short channel) const = 0;
    virtual const ushort *MAPI_meterTable(int id, int &count, HRESULT *err = nullptr) const = 0;
    virtual HRESULT MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic *proxy) const = 0;

    // Undo.
    virtual HRESULT MAPI_performUndoRedo(bool undo) = 0;
    virtual HRESULT MAPI_save4undo(TMemProxy *proxy) = 0;
    /// A new, unopened buffer, owned by the caller until it is pushed.
    virtual QBuffer *MAPI_createUndoObject() = 0;
    /// Takes a closed buffer of TParamInfo records.
    virtual HRESULT MAPI_pushUndoObject(QBuffer *buffer) = 0;
    virtual HRESULT MAPI_flushUndoBuffers() = 0;

    // The session. The host's stream is tried first; E_NOTIMPL asks for the data stream.
    virtual HRESULT MAPI_saveIStream(IStream *stream) = 0;
    virtual HRESULT MAPI_loadIStream(IStream *stream) = 0;
    virtual HRESULT MAPI_saveViaStream(QDataStream &stream) = 0;
    virtual HRESULT MAPI_loadViaStream(QDataStream &stream) = 0;

    // The worker and its dirty flags.
    virtual MemAPITask *MAPI_memAPITask(HRESULT *err = nullptr) = 0;
    virtual int MAPI_notifyMask(HRESULT *err = nullptr) = 0;
    virtual int MAPI_transmitMask(HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_elementFlagged(short element, int mask) = 0;
    virtual HRESULT MAPI_testAndClearFlag(short element, short index, short channel, int mask,
                                          bool clear) = 0;
    virtual HRESULT MAPI_readRawValue(int *out, short element, short index, short channel) = 0;
    /// False when the element's changes go to the console as whole channels.
    virtual bool MAPI_sendsPerParameter(short element) = 0;
    virtual HRESULT MAPI_transmitValue(short element, short index, short channel, int value) = 0;
    virtual HRESULT MAPI_transmitChannel(short element, int index, short channel) = 0;

    // The console.
    virtual uint MAPI_online() const = 0;
    virtual HRESULT MAPI_setOnline(uint bits) = 0;
    virtual HRESULT MAPI_sendMessage(const void *bytes, int length) = 0;
    virtual HRESULT MAPI_receiveMIDI(const void *data, int length, bool first, bool last) = 0;
    virtual HRESULT MAPI_readMIDIFromPort(int port, const void *data, int length, bool first,
                                          bool last) = 0;
    virtual HRESULT MAPI_setResponseHandler(TResponseHandler *handler) = 0;
    virtual HRESULT MAPI_setPortsFromPreferences() = 0;
    virtual HRESULT MAPI_totalRecall(void *reserved, bool direction, uint option,
                                     IMPClientProgressHandler *progress,
                                     HRESULT *err = nullptr) = 0;
    /// \a list receives the ";"-separated options in task memory.
    virtual HRESULT MAPI_recallFeatureSet(quint32 *features, char16_t **list, quint32 *option,
                                          bool *direction, quint32 *flags) = 0;
    virtual void MAPI_cancelRecall() = 0;

    // The editor component. The model owns nothing of what it is handed here.
    virtual uint MAPI_proxiesNeeded() const = 0;
    virtual HRESULT MAPI_associate(TMIDIProxyInOut *io, IPrefsQuery *prefs, int index,
                                   IClientServices *cs) = 0;
    virtual TMIDIProxyInOut *MAPI_ioProxy(int index = 0) const = 0;
    virtual IClientServices *MAPI_cs() const = 0;
    virtual IPrefsQuery *MAPI_prefs() const = 0;
    virtual HRESULT MAPI_setWorkspace(QMdiArea *workspace) = 0;
    virtual QMdiArea *MAPI_workspace(HRESULT *err = nullptr) const = 0;
    virtual HRESULT MAPI_MPNotify(const tagMPMSG &message) = 0;
    /// `event` is an EUserInterfaceEvent.
    virtual HRESULT MAPI_uiEvent(uint event) = 0;
    /// S_OK while the windows are being taken down and should not ask about unsaved changes.
    virtual HRESULT MAPI_ignoreIntermediateChanges() const = 0;
    virtual HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) = 0;
    /// True marks the model as closing down, for good; false only asks.
    virtual HRESULT MAPI_closingDown(bool set) = 0;

    // Editor windows.
    virtual HRESULT MAPI_associateEditor(short element, short index, short channel, int value,
                                         const QUuid &editor, int editorIndex) = 0;
    virtual HRESULT MAPI_getAssociatedEditor(short element, short index, short channel, int value,
                                             QUuid &editor, int &editorIndex) = 0;
    virtual HRESULT MAPI_registerWindowControl(const char *tag, const QUuid &editor, int param) = 0;
    virtual HRESULT MAPI_sendWindowControl(const char *tag, ushort param) const = 0;

    // The model's Qt object: the session document, with the signals onlineChanged(bool),
    // frequentServiceEvent(), editMenuChanged() and softVersionChanged().
    virtual QObject *MAPI_qself() const = 0;
    virtual HRESULT MAPI_signalSlot(const char *signal, QObject *receiver, const char *member,
                                    bool connect = true) const = 0;
    virtual HRESULT MAPI_slotSignal(const char *slot, QObject *sender, const char *signal,
                                    bool connect = true) const = 0;
    virtual QTimer *MAPI_blinkingTimer(bool *phase = nullptr, HRESULT *err = nullptr) const = 0;

    /// The IMemAPIxtnd, without a new reference, or null: see IMemAPIxtnd::of().
    virtual IUnknown *MAPI_extension(HRESULT *err = nullptr) = 0;

protected:
    ~IMemAPI() override;
};
