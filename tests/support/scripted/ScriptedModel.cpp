/*
 * A memory model whose answers a test dictates: values and flags sit in a sorted map of cells,
 * while plain fields decide defaults, edit state and fader law. MAPI_setValue() records a write,
 * stores it and raises the notify and transmit flags; settle() then has the task process the
 * elements and delivers the events posted meanwhile. Transmissions, undo snapshots and other calls
 * are only noted, for the test to compare.
 */
#include "tests/support/scripted/ScriptedModel.h"

#include "memapi/TMemLock.h"
#include "memapi/TMemProxy.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// In a name, this channel means the one given at binding.
constexpr int kAnyChannel = 0xFE;
// The value at half of the fader's travel.
constexpr int kLawKnee = 10;

} // namespace

ScriptedModel::ScriptedModel() : ComObject("ScriptedModel", IID_IMemAPI)
{
    StdIMemAPI::initialize();
    qself = new ScriptedModelObject(*this);
}

ScriptedModel::~ScriptedModel()
{
    // The task must have ended before terminate() and the members' destruction, or it could call
    // into a model that is half gone.
    task.requestTermination();
    task.wait();
    StdIMemAPI::terminate();
}

void ScriptedModel::store(const TSingleBaseAddress &address, int value, int flags)
{
    const TMemLock lock(this);
    Cell &cell = m_cells[address.key()];
    // New flags join those still pending: storing with flags 0 changes the value but does not
    // cancel a notification that is due.
    cell = {value, cell.flags | flags};
}

void ScriptedModel::settle()
{
    for (int element = 0; element < kCount; ++element)
        task.processSingleElement(element);
    QCoreApplication::sendPostedEvents();
}

QList<int> ScriptedModel::takeWrites()
{
    QList<int> values;
    // The exchange empties the list, so the next call returns only later writes. The tags stay.
    for (const TParamInfo &write : std::exchange(writes, {}))
        values << write.value;
    return values;
}

int ScriptedModel::MAPI_getDefault(short, short, short, int kind, HRESULT *err)
{
    // Every kind but the normal one gets the alternative default. An unset default gives -1 with
    // E_FAIL.
    const std::optional<int> value = kind == kNormalDefault ? defaultValue : altDefault;
    setStatus(err, value ? S_OK : E_FAIL);
    return value.value_or(-1);
}

HRESULT ScriptedModel::MAPI_getIndParamEditState(short, short, short, bool &shown, bool &enabled)
{
    // Both outputs are filled even without a scripted state, though the result is then E_FAIL.
    shown = editState.value_or(EditState()).shown;
    enabled = editState.value_or(EditState()).enabled;
    return editState ? S_OK : E_FAIL;
}

int ScriptedModel::MAPI_getValue(short element, short index, short channel, int, HRESULT *)
{
    const TMemLock lock(this);
    // Looking up an unknown address adds a cell to the map, so even reading needs the lock.
    return m_cells[observerKey(element, index, channel)].value;
}

HRESULT ScriptedModel::MAPI_setValue(short element, short index, short channel, int value, int tag,
                                     bool)
{
    writes << TParamInfo({element, index, channel}, value);
    tags << tag;
    // The flags are raised even if the value is the same as before, and no range is checked.
    store({element, index, channel}, value, kNotify | kTransmit);
    return S_OK;
}

// The text shows the arguments themselves: table 3, value 7 and a set flag give "3:7!".
HRESULT ScriptedModel::MAPI_valueToText(short, int tableId, QString *text, QPixmap *, int value,
                                        bool flag, short, short)
{
    *text = QString::asprintf("%d:%d%s", tableId, value, flag ? "!" : "");
    return S_OK;
}

int ScriptedModel::MAPI_numberToValue(int, float number, HRESULT *err)
{
    // Fractions are cut off, so 2.9 becomes 2; negative numbers are refused.
    setStatus(err, number < 0 ? E_INVALIDARG : S_OK);
    return number < 0 ? 0 : int(number);
}

HRESULT ScriptedModel::MAPI_faderValueFromPosition(int *io, short, short, int position)
{
    if (!faderLaw)
        return E_NOTIMPL;
    // The travel comes in through io and the value leaves through it. With travel 200 and maximum
    // 110, position 50 gives 5 and position 150 gives 10 + 50 * 100 / 100 = 60. The travel must be
    // at least 2, or half is zero and the division fails.
    const int half = *io / 2;
    *io = position <= half ? position * kLawKnee / half
                           : kLawKnee + (position - half) * (maximum - kLawKnee) / half;
    return S_OK;
}

