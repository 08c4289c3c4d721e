#pragma once

#include "console/link/ChangeQueue.h"
#include "console/link/Protocol.h"
#include "console/parameters/ConsoleState.h"
#include "simulator/MeterSource.h"
#include "simulator/StreamPace.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>

namespace Console {

/// A console that speaks the link's protocol to one editor. It keeps the parameters and processes
/// no sound. It is called on the thread it lives on.
class SimulatedConsole : public QObject
{
    Q_OBJECT

public:
    SimulatedConsole();

    /// Takes one whole MIDI message.
    void receive(const QByteArray &bytes);
    /// A change on the console's own surface. False when it is refused.
    bool operate(Address address, int value);
    const ConsoleState &state() const { return m_state; }

signals:
    void sent(const QByteArray &bytes);

private:
    /// The total recall that the editor is sending.
    struct Intake
    {
        int transfer = -1;
        int blocks = 0;
        bool accepted = true;
        std::vector<Assignment> values;
    };

    void take(const Protocol::Hello &hello);
    void take(const Protocol::ChangeBatch &batch);
    void take(const Protocol::ChangeReceipt &receipt);
    void take(const Protocol::BlockRequest &request);
    void take(const Protocol::Block &block);
    void take(const Protocol::Echo &echo);
    void take(const auto & /*only a console sends this*/) {}
    void takeFreezeTrigger(const QByteArray &bytes);

    void forgetEditor();
    void keepFramesRunning();
    void sendFrame();
    void sendReadings();
    void runFreezeTimers();
    void sendChanges();
    /// Gives the message's size.
    qsizetype send(Protocol::Body body);

    const ParameterMap &m_map = ParameterMap::instance();
    ConsoleState m_state;
    MeterSource m_meters{m_state};
    QElapsedTimer m_uptime;

    /// The number by which the editor calls us.
    int m_device = 0;
    /// Runs while there is an editor.
    QTimer m_editorLease{this};
    QTimer m_frameTimer{this};
    QTimer m_changeTimer{this};
    std::vector<Address> m_streams;
    StreamPace m_pace;
    ChangeQueue m_changes;
    Intake m_intake;
    std::vector<Protocol::Block> m_snapshot;
    /// The units that are recording or playing, and since when.
    std::map<int, QElapsedTimer> m_freezes;
};

} // namespace Console
