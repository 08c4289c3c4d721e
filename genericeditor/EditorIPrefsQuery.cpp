/*
 * Holds preference values by number and moves them between memory, the console's model, a stream
 * and the settings. One table decides for each key where it is kept, how it is written and what it
 * is by default. Keys with a console channel are read from and written to the model as soon as
 * there is one; the others live in one of two switchable maps. setValue() applies a value and then
 * writes it to the settings, while the loading methods only apply or store it.
 */
#include "genericeditor/EditorIPrefsQuery.h"

#include "genericeditor/IComponentCore.h"
#include "genericeditor/StoredVariant.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/HostComponent.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "widgets/controls/CDummy.h"

#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <optional>

namespace {

/// The console's element for its own preference switches, one to a channel.
constexpr short kSetupPreference = 146;

// Integers are kept in the settings as numbers, the other two kinds as text. A port identity
// differs from plain text only in its default.
enum class Kind { Integer, Text, PortIdentity };
// WithPorts marks the entries that a stream carries only when the caller asks for the ports as
// well.
enum class Streamed { Never, Always, WithPorts };

struct Preference
{
    int key;
    Kind kind = Kind::Integer;
    Streamed streamed = Streamed::Always;
    // Without one, the default of an integer or text is an invalid variant.
    std::optional<int> initial;
    std::optional<short> consoleChannel;
};

/// In the order in which the settings are read and written.
constexpr Preference kPreferences[] = {
    {.key = ePrefMidiChannel, .initial = 0},
    {.key = 1, .initial = 1},
    {.key = 2, .initial = 1},
    {.key = 3, .initial = 1},
    {.key = 4, .initial = 1},
    {.key = 10, .initial = 1},
    {.key = ePrefPatchConfirmation, .streamed = Streamed::Never, .consoleChannel = 11},
    {.key = ePrefStoreConfirmation, .streamed = Streamed::Never, .consoleChannel = 9},
    {.key = ePrefRecallConfirmation, .streamed = Streamed::Never, .consoleChannel = 10},
    {.key = ePrefStealPatchConfirmation, .streamed = Streamed::Never, .consoleChannel = 12},
    {.key = 14, .initial = 1},
    {.key = 15, .initial = 1},
    {.key = 16, .initial = 1},
    {.key = 17, .initial = 0},
    {.key = 18, .initial = 0},
    {.key = 19, .initial = 0},
    {.key = 20, .initial = 0},
    {.key = 21, .initial = 0},
    {.key = 22, .streamed = Streamed::Never, .initial = 1},
    {.key = ePrefWorkspaceRed, .initial = 172},
    {.key = ePrefWorkspaceGreen, .initial = 168},
    {.key = ePrefWorkspaceBlue, .initial = 153},
    {.key = 11, .kind = Kind::Text, .streamed = Streamed::WithPorts},
    {.key = ePrefInputPort, .kind = Kind::PortIdentity, .streamed = Streamed::WithPorts},
    {.key = 12, .kind = Kind::Text, .streamed = Streamed::WithPorts},
    {.key = ePrefOutputPort, .kind = Kind::PortIdentity, .streamed = Streamed::WithPorts},
    {.key = ePrefWorkingFolder, .kind = Kind::Text, .streamed = Streamed::Never},
};

/// A key outside the table has no default and is kept nowhere but in memory.
Preference preference(int key)
{
    const auto *const found = std::ranges::find(kPreferences, key, &Preference::key);
    return found != std::end(kPreferences) ? *found
                                           : Preference{.key = key, .streamed = Streamed::Never};
}

QVariant defaultValue(const Preference &preference)
{
    if (preference.kind == Kind::PortIdentity)
        return QUuid().toString();
    return preference.initial ? QVariant(*preference.initial) : QVariant();
}

QVariant settingsForm(const Preference &preference, const QVariant &value)
{
    // Makes one form of whatever type was stored: for an integer key, true and "1" both become 1.
    return preference.kind == Kind::Integer ? QVariant(value.toInt()) : QVariant(value.toString());
}

QString consoleAddress(short channel)
{
    // The channel is two upper-case hexadecimal digits: 11 gives "0BkSetupPreference/kPreference".
    return QString::asprintf("%02XkSetupPreference/kPreference", channel);
}

bool isStreamed(int key, bool withPorts)
{
    const Streamed streamed = preference(key).streamed;
    return streamed == Streamed::Always || (withPorts && streamed == Streamed::WithPorts);
}

} // namespace

EditorIPrefsQuery::EditorIPrefsQuery(IComponentCore &core) : m_core(core)
{
    // Ties the widget library to the component, so that it outlives the add-ons that use it.
    const CDummy tie;
}

EditorIPrefsQuery::~EditorIPrefsQuery() = default;

void EditorIPrefsQuery::followConsole(IMemAPI &api)
{
    // Its notifiers belong to the GUI thread, and end with this object.
    m_consoleFollower = std::make_unique<QObject>();
    // An object can only be pushed to another thread from its own, so this has to happen here,
    // right after its creation. The call below then runs at once on the GUI thread, or is queued
    // there from any other; `api` must still exist when it runs.
    m_consoleFollower->moveToThread(QCoreApplication::instance()->thread());
    QMetaObject::invokeMethod(m_consoleFollower.get(), [this, &api] {
        for (const Preference &preference : kPreferences) {
            if (preference.consoleChannel) {
                CSimpleNotifier::Create(api, m_consoleFollower.get(),
                                        consoleAddress(*preference.consoleChannel), 0,
                                        [this, key = preference.key] { keep(key); });
            }
        }
    });
}