HRESULT ScriptedModel::MAPI_faderPositionFromValue(int *io, short, short, int value)
{
    if (!faderLaw)
        return E_NOTIMPL;
    // The inverse of the law above: with the same travel and maximum, 5 returns to 50 and 60 to
    // 150. Integer division may lose a step on the way there and back. The maximum must exceed the
    // knee.
    const int half = *io / 2;
    *io = value <= kLawKnee ? value * half / kLawKnee
                            : half + (value - kLawKnee) * half / (maximum - kLawKnee);
    return S_OK;
}

HRESULT ScriptedModel::MAPI_parseNamedAddress(TParsedAddress *out, const QString *text)
{
    // Two hexadecimal channel digits, then one digit each for element and index: "1Ak3/k2" is
    // element 3, index 2, channel 26.
    static const QRegularExpression form(QStringLiteral(R"(^(..)k(\d)/k(\d)$)"));
    const QRegularExpressionMatch match = form.match(*text);
    out->sections.clear();
    if (!match.hasMatch())
        return E_FAIL;
    out->sections.push_back({{match.captured(2).toInt(), match.captured(3).toInt(),
                              match.captured(1).toInt(nullptr, 16)},
                             kCount});
    return S_OK;
}

HRESULT ScriptedModel::MAPI_bindProxy(TMemProxy *proxy, int channel)
{
    const TMemLock lock(this);
    proxy->memAPI = this;
    // A name that does not resolve skips the address and the first event, but the proxy still gets
    // the model and applyConnection(), and the result is S_OK. "FEk3/k2" bound with channel 5 gets
    // channel 5.
    if (SUCCEEDED(MAPI_parseNamedAddress(&proxy->parsed, &proxy->namedAddress()))) {
        const TAddressSection section = proxy->parsed.sections.front();
        proxy->setMemAPIaddress(section.element, section.index,
                                section.channel == kAnyChannel ? short(channel) : section.channel);
        proxy->connected = true;
        MAPI_postObserverEvent(this, proxy);
    }
    proxy->applyConnection(channel);
    return S_OK;
}

HRESULT ScriptedModel::MAPI_bindObject(QObject *root, int channel)
{
    // findChildren() leaves out the root itself, so it is added, and bound last.
    const QObjectList tree = root->findChildren<QObject *>() + QObjectList{root};
    for (QObject *object : tree) {
        if (auto *proxy = dynamic_cast<TMemProxy *>(object))
            MAPI_bindProxy(proxy, channel);
    }
    return S_OK;
}

HRESULT ScriptedModel::MAPI_serviceFrequentTasks()
{
    ++frequentTasks;
    return S_OK;
}

HRESULT ScriptedModel::MAPI_save4undo(TMemProxy *)
{
    ++undoSnapshots;
    return S_OK;
}

HRESULT ScriptedModel::MAPI_elementFlagged(short element, int mask)
{
    // Relies on keys that sort by element first: the cells of one element lie between its own
    // first key and that of the next.
    const auto first = m_cells.lower_bound(observerKey(element, 0, 0));
    const auto end = m_cells.lower_bound(observerKey(element + 1, 0, 0));
    const auto flagged = [mask](const auto &cell) { return (cell.second.flags & mask) != 0; };
    return std::any_of(first, end, flagged) ? S_OK : E_FAIL;
}

HRESULT ScriptedModel::MAPI_testAndClearFlag(short element, short index, short channel, int mask,
                                             bool clear)
{
    int &flags = m_cells[observerKey(element, index, channel)].flags;
    // Answers from the flags as they were before clearing. With flags 3 and mask 1, clearing
    // leaves 2 and returns S_OK; a second call returns E_FAIL.
    return (std::exchange(flags, clear ? flags & ~mask : flags) & mask) != 0 ? S_OK : E_FAIL;
}

HRESULT ScriptedModel::MAPI_readRawValue(int *out, short element, short index, short channel)
{
    *out = readValue({element, index, channel});
    return S_OK;
}

HRESULT ScriptedModel::MAPI_transmitValue(short element, short index, short channel, int value)
{
    // Only noted: neither the stored value nor the flags change.
    transmitted << TParamInfo({element, index, channel}, value);
    return S_OK;
}

HRESULT ScriptedModel::MAPI_transmitChannel(short element, int index, short channel)
{
    // Appears in the list with value 0, whatever the cell holds.
    return MAPI_transmitValue(element, short(index), channel, 0);
}

HRESULT ScriptedModel::MAPI_setResponseHandler(TResponseHandler *handler)
{
    responseHandler = handler;
    return S_OK;
}
