#pragma once

#include "platform/midi/Midi.h"
#include "transport/TMIDITransport.h"
#include "utilities/CircularBuffer.h"

#include <atomic>
#include <memory>
#include <mutex>

/// The transport on the platform layer's ports. Their callback only copies what arrives into a
/// ring, which the push thread drains. Threads as for its base.
class TWinMIDI : public TMIDITransport
{
public:
    explicit TWinMIDI(IMIDIPortAccessor *accessor);

    int numberOfInputs() const override;
    int numberOfOutputs() const override;
    QUuid getInpPortDescriptor(int number) const override;
    QUuid getOutPortDescriptor(int number) const override;

    void *openInput(int number) override;
    int closeInput() override;
    void *openOutput(int number) override;
    int closeOutput() override;
    bool outputData(int length, const void *data) override;

protected:
    ~TWinMIDI() override;

    /// Drains the ring.
    int read(int length, const void *data, bool complete, bool option) override;

private:
    template<std::size_t Count>
    struct Buffers;
    using InputBuffers = Buffers<64>;
    using OutputBuffers = Buffers<8>;

    static void MidiInProc(HMIDIIN input, MidiInMessage message, void *instance, quint32 packed,
                           MIDIHDR *header);
    bool storeRecord(quint32 tag, quint32 value, const quint8 *bytes, quint32 length);

    std::unique_lock<std::mutex> lockInputPort();
    bool startInput(int device);
    int shutInput();
    bool sendLong(int length, const quint8 *bytes);

    // Each direction has its own lock, so that a reader can send while the input is being closed.
    std::mutex m_inputPortMutex;
    std::atomic<HMIDIIN> m_input = nullptr;
    /// Null when memory ran out, as is m_outputBuffers. The direction then does not open.
    const std::unique_ptr<InputBuffers> m_inputBuffers;
    CircularBuffer m_ring;

    std::recursive_mutex m_outputPortMutex;
    HMIDIOUT m_output = nullptr;
    const std::unique_ptr<OutputBuffers> m_outputBuffers;
};
