/*
 * Sets a SimulatedConsole to work on its own thread and joins it to a MIDI device in both
 * directions. Incoming messages are queued to that thread, outgoing ones are sent from it, and the
 * destructor takes this apart in order.
 */
#include "simulator/Simulator.h"

#include "simulator/SimulatedConsole.h"

namespace Console {

Simulator::Simulator(Ports ports) : m_console(new SimulatedConsole)
{
    m_console->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_console, &QObject::deleteLater);

    const auto receive = [console = m_console](std::span<const quint8> message) {
        // Copied, because the queued call may run after the span's data is gone.
        const QByteArray bytes =
            QByteArrayView(message.data(), qsizetype(message.size())).toByteArray();
        return QMetaObject::invokeMethod(
            console, [console, bytes] { console->receive(bytes); }, Qt::QueuedConnection);
    };
    m_device = ports == Ports::InProcess ? MidiDevice::createInProcess(kPortName, receive)
                                         : MidiDevice::createVirtual("CORVEX2 Simulator", receive);

    QObject::connect(m_console, &SimulatedConsole::sent, m_console,
                     [this](const QByteArray &bytes) {
                         if (m_device)
                             m_device->send({reinterpret_cast<const quint8 *>(bytes.data()),
                                             size_t(bytes.size())});
                     });
    m_thread.setObjectName("Simulator");
    // Last, so that the ports and connections stand before the console handles anything.
    m_thread.start();
}

Simulator::~Simulator()
{
    // On the console's thread, so that it is not sending; and first, so that nothing more arrives.
    visit([this](SimulatedConsole &) { m_device.reset(); });
    m_thread.quit();
    m_thread.wait();
}

void Simulator::visit(const std::function<void(SimulatedConsole &)> &action)
{
    // Blocks until the action is done, so a call from the console's own thread would deadlock.
    QMetaObject::invokeMethod(
        m_console, [&] { action(*m_console); }, Qt::BlockingQueuedConnection);
}

} // namespace Console
