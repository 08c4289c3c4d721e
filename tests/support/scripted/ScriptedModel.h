#pragma once

#include "memapi/MemAPITask.h"
#include "memapi/StdIMemAPI.h"
#include "memapi/TParamInfo.h"
#include "platform/ComObject.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <optional>

/// The Qt object of a ScriptedModel.
class ScriptedModelObject : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedModelObject(StdIMemAPI &model) : m_model(model) {}

public slots:
    void toggleBlinkOnOffState() { m_model.toggleBlinkState(); }

signals:
    void onlineChanged(bool online);

private:
    StdIMemAPI &m_model;
};

/// The least model on StdIMemAPI, for what the console model cannot show: every call that it gets,
/// and answers that the console never gives. A test sets its public fields and reads its logs.
///
/// "FEk1/k2" names element 1, index 2. All parameters share one range. The worker is not started:
/// settle() does its work on the calling thread.
class ScriptedModel : public ComObject<StdIMemAPI>
{
public:
    static constexpr short kCount = 8; ///< Of elements, of indexes and of channels.
    static constexpr int kNotify = 1;
    static constexpr int kTransmit = 2;

    struct EditState
    {
        bool shown = true;
        bool enabled = true;
    };

    ScriptedModel();

    /// A change that came from the console.
    void store(const TSingleBaseAddress &address, int value, int flags = kNotify);
    /// Serves the dirty flags, and delivers what has been posted. GUI thread.
    void settle();
    /// The values written since the last call.
    QList<int> takeWrites();

    int minimum = 0;
    int maximum = 100;
    int defaultValue = 0;
    std::optional<int> altDefault;
    std::optional<EditState> editState;
    int samplingFrequency = 48000;
    /// With it, the lower half of a fader's travel covers the values 0 to 10.
    bool faderLaw = false;
    bool sendsPerParameter = true;
    std::function<HRESULT()> onSend;

    QList<TParamInfo> writes;
    QList<int> tags;
    QList<TParamInfo> transmitted;
    int undoSnapshots = 0;
    int frequentTasks = 0;
    std::atomic<TResponseHandler *> responseHandler = nullptr;
    MemAPITask task{this};

    short MAPI_elementCount(HRESULT *) override { return kCount; }
    int MAPI_indexCount(short, HRESULT *) override { return kCount; }
    short MAPI_channelCount(short, HRESULT *) override { return kCount; }
    int MAPI_getDefault(short, short, short, int kind, HRESULT *err) override;
    int MAPI_getMin(short, short, short, HRESULT *) override { return minimum; }
    int MAPI_getMax(short, short, short, HRESULT *) override { return maximum; }
    HRESULT MAPI_getIndParamEditState(short, short, short, bool &shown, bool &enabled) override;
    bool MAPI_pasteAllowed(short, short index, short sourceIndex, HRESULT *) override
    {
        return index == sourceIndex;
    }
    int MAPI_getValue(short element, short index, short channel, int, HRESULT *) override;
    HRESULT MAPI_setValue(short element, short index, short channel, int value, int tag,
                          bool) override;
    int MAPI_writeTag(HRESULT *) override { return ++m_lastTag; }
    /// "table:value", with "!" appended for the flag.
    HRESULT MAPI_valueToText(short, int tableId, QString *text, QPixmap *, int value, bool flag,
                             short, short) override;
    /// The number itself; an error for a negative one.
    int MAPI_numberToValue(int, float number, HRESULT *err) override;
    int MAPI_samplingFrequency(HRESULT *) override { return samplingFrequency; }
    HRESULT MAPI_faderValueFromPosition(int *io, short, short, int position) override;
    HRESULT MAPI_faderPositionFromValue(int *io, short, short, int value) override;
    HRESULT MAPI_parseNamedAddress(TParsedAddress *out, const QString *text) override;
    HRESULT MAPI_resolveAddressTable(TNamedParam *) override { return E_NOTIMPL; }
    HRESULT MAPI_bindProxy(TMemProxy *proxy, int channel) override;
    HRESULT MAPI_bindObject(QObject *root, int channel) override;
    HRESULT MAPI_serviceFrequentTasks() override;
    HRESULT MAPI_save4undo(TMemProxy *) override;
    MemAPITask *MAPI_memAPITask(HRESULT *) override { return &task; }
    int MAPI_notifyMask(HRESULT *) override { return kNotify; }
    int MAPI_transmitMask(HRESULT *) override { return kTransmit; }
    HRESULT MAPI_elementFlagged(short element, int mask) override;
    HRESULT MAPI_testAndClearFlag(short element, short index, short channel, int mask,
                                  bool clear) override;
    HRESULT MAPI_readRawValue(int *out, short element, short index, short channel) override;
    bool MAPI_sendsPerParameter(short) override { return sendsPerParameter; }
    HRESULT MAPI_transmitValue(short element, short index, short channel, int value) override;
    HRESULT MAPI_transmitChannel(short element, int index, short channel) override;
    HRESULT MAPI_sendMessage(const void *, int) override { return onSend ? onSend() : E_FAIL; }
    HRESULT MAPI_receiveMIDI(const void *, int, bool, bool) override { return E_NOTIMPL; }
    HRESULT MAPI_setResponseHandler(TResponseHandler *handler) override;
    IUnknown *MAPI_extension(HRESULT *) override { return nullptr; }

protected:
    ~ScriptedModel() override;

private:
    struct Cell
    {
        int value = 0;
        int flags = 0;
    };

    std::map<quint32, Cell> m_cells;
    int m_lastTag = 0;
};
