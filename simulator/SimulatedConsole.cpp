/*
 * Plays the console's end of the link on one event loop. Incoming bytes are decoded and handed by
 * type to a take overload, which updates the state or the link's bookkeeping and may answer. Three
 * timers drive the rest: a lease that each hello renews, a frame timer for meter readings and
 * freeze runs, and a single-shot timer for changes still due. Changes made through operate are
 * queued and sent only while the lease runs, so an editor has to say hello first.
 */
#include "simulator/SimulatedConsole.h"

#include "console/link/TotalRecall.h"
#include "console/parameters/Numbers.h"

#include <algorithm>

namespace Console {

using namespace Protocol;

namespace {

constexpr qint64 kFreezeLengthMs = 5000;

struct Fitting
{
    const char *name;
    int channel;
    int value;
};

constexpr Fitting kFittings[] = {
    {.name = "kBackupBattery/kBattery", .value = 305},
    {.name = "kConsoleInfo/kSystemVersion1", .value = 120},
    {.name = "kBackupDIOSlot/kSlotCardID", .channel = 0, .value = 1},
    {.name = "kBackupDIOSlot/kSlotCardID", .channel = 1, .value = 2},
    {.name = "kBackupDIOSlot/kSlotCardID", .channel = 2, .value = 3},
};

/// Display, loader, program, two panels, six input boards and the stereo input board.
constexpr char kVersions[] = "1.20;1.02;1.20;1.10;1.10;1.04;1.04;1.04;1.04;1.04;1.04;1.01";

} // namespace

SimulatedConsole::SimulatedConsole()
{
    m_uptime.start();
    // The lease is not running yet, so these writes send nothing.
    for (const Fitting &fitting : kFittings)
        operate(m_map.at(fitting.name, fitting.channel), fitting.value);

    m_editorLease.setSingleShot(true);
    // Two intervals longer than kSilentIntervals of them, so a late hello does not at once cost
    // the editor its streams.
    m_editorLease.setInterval(kHelloInterval * (kSilentIntervals + 2));
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(StreamPace::kFrameInterval);
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_editorLease, &QTimer::timeout, this, &SimulatedConsole::forgetEditor);
    connect(&m_frameTimer, &QTimer::timeout, this, &SimulatedConsole::sendFrame);
    connect(&m_changeTimer, &QTimer::timeout, this, &SimulatedConsole::sendChanges);
}

void SimulatedConsole::receive(const QByteArray &bytes)
{
    const std::optional<Message> message = decode(bytes);
    if (!message)
        return takeFreezeTrigger(bytes);
    if (message->sender != Sender::Editor)
        return;
    // Kept for the replies, and for the header that a freeze trigger must carry.
    m_device = message->device;
    std::visit([this](const auto &body) { take(body); }, message->body);
}

bool SimulatedConsole::operate(Address address, int value)
{
    Changes changes;
    const bool taken = m_state.write(address, value, changes);
    for (const Change &change : changes) {
        if (isExchanged(m_map.parameter(change.address)->role))
            m_changes.add(change.address);
    }
    sendChanges();
    return taken;
}

void SimulatedConsole::take(const Hello &hello)
{
    // Has to be read before the lease is restarted, or an expired one would go unnoticed.
    const bool isNew = hello.isNew || !m_editorLease.isActive();
    m_editorLease.start();
    send(Presence{isNew ? QString(kVersions).split(';') : QStringList()});

    m_streams = hello.streams;
    std::erase_if(m_streams,
                  [this](Address stream) { return !m_map.hasRole(stream, Role::Stream); });
    // unique drops only neighbours, and sendReadings counts on streams of one element standing
    // together.
    std::ranges::sort(m_streams);
    m_streams.erase(std::unique(m_streams.begin(), m_streams.end()), m_streams.end());
    keepFramesRunning();

    // An editor that only fell silent for a while is still owed the changes made meanwhile.
    if (hello.isNew)
        m_changes.clear();
    if (isNew) {
        m_pace.reset();
        const int selection = m_map.at("kChannelSelection").element;
        // A new editor is sent all live parameters, but the channel selection for channel 0 alone.
        for (const Address address : m_map.addresses()) {
            const bool isUnused = address.element == selection && address.channel > 0;
            if (m_map.hasRole(address, Role::Live) && !isUnused)
                m_changes.add(address);
        }
        sendChanges();
    }
}

void SimulatedConsole::take(const ChangeBatch &batch)
{
    std::vector<Assignment> values = batch.values;
    std::erase_if(values, [this](const Assignment &assignment) {
        return m_map.hasRole(assignment.address, Role::Mirror);
    });
    // The editor's own changes are not queued, or they would be sent back to it.
    Changes ignored;
    m_state.writeAll(std::move(values), ignored);
    send(ChangeReceipt{batch.serial});
}

void SimulatedConsole::take(const ChangeReceipt &receipt)
{
    m_changes.acknowledge(receipt);
    sendChanges();
}

void SimulatedConsole::take(const BlockRequest &request)
{
    // Block 0 takes a new snapshot and later requests read from it, so the blocks show one moment
    // even if parameters change on the way.
    if (request.id.number == 0)
        m_snapshot = cutIntoBlocks(request.id.transfer, m_state.keptValues());
    const auto block = std::ranges::find(m_snapshot, request.id, &Block::id);
    if (block == m_snapshot.end())
        send(BlockReceipt{.id = request.id, .accepted = false});
    else
        send(*block);
}

