#pragma once

#include "interfaces/IMIDIPortAccessor.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "platform/ComPtr.h"

#include <QByteArrayView>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class TMIDITransport;
struct TMPPortList;

/// A port as the user knows it. One with a null identity is no port.
struct MidiPort
{
    QUuid id;
    QString name;

    friend bool operator==(const MidiPort &, const MidiPort &) = default;
};

/// The machine's MIDI ports, of which one input and one output are open at a time. It may be
/// called on any thread.
class MidiPorts : public QObject, private TMIDIReaderRefConInterface
{
    Q_OBJECT

public:
    /// Takes a whole system-exclusive message, on the input's thread. It must not call back.
    using Receiver = std::function<void(int portNumber, QByteArrayView message)>;

    MidiPorts();
    ~MidiPorts() override;

    /// Looks at the machine again, in the background: with JACK it takes tenths of a second.
    /// Open ports that are still there stay open.
    void rescan();
    /// As rescan(), but opens the ports in use afresh even if none has come or gone: one that was
    /// unplugged for a moment stays dead until then.
    void reopen();

    /// In the system's order.
    QList<MidiPort> list(EMidiDirection direction) const;
    void fillPortList(EMidiDirection direction, TMPPortList *list) const;

    /// Closes the port that is open in the same direction, whether or not this one opens.
    bool open(const QUuid &id);
    void close(const QUuid &id);
    bool isOpen(EMidiDirection direction) const { return m_openNumbers[direction] != 0; }

    /// False unless that output is open and takes the message.
    bool send(int portNumber, QByteArrayView message);
    /// Once it returns, the earlier receiver is not called any more.
    void setReceiver(Receiver receiver);

signals:
    // Both are emitted on the object's own thread.
    void portsChanged();
    void openFailed(const QString &portName);

private:
    int read(int length, const void *data, bool complete, bool option) override;

    bool scan();
    void scanAndReport(bool reopenAnyway);
    void reopenPorts();
    bool openPort(EMidiDirection direction, const QUuid &id);
    void closePort(EMidiDirection direction);

    /// Never taken on the input's thread, for which closing waits while it holds the mutex.
    mutable QMutex m_mutex;
    std::unique_ptr<IMIDIPortAccessor, TPortAccessorReleaser> m_accessor;
    ComPtr<TMIDITransport> m_transport;
    /// What open() has opened and close() has not closed.
    QUuid m_inUse[2];
    std::atomic<int> m_openNumbers[2] = {0, 0};

    QMutex m_receiverMutex;
    Receiver m_receiver;

    QThreadPool m_scanner;
};
