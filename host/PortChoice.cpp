/*
 * Holds one wanted port for each direction, as identity and name together, and checks it against
 * what MidiPorts lists at the moment. A port that is absent stays chosen, so followByName() can
 * match it to a listed one later.
 */
#include "host/PortChoice.h"

#include "host/CommandLine.h"
#include "interfaces/EditorSettings.h"
#include "simulator/Simulator.h"

namespace {

// The direction serves as index into the table of these, so input must come before output.
struct SettingsKeys
{
    const char *id;
    const char *name;
};

// The component's own keys for the ports hold those of the last run, and so cannot tell what the
// user chose from what the command line asked for.
constexpr SettingsKeys kRemembered[] = {
    {.id = "host/inputId", .name = "host/inputName"},
    {.id = "host/outputId", .name = "host/outputName"},
};

} // namespace

bool PortChoice::start(const StartOptions &options, QString *error)
{
    // Both choices stay null, which means no port.
    if (options.offline)
        return true;

    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        const QString &name = options.portNames[direction];
        m_chosen[direction] =
            name.isEmpty() ? rememberedPort(direction) : listedPort(direction, name);
        // Only a name from the options can fail; a remembered port may be absent.
        if (!name.isEmpty() && m_chosen[direction].id.isNull()) {
            *error = direction == eMidiInput
                         ? tr("There is no MIDI input named \"%1\" (see --list-ports).").arg(name)
                         : tr("There is no MIDI output named \"%1\" (see --list-ports).").arg(name);
            return false;
        }
    }
    followByName();
    return true;
}

void PortChoice::choose(EMidiDirection direction, const MidiPort &port)
{
    m_chosen[direction] = port;
    QSettings settings = editorSettings();
    settings.setValue(kRemembered[direction].id, port.id.toString());
    settings.setValue(kRemembered[direction].name, port.name);
}

bool PortChoice::followByName()
{
    bool changed = false;
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        if (!isMissing(direction))
            continue;
        MidiPort &chosen = m_chosen[direction];
        if (const MidiPort namesake = listedPort(direction, chosen.name); !namesake.id.isNull()) {
            // The settings keep the old identity, so the next start finds the port by name again.
            chosen = namesake;
            changed = true;
        }
    }
    return changed;
}

bool PortChoice::isMissing(EMidiDirection direction) const
{
    const MidiPort &chosen = m_chosen[direction];
    // Identity and name must both match. If A "Desk 1" is chosen and the list now has A "Desk 2"
    // and B "Desk 1", the port is missing, and followByName() moves to B.
    return !chosen.id.isNull() && !m_ports.list(direction).contains(chosen);
}

MidiPort PortChoice::rememberedPort(EMidiDirection direction) const
{
    const QSettings settings = editorSettings();
    // Choosing no port stores a null identity, so the key exists and that choice is kept; the
    // fallback serves only until a first choice.
    if (!settings.contains(kRemembered[direction].id))
        return listedPort(direction, Console::Simulator::kPortName);
    return {QUuid::fromString(settings.value(kRemembered[direction].id).toString()),
            settings.value(kRemembered[direction].name).toString()};
}

MidiPort PortChoice::listedPort(EMidiDirection direction, const QString &name) const
{
    // The match is exact, and the first of several namesakes wins.
    for (const MidiPort &port : m_ports.list(direction)) {
        if (port.name == name)
            return port;
    }
    return {};
}