void SimulatedConsole::take(const Block &block)
{
    if (block.id.transfer != m_intake.transfer)
        m_intake = {.transfer = block.id.transfer};
    // A gap means a lost block, and the rest of the transfer is then refused: with blocks 0 to 2
    // taken, 2 is a repetition, 3 is added and 4 fails.
    if (block.id.number > m_intake.blocks)
        m_intake.accepted = false;

    // An earlier number is a repetition, whose receipt was lost.
    if (m_intake.accepted && block.id.number == m_intake.blocks) {
        m_intake.values.insert(m_intake.values.end(), block.values.begin(), block.values.end());
        // Nothing reaches the state until the last block is in, and then only if the values make a
        // whole recall.
        if (++m_intake.blocks == block.count) {
            Changes ignored;
            m_intake.accepted = isWholeRecall(m_intake.values)
                                && m_state.writeAll(std::move(m_intake.values), ignored);
        }
    }
    send(BlockReceipt{.id = block.id, .accepted = m_intake.accepted});
}

void SimulatedConsole::take(const Echo &echo)
{
    m_pace.echoReturned(echo, StreamPace::Clock::now());
}

void SimulatedConsole::takeFreezeTrigger(const QByteArray &bytes)
{
    const QByteArray head = QByteArray::fromHex("F043") + char(0x10 | m_device)
                            + QByteArray::fromHex("3E0F00") + "ModFxTrg";
    constexpr int kCommandSize = 8;
    const qsizetype unitOffset = head.size() + kCommandSize;
    // The head has 14 bytes and the command 8, so the unit is at offset 22 and the message must be
    // 25 bytes long.
    if (bytes.size() != unitOffset + 3 || !bytes.startsWith(head))
        return;
    const QByteArray command = bytes.sliced(head.size(), kCommandSize);
    const int unit = quint8(bytes[unitOffset]);
    if (unit >= kEffectUnits || (command != "FRZREC__" && command != "FRZPLAY_"))
        return;

    // A key's lamp latches as the key is released, so a run goes on to its end, which clears it.
    if (bytes[unitOffset + 1] == 0)
        return;
    const char *otherLamp =
        command == "FRZREC__" ? "kBackupEffect/kEffectPlayFlag" : "kBackupEffect/kEffectRecFlag";
    operate(m_map.at(otherLamp, unit), 0);
    // Also restarts a run that is under way, as a unit has a single timer.
    m_freezes[unit].start();
    keepFramesRunning();
}

void SimulatedConsole::forgetEditor()
{
    m_streams.clear();
    m_changeTimer.stop();
    // Freeze runs go on without an editor, so the frame timer may still be needed.
    keepFramesRunning();
}

void SimulatedConsole::keepFramesRunning()
{
    if (m_streams.empty() && m_freezes.empty())
        m_frameTimer.stop();
    else if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void SimulatedConsole::sendFrame()
{
    // A frame that the pace does not allow is left out, but the freeze runs still advance.
    if (m_pace.allowsFrame(StreamPace::Clock::now()))
        sendReadings();
    runFreezeTimers();
    keepFramesRunning();
}

void SimulatedConsole::sendReadings()
{
    // Once for the whole frame, so that all its streams show the same moment.
    m_meters.advanceTo(double(m_uptime.elapsed()) / 1000);
    std::vector<Readings> frame;
    for (auto stream = m_streams.begin(); stream != m_streams.end();) {
        // One message for each element, with a row for each of its streams.
        Readings &readings = frame.emplace_back(Readings{.element = stream->element});
        for (; stream != m_streams.end() && stream->element == readings.element; ++stream)
            readings.rows.push_back({stream->index, m_meters.readings(*stream)});
    }
    // Back to back, so that the editor wakes and paints once for all of them.
    const StreamPace::Clock::time_point start = StreamPace::Clock::now();
    qsizetype bytes = 0;
    for (Readings &readings : frame)
        bytes += send(std::move(readings));
    // The echo goes behind the frame, so its return shows that the link has carried those bytes.
    if (const std::optional<Echo> echo = m_pace.frameSent(bytes, start))
        send(*echo);
}

void SimulatedConsole::runFreezeTimers()
{
    std::erase_if(m_freezes, [this](const auto &freeze) {
        const auto &[unit, since] = freeze;
        const qint64 elapsed = std::min(since.elapsed(), kFreezeLengthMs);
        // Multiplied before dividing, to keep the fraction: 2500 ms gives half of
        // kFullRecordTimer, and the cap makes the last value the full one.
        operate(m_map.at("kBackupEffect/kEffectRecTimer", unit),
                int(elapsed * kFullRecordTimer / kFreezeLengthMs));
        if (elapsed < kFreezeLengthMs)
            return false;
        // Both lamps are cleared, as the run does not note which key began it.
        operate(m_map.at("kBackupEffect/kEffectRecFlag", unit), 0);
        operate(m_map.at("kBackupEffect/kEffectPlayFlag", unit), 0);
        return true;
    });
}

void SimulatedConsole::sendChanges()
{
    // Without an editor the queue is left as it is.
    if (!m_editorLease.isActive())
        return;
    if (std::optional<ChangeBatch> batch = m_changes.takeDue(m_state))
        send(std::move(*batch));
    if (const auto wait = m_changes.timeToWait())
        m_changeTimer.start(*wait);
}

qsizetype SimulatedConsole::send(Body body)
{
    const QByteArray bytes =
        encode({.sender = Sender::Console, .device = m_device, .body = std::move(body)});
    emit sent(bytes);
    return bytes.size();
}

} // namespace Console
