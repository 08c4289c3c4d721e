#pragma once

#include "interfaces/IMIDIPortAccessor.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "platform/AutoResetEvent.h"
#include "transport/Export.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

class TMIDIEventPushThread;
struct TMPPortList;

/// The bytes of one message.
using TMIDIEvent = QByteArray;

/// A MIDI connection with one input and one output. It puts system-exclusive messages together
/// from their pieces, and hands every whole message to its readers on a push thread of its own.
///
/// Register the readers before opening an input. Opening, closing and sending may be done on any
/// thread, also by a reader. Closing the input waits for a reader that is running, so the caller
/// must hold no lock that a reader needs.
class CORVEX2_TRANSPORT_EXPORT TMIDITransport : public QObject, public TMIDIReaderRefConInterface
{
    Q_OBJECT

public:
    /// A message that grows longer than this without ending is dropped.
    static constexpr qsizetype kLongestMessage = 1 << 20;

    unsigned AddRef();
    unsigned Release();

    /// Ends all delivery for good, even half-way through the readers.
    void terminate();
    bool valid() const { return true; }

    /// Readers are not owned and cannot be removed. A system-exclusive message reaches them with
    /// its F0 and F7, and a channel message padded to four bytes.
    void registerMIDIobserver(TMIDIReaderRefConInterface *reader);
    /// Hands a message to the readers on the calling thread.
    void doEvent(const TMIDIEvent &event);

    /// The port's name without number and suffix, or else its identity as text.
    QString friendlyName(const QUuid &id) const;
    /// The port's number, or 0.
    int getInpDescriptorPort(const QUuid &id) const;
    int getOutDescriptorPort(const QUuid &id) const;

    virtual int numberOfInputs() const = 0;
    virtual int numberOfOutputs() const = 0;
    /// Null when no port has the number.
    virtual QUuid getInpPortDescriptor(int number) const = 0;
    virtual QUuid getOutPortDescriptor(int number) const = 0;

    /// Closes the input that is open, and opens the one with this number. Null on failure.
    virtual void *openInput(int number) = 0;
    /// -1 when none was open, otherwise 0.
    virtual int closeInput() = 0;
    /// Like openInput(), but a number below 1 gives the handle of the output that is open.
    virtual void *openOutput(int number) = 0;
    virtual int closeOutput() = 0;
    /// Sends one whole message. False when it will not arrive.
    virtual bool outputData(int length, const void *data) = 0;

    /// Counts a time code quarter frame (F1) as one byte, so do not size outgoing messages by it.
    static int midi_msg_length(unsigned char status);

    /// Fills an empty list with the accessor's ports, sorted by their numbers as text.
    static void MIDIPorts(IMIDIPortAccessor *accessor, bool output, TMPPortList *list);

protected:
    /// The accessor, which may be null, is not owned and must outlive the calls that name ports.
    explicit TMIDITransport(IMIDIPortAccessor *accessor);
    ~TMIDITransport() override;

    /// Takes the next piece of the incoming stream. The push thread calls it without data, for a
    /// subclass to override and feed this one with what has arrived.
    int read(int length, const void *data, bool complete, bool option) override;

    void startPusherThread();
    /// Waits for the thread. Called on that thread itself, it leaves it asleep for later use.
    void stopPusherThread();
    void wakePusherThread() { m_wakeEvent.signal(); }
    bool isOnPusherThread() const;

    /// While this is set, nothing that has come in is delivered.
    void setInputClosing(bool closing) { m_inputClosing = closing; }
    bool isInputClosing() const { return m_inputClosing; }
    void dropPendingMessage();

    TSystemMIDIMap ports(EMidiDirection direction) const;

private:
    friend class TMIDIEventPushThread;

    void reassemble(QByteArrayView piece, bool complete);
    void deliverInput(QByteArrayView message, bool complete);
    void deliver(QByteArrayView message, bool complete, const std::atomic<bool> &interrupted);

    IMIDIPortAccessor *const m_accessor;
    std::atomic<unsigned> m_refCount = 1;
    std::atomic<bool> m_terminated = false;
    std::atomic<bool> m_inputClosing = false;
    QList<TMIDIReaderRefConInterface *> m_observers;
    AutoResetEvent m_wakeEvent;
    std::unique_ptr<TMIDIEventPushThread> m_pushThread;

    std::recursive_mutex m_inputMutex;
    /// The unfinished system-exclusive message, if not empty.
    TMIDIEvent m_pending;
};

/// A new transport on the machine's ports, with one reference for the caller:
///
///     auto transport = ComPtr<TMIDITransport>::adopt(&MIDITransportInstance(accessor));
CORVEX2_TRANSPORT_EXPORT TMIDITransport &MIDITransportInstance(IMIDIPortAccessor *accessor);
