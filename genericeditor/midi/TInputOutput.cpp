/*
 * Connects the console model's MIDI traffic with the host's ports. The host's lists are read into
 * one map for each direction, and setPorts() looks its identifiers up there, has the host open,
 * reassign or close ports, and stores their numbers. Incoming data passes through read() to the
 * model, outgoing data through write() to the host's client. Traffic takes no mutex, so a slow
 * reading of the lists does not hold it up.
 */
#include "genericeditor/midi/TInputOutput.h"

#include "genericeditor/IComponentCore.h"
#include "interfaces/HostComponent.h"
#include "interfaces/HostEvents.h"
#include "memapi/IMemAPI.h"
#include "memapi/TModelMutex.h"
#include "utilities/BasicHelpers.h"

#include <QCoreApplication>

namespace {

constexpr int kPortListDelayMs = 50;

std::atomic<quint64> nextSequenceNumber = 0;

} // namespace

TInputOutput::TInputOutput(IComponentCore &core, IMPClient *client, int index)
    : m_core(core), m_client(client), m_index(index)
{
    moveToThread(QCoreApplication::instance()->thread());
    // The latch opens only after readLists() has returned, so whoever waited for it finds the maps
    // and the host's interfaces in place.
    m_firstReading = std::thread([this] {
        readLists();
        m_firstListing.count_down();
    });
}

TInputOutput::~TInputOutput()
{
    // This wait checks that the model's lock is not held, which join() alone would not do. The
    // ports can be closed only afterwards, because the first reading obtains `m_portControl`.
    waitForLists();
    m_firstReading.join();
    for (const EMidiDirection direction : {eMidiOutput, eMidiInput}) {
        if (m_portControl && m_assigned[direction].open)
            controlPort(eClosePort, m_assigned[direction].id, m_index);
    }
}

void TInputOutput::waitForLists() const
{
    if (!m_firstListing.try_wait()) {
        TModelMutex::expectNotHeldWhile("the host's port lists");
        m_firstListing.wait();
    }
}

void TInputOutput::enumerateHostPorts()
{
    waitForLists();
    readLists();
}

void TInputOutput::readLists()
{
    const ComPtr<IUnknown> site = m_core.hostSite();
    const QMutexLocker locker(&m_mutex);
    // Each reading asks again for an interface that is still absent, so enumerateHostPorts() can
    // pick up what the site did not offer earlier.
    if (!m_portList)
        m_portList = queryInterface<IMPPortList>(site.get(), IID_IMPPortList);
    if (m_portList) {
        readPortList(eMidiInput);
        readPortList(eMidiOutput);
    }
    if (!m_portControl)
        m_portControl = queryInterface<IMPPortControl>(site.get(), IID_IMPPortControl);
}

void TInputOutput::readPortList(EMidiDirection direction)
{
    // The caller holds the mutex through this delay, once for each direction, so setPorts() and
    // portId() may wait just as long during a later reading.
    NS_Utilities::milisecondDelay(kPortListDelayMs);
    TOwnedPortList list;
    m_portList->getPorts(direction, &list);

    TSystemMIDIMap &map = m_maps[direction];
    map.clear();
    for (const TMPPortRecord &port : list.ports())
        map.insert(port.id, portMapValue(port.number, QString::fromUtf16(port.name)));
}

int TInputOutput::read(int length, const void *data, bool complete, bool option)
{
    // Loaded once, so that the test and the call use the same pointer even if setMemAPI() runs in
    // between.
    IMemAPI *const memApi = m_memApi;
    if (!memApi)
        return 0;
    const HRESULT result = memApi->MAPI_readMIDIFromPort(m_index, data, length, complete, option);
    return result == S_OK ? length : 0;
}

bool TInputOutput::write(int length, const void *data)
{
    const int port = m_assigned[eMidiOutput].number;
    if (!m_client || !m_memApi || port == 0 || !data || length < 1)
        return false;

    const auto *bytes = static_cast<const quint8 *>(data);
    if (bytes[0] != kSysExStart)
        return true;

    // The start byte is left out: a message of 6 bytes is posted with a length of 5, from its
    // second byte on. CompIMPEventFilter expects incoming data in the same form.
    const TMPEventRecord record{.type = kMPMidiData,
                                .port = port,
                                .sequence = nextSequenceNumber++,
                                .posted = 1,
                                .length = quint32(length - 1),
                                .payload = bytes + 1};
    return m_client->postEvents(&record, 1) == S_OK;
}

QUuid TInputOutput::portId(int direction)
{
    // Other values would index outside `m_assigned`.
    if (direction != eMidiInput && direction != eMidiOutput)
        return {};
    waitForLists();
    const QMutexLocker locker(&m_mutex);
    return m_assigned[direction].id;
}

void TInputOutput::setPorts(const QUuid ids[2], int index)
{
    waitForLists();
    const QMutexLocker locker(&m_mutex);
    assignPort(ids[eMidiOutput], eMidiOutput, index);
    assignPort(ids[eMidiInput], eMidiInput, index);
}

void TInputOutput::assignPort(const QUuid &id, EMidiDirection direction, int index)
{
    const bool listed = m_maps[direction].contains(id);
    TPortAssignment &assigned = m_assigned[direction];

    // Suppose port A is open. Setting a listed B reassigns, setting an unlisted B closes A, and
    // setting A again calls nothing while it is listed. With no port open, a listed B is opened.
    // Without port control, being listed counts as open.
    bool open = listed;
    if (m_portControl) {
        if (listed && !assigned.open)
            open = controlPort(eOpenPort, id, index);
        else if (listed && id != assigned.id)
            open = controlPort(eReassignPort, id, index);
        else if (!listed && assigned.open)
            controlPort(eClosePort, assigned.id, index);
    }

    // Stored only after the host has been called, because the old identifier is needed to detect a
    // change and to close the port.
    assigned.number = portMapNumber(m_maps[direction].value(id));
    assigned.id = id;
    assigned.open = open;
}

bool TInputOutput::controlPort(EMPPortMode mode, const GUID &id, int index)
{
    // The host gets an index that counts from zero: 1 is passed as 0.
    return SUCCEEDED(m_portControl->controlPort(mode, &id, nullptr, &CLSID_EditorComponent,
                                                m_core.component(), index - 1));
}

QUuid TInputOutput::portIdentity(const QString &name, bool output)
{
    // Searches by value, so `name` must be the whole text that portMapValue() made from number and
    // name. An unknown one gives a null identifier.
    return plugs(output).key(name);
}

QString TInputOutput::portName(const QUuid &id)
{
    waitForLists();
    return TPortMapAccessor::portName(id);
}

const TSystemMIDIMap &TInputOutput::plugs(bool output)
{
    waitForLists();
    return TPortMapAccessor::plugs(output);
}
