/*
 * Keeps a snapshot of the system's ports with the transport built for it, and replaces both when a
 * scan finds a difference. The constructor makes the first scan itself, so later calls find a
 * snapshot; further scans run on m_scanner. m_mutex guards the snapshot, the transport and
 * m_inUse, while incoming data takes only m_receiverMutex and reads an atomic port number.
 */
#include "host/MidiPorts.h"

#include "interfaces/EditorSettings.h"
#include "transport/TMIDITransport.h"
#include "transport/WinIMIDIPortAccessor.h"

#include <QMap>

namespace {

constexpr EMidiDirection kDirections[] = {eMidiInput, eMidiOutput};

using Accessor = std::unique_ptr<IMIDIPortAccessor, TPortAccessorReleaser>;

/// New ports' identities are stored at once, to last even if the program does not end in order.
Accessor systemPorts()
{
    auto *ports = new WinIMIDIPortAccessor(settingsDomain(), kEditorSettingsProduct);
    ports->init();
    ports->store();
    return Accessor(ports);
}

// Compares the mapped values as well as the identities, so a port that merely got another number
// also counts as a change.
bool listSamePorts(IMIDIPortAccessor &a, IMIDIPortAccessor &b)
{
    return a.plugs(false) == b.plugs(false) && a.plugs(true) == b.plugs(true);
}

} // namespace

MidiPorts::MidiPorts()
{
    // A single thread keeps scans from overlapping.
    m_scanner.setMaxThreadCount(1);
    scan();
}

MidiPorts::~MidiPorts()
{
    // Queued scans are dropped and a running one is awaited, so nothing can replace m_transport
    // while the ports close.
    m_scanner.clear();
    m_scanner.waitForDone();
    for (const EMidiDirection direction : kDirections)
        closePort(direction);
}

void MidiPorts::rescan()
{
    // Does nothing if a scan is already running, so frequent calls do not pile up.
    m_scanner.tryStart([this] { scanAndReport(false); });
}

void MidiPorts::reopen()
{
    // Queued, unlike in rescan(), so the request is not lost when a scan is running.
    m_scanner.start([this] { scanAndReport(true); });
}

void MidiPorts::scanAndReport(bool reopenAnyway)
{
    // A scan that found a change has already reopened the ports, so they are not opened a second
    // time.
    if (scan()) {
        QMetaObject::invokeMethod(this, &MidiPorts::portsChanged, Qt::QueuedConnection);
    } else if (reopenAnyway) {
        const QMutexLocker locker(&m_mutex);
        reopenPorts();
    }
}

/// True when ports have come or gone.
bool MidiPorts::scan()
{
    // The system is read before the mutex is taken, so that send() and list() do not wait for it.
    Accessor accessor = systemPorts();
    const QMutexLocker locker(&m_mutex);
    if (m_accessor && listSamePorts(*m_accessor, *accessor))
        return false;

    // A transport is tied to one numbering of the ports.
    m_transport = ComPtr<TMIDITransport>::adopt(&MIDITransportInstance(accessor.get()));
    m_transport->registerMIDIobserver(this);
    // reopenPorts() looks ports up in m_accessor, so the new snapshot must be in place before it
    // runs.
    m_accessor = std::move(accessor);
    reopenPorts();
    return true;
}

QList<MidiPort> MidiPorts::list(EMidiDirection direction) const
{
    const QMutexLocker locker(&m_mutex);
    // The map sorts by number: ports met as 3, 1, 2 are returned as 1, 2, 3.
    QMap<int, MidiPort> byNumber;
    for (const auto [id, value] : m_accessor->plugs(direction).asKeyValueRange())
        byNumber.insert(portMapNumber(value), {id, m_transport->friendlyName(id)});
    return byNumber.values();
}

void MidiPorts::fillPortList(EMidiDirection direction, TMPPortList *list) const
{
    const QMutexLocker locker(&m_mutex);
    TMIDITransport::MIDIPorts(m_accessor.get(), direction == eMidiOutput, list);
}

bool MidiPorts::open(const QUuid &id)
{
    const QMutexLocker locker(&m_mutex);
    for (const EMidiDirection direction : kDirections) {
        if (!m_accessor->plugs(direction).contains(id))
            continue;
        const bool opened = openPort(direction, id);
        // A failed open leaves the direction with no port in use, so later scans do not try it
        // again. An unknown identity never gets here and changes nothing.
        m_inUse[direction] = opened ? id : QUuid();
        return opened;
    }
    return false;
}

void MidiPorts::close(const QUuid &id)
{
    const QMutexLocker locker(&m_mutex);
    for (const EMidiDirection direction : kDirections) {
        // Also matches a port in use that is unplugged at present, which then stays closed when it
        // returns.
        if (m_inUse[direction] == id) {
            closePort(direction);
            m_inUse[direction] = QUuid();
        }
    }
}

bool MidiPorts::send(int portNumber, QByteArrayView message)
{
    const QMutexLocker locker(&m_mutex);
    // Zero stands for closed. A number from an earlier numbering is refused: 3 fails once the
    // output is open as 2.
    return portNumber != 0 && portNumber == m_openNumbers[eMidiOutput]
           && m_transport->outputData(int(message.size()), message.data());
}

void MidiPorts::setReceiver(Receiver receiver)
{
    const QMutexLocker locker(&m_receiverMutex);
    m_receiver = std::move(receiver);
}

int MidiPorts::read(int length, const void *data, bool /*complete*/, bool /*option*/)
{
    const auto *bytes = static_cast<const quint8 *>(data);
    const QMutexLocker locker(&m_receiverMutex);
    // Only complete messages pass: F0 43 F7 does, 90 3C 40 does not. The length test keeps a
    // single byte from serving as both start and end.
    if (m_receiver && length >= 2 && bytes[0] == kSysExStart && bytes[length - 1] == kSysExEnd)
        m_receiver(m_openNumbers[eMidiInput], QByteArrayView(bytes, length));
    return length;
}

// The caller holds m_mutex. A port that has gone is closed but stays in m_inUse, so a later scan
// that lists it again opens it.
void MidiPorts::reopenPorts()
{
    for (const EMidiDirection direction : kDirections) {
        if (m_accessor->plugs(direction).contains(m_inUse[direction]))
            openPort(direction, m_inUse[direction]);
        else
            closePort(direction);
    }
}

bool MidiPorts::openPort(EMidiDirection direction, const QUuid &id)
{
    closePort(direction);
    // The number comes first, because the first message may arrive before the call returns.
    const int number = portMapNumber(m_accessor->plugs(direction).value(id));
    m_openNumbers[direction] = number;
    if (direction == eMidiInput ? m_transport->openInput(number)
                                : m_transport->openOutput(number)) {
        return true;
    }

    m_openNumbers[direction] = 0;
    // The name is fetched now, because the transport may have been replaced when the queued call
    // runs. Queuing also keeps slots from running under m_mutex.
    QMetaObject::invokeMethod(
        this, [this, name = m_transport->friendlyName(id)] { emit openFailed(name); },
        Qt::QueuedConnection);
    return false;
}

void MidiPorts::closePort(EMidiDirection direction)
{
    if (direction == eMidiInput)
        m_transport->closeInput();
    else
        m_transport->closeOutput();
    // Cleared after the close, so a message still being delivered carries its port's number.
    m_openNumbers[direction] = 0;
}