QVariant EditorIPrefsQuery::value(int key)
{
    const Preference wanted = preference(key);
    // Before the model is there, these keys fall back to the map, and with no default of their own
    // may come out invalid.
    if (IMemAPI *memApi = m_core.memApi(); memApi && wanted.consoleChannel)
        return memApi->readValue({kSetupPreference, 0, *wanted.consoleChannel});
    // A default is handed out but not inserted, so saveToStream() writes only values that were
    // really stored.
    return activeSet().value(key, defaultValue(wanted));
}

QUuid EditorIPrefsQuery::portId(bool output)
{
    // Text that is no identifier gives a null id.
    return QUuid::fromString(value(output ? ePrefOutputPort : ePrefInputPort).toString());
}

HRESULT EditorIPrefsQuery::setValue(int key, const QVariant &value)
{
    const HRESULT result = apply(key, value);
    // Not reached when the model refuses the value, so the settings go on holding the last one
    // that was kept.
    if (result == S_OK)
        keep(key);
    return result;
}

HRESULT EditorIPrefsQuery::apply(int key, const QVariant &value)
{
    const std::optional<short> channel = preference(key).consoleChannel;
    if (IMemAPI *memApi = m_core.memApi(); memApi && channel)
        return memApi->writeValue({kSetupPreference, 0, *channel}, value.toInt());

    store(key, value);
    // The range test relies on the three colour keys having neighbouring numbers, red first and
    // blue last. The call comes after store() has released the mutex, so the core can read the new
    // colour through value().
    if (key >= ePrefWorkspaceRed && key <= ePrefWorkspaceBlue)
        m_core.updateSystemColor();
    return S_OK;
}

HRESULT EditorIPrefsQuery::hostInterface(void **out)
{
    const ComPtr<IUnknown> site = m_core.hostSite();
    return out && site ? site->QueryInterface(IID_IMPHostPreferences, out) : E_FAIL;
}

HRESULT EditorIPrefsQuery::saveToStream(QDataStream *stream, bool withPorts)
{
    // This is a copy, so the filter below takes nothing out of the set in use.
    Values values = activeSet();
    values.removeIf([=](Values::iterator entry) { return !isStreamed(entry.key(), withPorts); });
    *stream << values;
    return S_OK;
}

HRESULT EditorIPrefsQuery::loadFromStream(QDataStream *stream, int withPorts)
{
    // Pair by pair: Qt's reader for a map would drop them all when the stream is cut short.
    quint32 count = 0;
    // The count is only an upper limit. Pairs read before the stream ends stay in force, and the
    // result is S_OK even then.
    for (*stream >> count; count > 0 && !stream->atEnd(); --count) {
        qint32 key = 0;
        *stream >> key;
        const QVariant value = readVariant(*stream);
        // A pair that was cut off is dropped whole, rather than stored with a half-read value.
        if (stream->status() != QDataStream::Ok)
            break;
        // Pairs that are not wanted have to be read before they can be passed over. Only exactly 1
        // lets the ports in; another non-zero number does not.
        if (isStreamed(key, withPorts == 1))
            store(key, value);
    }
    // Once for all three colour parts, since store() does not announce them.
    m_core.updateSystemColor();
    return S_OK;
}

HRESULT EditorIPrefsQuery::loadSettings(QSettings *settings)
{
    for (const Preference &preference : kPreferences) {
        const QVariant current = value(preference.key);
        // A key missing from the settings gets its present value again.
        const QVariant stored = settings->value(preferenceSettingsKey(preference.key), current);
        if (preference.kind == Kind::Integer) {
            bool isNumber = false;
            const int number = stored.toInt(&isNumber);
            // Text such as "abc" under an integer key leaves the present value, where a plain
            // toInt() would set 0. Using apply() avoids writing back to the settings what has just
            // been read from them.
            apply(preference.key, isNumber ? number : current.toInt());
        } else {
            apply(preference.key, stored.toString());
        }
    }
    return S_OK;
}

HRESULT EditorIPrefsQuery::saveSettings(QSettings *settings)
{
    // Takes in the keys that are never streamed, and writes defaults too. Keys outside the table
    // are left out.
    for (const Preference &preference : kPreferences)
        settings->setValue(preferenceSettingsKey(preference.key),
                           settingsForm(preference, value(preference.key)));
    return S_OK;
}

HRESULT EditorIPrefsQuery::useAlternateSet(bool alternate)
{
    const QMutexLocker locker(&m_mutex);
    // Only the maps are exchanged; a preference held by the console's model is the same for both
    // sets.
    m_active = alternate ? 1 : 0;
    return S_OK;
}

EditorIPrefsQuery::Values EditorIPrefsQuery::activeSet() const
{
    // The caller gets a copy to work on without the mutex.
    const QMutexLocker locker(&m_mutex);
    return m_sets[m_active];
}

void EditorIPrefsQuery::store(int key, const QVariant &value)
{
    const QMutexLocker locker(&m_mutex);
    m_sets[m_active].insert(key, value);
}

void EditorIPrefsQuery::keep(int key)
{
    const auto *const kept = std::ranges::find(kPreferences, key, &Preference::key);
    if (kept == std::end(kPreferences))
        return;
    // A crash must not take the user's choice with it.
    const QVariant stored = settingsForm(*kept, value(key));
    QSettings settings = editorSettings();
    // Compared as text, because a settings file may return "1" for a number written as 1. A
    // missing integer reads as empty text and so differs from "0", which is then written.
    if (settings.value(preferenceSettingsKey(key)).toString() != stored.toString())
        settings.setValue(preferenceSettingsKey(key), stored);
}
