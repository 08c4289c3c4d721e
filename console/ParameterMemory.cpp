/*
 * Carries parameter writes through one chain: ConsoleState stores the values it accepts and lists
 * the changes, then publish() turns that list into flags, undo history and calls to the derived
 * class. The origin of a write decides which of these happen. The flags wait until they are
 * collected through MAPI_elementFlagged() and MAPI_testAndClearFlag(). The other methods mostly
 * answer questions: they read the fixed parameter map without the lock, and the changing state
 * with it.
 */
#include "console/ParameterMemory.h"

#include "console/Binding.h"
#include "console/ValueTexts.h"
#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"
#include "memapi/TMemLock.h"
#include "memapi/TMemProxy.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QMutex>

#include <memory>

namespace Console {

namespace {

// The low byte of a type argument is the effect type. Bits above it are masked off, so 0x105
// counts as type 5.
constexpr int kTypeBits = 0xFF;

/// The places of the effect editor's page that show or hide one of its fixed groups.
struct FeatureSlots
{
    // Both ends belong to the group: 69 to 71 covers three slots.
    int first;
    int last;
    unsigned feature;
};

constexpr FeatureSlots kFeatureSlots[] = {
    {.first = 66, .last = 66, .feature = kHasTempo},
    {.first = 69, .last = 71, .feature = kHasFreeze},
    {.first = 81, .last = 83, .feature = kHasSolo},
    {.first = 84, .last = 84, .feature = kHasGainReduction},
    {.first = 86, .last = 88, .feature = kHasEqualizer},
};

constexpr HRESULT validIf(bool valid)
{
    return valid ? S_OK : E_INVALIDARG;
}

} // namespace

ParameterMemory::ParameterMemory() : ComObject("ConsoleModel", IID_IMemAPI) {}

// Refused values do not stop the others: what was accepted is published even when the result is
// false.
bool ParameterMemory::write(std::vector<Assignment> values, Origin origin)
{
    // replaceAll() calls this with the lock already held, so the lock must be one that the same
    // thread can take again.
    const TMemLock lock(this);
    Changes changes;
    const bool allTaken = m_state.writeAll(std::move(values), changes);
    publish(changes, origin);
    return allTaken;
}

void ParameterMemory::replaceAll(std::vector<Assignment> values, Origin origin)
{
    // Held to the end, so that no other thread can take the lock between the new values, their
    // flags and the emptied history.
    const TMemLock lock(this);
    if (origin == Origin::Session)
        sessionReplaced();
    write(std::move(values), origin);
    // write() raises flags just for the changes it reports. Here all parameters except streams are
    // flagged, so that listeners refresh even where old and new values are equal.
    for (const Address address : m_map.addresses()) {
        if (!m_map.hasRole(address, Role::Stream))
            m_flags.raise(address, DirtyFlags::kNotify);
        // A transmit flag still waiting from an earlier edit would otherwise cause a value of the
        // loaded session to be sent. When the console is the origin, such flags stay.
        if (origin == Origin::Session)
            m_flags.clear(address, DirtyFlags::kTransmit);
    }
    // Needed even after write(): publish() returns early if nothing changed, and the flags raised
    // by the loop would then go unannounced.
    flagsRaised();
    // The recorded steps refer to values that have just been replaced. This also drops whatever
    // write() may have recorded a moment ago.
    m_history.clear();
    historyTouched();
}

// Needs the lock, which its callers hold, and a list of known addresses, since it uses the map's
// answer without a null check.
void ParameterMemory::publish(const Changes &changes, Origin origin)
{
    if (changes.empty())
        return;
    const bool isOwnEdit = origin == Origin::User || origin == Origin::Undo;
    bool anyKept = false;
    for (const Change &change : changes) {
        const Role role = m_map.parameter(change.address)->role;
        // Values that came from the console or a session are not flagged for sending, so the
        // console does not get its own values back.
        const int transmit = isOwnEdit && isExchanged(role) ? DirtyFlags::kTransmit : 0;
        m_flags.raise(change.address, DirtyFlags::kNotify | transmit);
        anyKept |= isKept(role);
    }
    flagsRaised();
    // A change by undo or by the console counts as an edit too, as long as it touches a kept
    // parameter.
    if (anyKept && origin != Origin::Session)
        sessionEdited();
    // Undo is left out on purpose: its changes go back to the history through the callback in
    // MAPI_performUndoRedo(), and recording them here would make a new step out of an undo.
    if (origin == Origin::User) {
        m_history.record(changes);
        historyTouched();
    } else if (origin == Origin::Console && m_history.forgetOutdated(changes)) {
        historyTouched();
    }
}

bool ParameterMemory::awaitsTransmission(Address address) const
{
    return m_flags.test(address, DirtyFlags::kTransmit);
}

short ParameterMemory::MAPI_elementCount(HRESULT *err)
{
    setStatus(err, S_OK);
    return short(m_map.elementCount());
}

// A count of 0 marks an unknown element, and is returned along with E_INVALIDARG.
int ParameterMemory::MAPI_indexCount(short element, HRESULT *err)
{
    setStatus(err, validIf(m_map.indexCount(element) > 0));
    return m_map.indexCount(element);
}

short ParameterMemory::MAPI_channelCount(short element, HRESULT *err)
{
    setStatus(err, validIf(m_map.channelCount(element) > 0));
    return short(m_map.channelCount(element));
}

// Serves minimum, maximum and normal default alike. An unknown address gives E_INVALIDARG and the
// form upTo(0), without asking the state.
ValueForm ParameterMemory::formOf(Address address, HRESULT *err) const
{
    const bool known = m_map.parameter(address);
    setStatus(err, validIf(known));
    const TMemLock lock(this);
    return known ? m_state.form(address) : upTo(0);
}

int ParameterMemory::MAPI_getDefault(short element, short index, short channel, int kind,
                                     HRESULT *err)
{
    // Other kinds of default give 0 with E_NOTIMPL, whatever the address.
    if (kind == kNormalDefault)
        return formOf({element, index, channel}, err).initial;
    setStatus(err, E_NOTIMPL);
    return 0;
}

int ParameterMemory::MAPI_getMin(short element, short index, short channel, HRESULT *err)
{
    return formOf({element, index, channel}, err).minimum;
}

int ParameterMemory::MAPI_getMax(short element, short index, short channel, HRESULT *err)
{
    return formOf({element, index, channel}, err).maximum;
}

bool ParameterMemory::MAPI_pasteAllowed(short, short index, short sourceIndex, HRESULT *err)
{
    setStatus(err, S_OK);
    // A paste has to stay on the same index; the element plays no part.
    return index == sourceIndex;
}

int ParameterMemory::MAPI_getValue(short element, short index, short channel, int, HRESULT *err)
{
    const Address address = {element, index, channel};
    if (err)
        *err = validIf(m_map.parameter(address));
    const QMutexLocker locker(mutex());
    // The state is asked even when the address is unknown, so the result counts only if err says
    // S_OK.
    return m_state.value(address);
}

// The tag and the transmit argument have no effect: each call is a user's edit, to be sent if its
// role is exchanged, and recorded for undo.
HRESULT ParameterMemory::MAPI_setValue(short element, short index, short channel, int value, int,
                                       bool)
{
    return validIf(write({{{element, index, channel}, value}}, Origin::User));
}

int ParameterMemory::MAPI_writeTag(HRESULT *err)
{
    setStatus(err, S_OK);
    // The increment is atomic, so threads that ask at once get different tags. The first tag is 1.
    return ++m_lastTag;
}

HRESULT ParameterMemory::MAPI_stringList(int tableId, QStringList *out) const
{
    if (!out)
        return E_POINTER;
    const TMemLock lock(this);
    *out = textList(m_state, tableId);
    // An empty list is how an unusable table id shows itself.
    return validIf(!out->isEmpty());
}

HRESULT ParameterMemory::MAPI_valueToText(short channel, int tableId, QString *text, QPixmap *,
                                          int value, bool flag, short element, short index)
{
    if (!text)
        return E_POINTER;
    const TMemLock lock(this);
    *text = Console::valueText(m_state, tableId, {element, index, channel}, value, flag);
    return validIf(!text->isEmpty());
}

int ParameterMemory::MAPI_numberToValue(int tableId, float number, HRESULT *err)
{
    const std::optional<int> value = valueOfNumber(tableId, number);
    // A number without a value gives 0, which may also be a valid result; err tells the two apart.
    setStatus(err, validIf(value.has_value()));
    return value.value_or(0);
}

int ParameterMemory::MAPI_samplingFrequency(HRESULT *err)
{
    setStatus(err, S_OK);
    return kSamplingFrequency;
}

HRESULT ParameterMemory::MAPI_parseNamedAddress(TParsedAddress *out, const QString *text)
{
    if (!out || !text)
        return E_POINTER;
    *out = parseNamedAddress(*text);
    return validIf(!out->sections.empty());
}

HRESULT ParameterMemory::MAPI_resolveAddressTable(TNamedParam *table)
{
    if (!table)
        return E_POINTER;
    bool allKnown = true;
    // The row with a null name ends the table. An unknown name gets the element and index of a
    // default Address and fails the call, but the rows after it are still resolved.
    for (TNamedParam *row = table; row->name; ++row) {
        const std::optional<Address> address = m_map.find(row->name);
        allKnown &= address.has_value();
        row->element = short(address.value_or(Address()).element);
        row->index = short(address.value_or(Address()).index);
    }
    return validIf(allKnown);
}

HRESULT ParameterMemory::MAPI_bindProxy(TMemProxy *proxy, int channel)
{
    return proxy ? validIf(bindProxy(*this, *proxy, channel)) : E_POINTER;
}

HRESULT ParameterMemory::MAPI_bindObject(QObject *root, int channel)
{
    if (!root)
        return E_POINTER;
    bindTree(*this, *root, channel);
    return S_OK;
}

HRESULT ParameterMemory::MAPI_performUndoRedo(bool undo)
{
    const TMemLock lock(this);
    // The history picks the values to restore and this callback writes them. It returns the
    // changes that really took place, so the history works from those and not from what it asked
    // for.
    const bool stepped = m_history.step(undo, [this](std::vector<Assignment> values) {
        Changes changes;
        m_state.writeAll(std::move(values), changes);
        publish(changes, Origin::Undo);
        return changes;
    });
    historyTouched();
    // S_FALSE means that there was no step to take, which is not a failure.
    return stepped ? S_OK : S_FALSE;
}

HRESULT ParameterMemory::MAPI_save4undo(TMemProxy *proxy)
{
    // The write that follows records its own old value.
    return proxy ? S_OK : E_POINTER;
}

HRESULT ParameterMemory::MAPI_pushUndoObject(QBuffer *buffer)
{
    // Takes ownership of the buffer, which is deleted on each way out.
    const std::unique_ptr<QBuffer> owned(buffer);
    if (!owned)
        return E_POINTER;
    const TMemLock lock(this);
    // Reads the byte array and not the device, so the buffer's open mode and position do not
    // matter.
    QDataStream stream(owned->data());
    // Stops at the first record that cannot be read; those before it have been offered by then.
    for (TParamInfoReader record; record.read(stream);)
        m_history.offer({{record.element, record.index, record.channel}, record.value});
    historyTouched();
    return S_OK;
}

bool ParameterMemory::MAPI_undoAvailable()
{
    const TMemLock lock(this);
    return m_history.canUndo();
}

bool ParameterMemory::MAPI_redoAvailable()
{
    const TMemLock lock(this);
    return m_history.canRedo();
}

void ParameterMemory::closeUndoStep()
{
    const TMemLock lock(this);
    m_history.closeStep();
}

int ParameterMemory::MAPI_notifyMask(HRESULT *err)
{
    setStatus(err, S_OK);
    return DirtyFlags::kNotify;
}

int ParameterMemory::MAPI_transmitMask(HRESULT *err)
{
    setStatus(err, S_OK);
    return DirtyFlags::kTransmit;
}

// While notifications are suspended the flags are hidden: the worker would clear them unheard.

HRESULT ParameterMemory::MAPI_elementFlagged(short element, int mask)
{
    const TMemLock lock(this);
    // S_OK from MAPI_suspended() means suspended, so E_FAIL covers both a clear flag and a hidden
    // one.
    return m_flags.anyIn(element, mask) && MAPI_suspended() != S_OK ? S_OK : E_FAIL;
}

HRESULT ParameterMemory::MAPI_testAndClearFlag(short element, short index, short channel, int mask,
                                               bool clear)
{
    const Address address = {element, index, channel};
    // Test and clear share one lock. Otherwise a write between the two could raise the flag again
    // and have it wiped unseen.
    const TMemLock lock(this);
    if (!m_flags.test(address, mask) || MAPI_suspended() == S_OK)
        return E_FAIL;
    // One matching bit is enough for the test, but the whole mask is cleared: mask 3 with just
    // kTransmit raised gives S_OK and clears both bits.
    if (clear)
        m_flags.clear(address, mask);
    return S_OK;
}

HRESULT ParameterMemory::MAPI_readRawValue(int *out, short element, short index, short channel)
{
    HRESULT result = E_POINTER;
    // Overwrites the E_POINTER above with the outcome of the read.
    if (out)
        *out = MAPI_getValue(element, index, channel, 0, &result);
    return result;
}

// Finds the channel of the remote head amp behind a patch source, or nothing if the source is no
// slot input, the base is not a known head amp address, or no unit is set to the port in question.
std::optional<Address> ParameterMemory::remoteHeadAmp(int patchSource, Address base) const
{
    // Looked up by name once, on the first call; C++ makes that safe when several threads arrive
    // together.
    static const Address host = m_map.at("kRX319Host/kRX319HostID");
    static const Address ports = m_map.at("kSetupRX319/kRX319Port");
    static const Address headAmps = m_map.at("kRemoteHeadAmp");

    const TMemLock lock(this);
    if (patchSource < kFirstSlotSource || patchSource >= kFirstEffectSource
        || base.element != headAmps.element || !m_map.parameter(base) || m_state.value(host) != 0)
        return std::nullopt;

    const int input = patchSource - kFirstSlotSource;
    for (int unit = 0; unit < kRemoteUnits; ++unit) {
        // Port values count from 1, so a unit set to 0 matches no input. Input kRemoteUnitPorts
        // looks for port 2; if unit 1 has it, the result is channel 1 * kRemoteUnitPorts + 0. The
        // lowest matching unit wins.
        if (m_state.value(ports.onChannel(unit)) == input / kRemoteUnitPorts + 1)
            return base.onChannel(unit * kRemoteUnitPorts + input % kRemoteUnitPorts);
    }
    return std::nullopt;
}

int ParameterMemory::MAPI_remoteHeadAmpForPatch(int patchSource, short baseElement, short baseIndex,
                                                short, bool *unavailable, TSingleBaseAddress *out,
                                                HRESULT *err)
{
    const std::optional<Address> remote = remoteHeadAmp(patchSource, {baseElement, baseIndex, 0});
    setStatus(err, remote ? S_OK : E_FAIL);
    // Without a remote head amp, both output arguments stay as they were.
    if (!remote)
        return 0;
    const TSingleBaseAddress found(remote->element, remote->index, remote->channel);
    if (unavailable)
        *unavailable = false;
    if (out)
        *out = found;
    return readValue(found);
}

HRESULT ParameterMemory::MAPI_setRemoteHeadAmpForPatch(int patchSource, short baseElement,
                                                       short baseIndex, short, int value)
{
    const std::optional<Address> remote = remoteHeadAmp(patchSource, {baseElement, baseIndex, 0});
    return remote ? writeValue({remote->element, remote->index, remote->channel}, value) : E_FAIL;
}

// Reads the unit's type afresh on each call; null for a unit out of range.
const EffectType *ParameterMemory::typeOfUnit(int unit)
{
    if (unit < 0 || unit >= kEffectUnits)
        return nullptr;
    return &effectType(readValue({kEffectElement, kEffectTypeIndex, unit}));
}

// Works in two ways: without a name it returns the type it was given, cut to its low byte; with
// one it searches for the effect type of that add-on, and gives -1 if there is none.
int ParameterMemory::MAPI_addOnEffectId(const char *name, int *type, HRESULT *err)
{
    setStatus(err, S_OK);
    // Changes the caller's variable as well, even when a name is given and the search fails.
    if (type)
        *type &= kTypeBits;
    if (type && (!name || !*name))
        return *type;
    for (int candidate = 0; name && candidate < kEffectTypes; ++candidate) {
        // qstrcmp() accepts null, so a type without an add-on name simply does not match.
        if (qstrcmp(effectType(candidate).addOn, name) == 0)
            return candidate;
    }
    setStatus(err, E_INVALIDARG);
    return -1;
}

HRESULT ParameterMemory::MAPI_effectShortName(int unit, QString *text)
{
    const EffectType *type = typeOfUnit(unit);
    if (!type || !text)
        return E_INVALIDARG;
    *text = type->name;
    return S_OK;
}

HRESULT ParameterMemory::MAPI_effectTypeName(QString *text, int type)
{
    // Checked after masking, which also turns a negative type into one from 0 to 255.
    if ((type & kTypeBits) >= kEffectTypes || !text)
        return E_INVALIDARG;
    *text = effectType(type & kTypeBits).routing;
    return S_OK;
}

HRESULT ParameterMemory::MAPI_changeEffectType(int typeNumber, int unit)
{
    // Type numbers count from 1 here but are stored from 0: number 1 writes 0. Zero and below are
    // turned down before any write.
    return validIf(
        typeNumber > 0
        && write({{{kEffectElement, kEffectTypeIndex, unit}, typeNumber - 1}}, Origin::User));
}

// Answers for one slot of a unit's effect page. The slot either holds a parameter of the current
// type, which fills in name, index and address, or belongs to a fixed group, which sets shown
// alone.
HRESULT ParameterMemory::MAPI_effectParamInfo(qintptr &info, int &slot, QString &name,
                                              TSingleAddress &address, short &index, int unit,
                                              bool &shown)
{
    shown = false;
    const EffectType *type = typeOfUnit(unit);
    if (!type)
        return E_INVALIDARG;

    // A null name means that this type has no parameter in the slot.
    if (const EffectParameter parameter = type->parameter(slot); parameter.name) {
        shown = true;
        name = parameter.name;
        // Table 0 would take the dial's raw value for one of the reverb graph's numbers.
        if (parameter.form.firstNumber != 0)
            info = kEffectInfoOwnTable;
        index = short(kFirstEffectParameterIndex + slot);
        address = TSingleAddress(kEffectElement, index, unit);
    }
    // Slot 70, for example, lies in 69 to 71 and is shown if the type has kHasFreeze. The |= keeps
    // a slot shown that already holds a parameter.
    for (const FeatureSlots &group : kFeatureSlots)
        shown |= slot >= group.first && slot <= group.last && (type->features & group.feature);
    return shown ? S_OK : E_FAIL;
}

} // namespace Console
