#pragma once

#include "host/MidiPorts.h"

#include <QCoreApplication>

struct StartOptions;

/// The input and the output that the user wants, whether or not they are plugged in. GUI thread
/// only.
class PortChoice
{
    Q_DECLARE_TR_FUNCTIONS(PortChoice)

public:
    explicit PortChoice(const MidiPorts &ports) : m_ports(ports) {}

    /// Takes the ports that the options name, else the remembered ones, else the simulated
    /// console's. False, with a sentence, when a name is unknown.
    bool start(const StartOptions &options, QString *error);

    /// Chooses a port, and remembers it for the next start.
    void choose(EMidiDirection direction, const MidiPort &port);

    /// A port gets another identity when devices before it come or go. This finds it again by its
    /// name; true when an identity has changed.
    bool followByName();

    const MidiPort &port(EMidiDirection direction) const { return m_chosen[direction]; }
    /// A port has been chosen, and the machine does not list it.
    bool isMissing(EMidiDirection direction) const;

private:
    MidiPort rememberedPort(EMidiDirection direction) const;
    MidiPort listedPort(EMidiDirection direction, const QString &name) const;

    const MidiPorts &m_ports;
    MidiPort m_chosen[2];
};
