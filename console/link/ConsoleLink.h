#pragma once

#include "console/link/ChangeQueue.h"
#include "console/link/Protocol.h"
#include "platform/Com.h"

#include <QObject>
#include <QTimer>

#include <atomic>

class IMPClientProgressHandler;
class TResponseHandler;

namespace Console {

class ParameterMemory;
class StreamHub;
class TotalRecall;

/// The editor's end of the conversation with the console, through the model's MIDI proxy. Its
/// timers live on the GUI thread. It may be called on any thread, and takes the model's lock.
class ConsoleLink : public QObject
{
    Q_OBJECT

public:
    ConsoleLink(ParameterMemory &memory, StreamHub &streams, QObject *parent);

    /// Goes offline, and looks for a console if the model has a MIDI proxy.
    void restart();

    /// Gets the parameter's value across. Offline it does nothing.
    HRESULT transmit(Address address);
    void receive(QByteArrayView bytes);
    void setResponseHandler(TResponseHandler *handler);

    /// Returns when the recall is over. Not under the model's lock.
    HRESULT totalRecall(bool toConsole, IMPClientProgressHandler *progress);
    void cancelRecall();
    /// Another session takes the place of this one, and none of its values may reach the console
    /// unasked. Cancels a recall, and drops the changes that are not yet across.
    void abandonSession();

    /// Empty while offline.
    QStringList versions() const;

private:
    void beat();
    void sayHello();
    void requestStreamsSoon();
    void goOffline();

    void take(const Protocol::ChangeBatch &batch);
    void take(const Protocol::Readings &readings);
    void send(Protocol::Body body);
    void sendChanges();
    HRESULT awaitChanges();

    ParameterMemory &m_memory;
    StreamHub &m_streams;
    QTimer m_heartbeat{this};
    QTimer m_changeTimer{this};
    std::vector<Address> m_requestedStreams;
    std::atomic<bool> m_streamRequestPosted = false;

    // Under the model's lock.
    ChangeQueue m_changes;
    bool m_changeTimerPosted = false;
    int m_silentBeats = 0;
    QStringList m_versions;
    TResponseHandler *m_responseHandler = nullptr;
    TotalRecall *m_recall = nullptr;
    int m_transfer;
};

} // namespace Console
