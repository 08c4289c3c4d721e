#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

class IMemAPI;

namespace Console {

/// The arrangement of editor windows that belongs in the session. While its windows are not on the
/// screen, because they have yet to be reopened or the page is down, it is remembered here. It
/// lives on the GUI thread, and may be called on any thread that does not hold the model's lock.
class WindowLayout : public QObject
{
    Q_OBJECT

public:
    WindowLayout(IMemAPI &api, QObject *parent);

    QByteArray current();
    /// Hands a loaded layout to the component; with `reopen`, also has it open the windows.
    void restore(const QByteArray &layout, bool reopen);
    void forget();

    void keepWhileWindowsAreDown();
    /// Takes the events of IMemAPI::MAPI_uiEvent().
    void followInterface(uint event);

private:
    QByteArray askComponent() const;
    void keep(const QByteArray &layout);
    /// Under m_mutex.
    void keepLocked(const QByteArray &layout);

    IMemAPI &m_api;
    QMutex m_mutex;
    QByteArray m_last;
    bool m_lastAwaitsReopening = false;
    /// Counts the layouts kept, so that one asked of the component does not replace a later one.
    quint64 m_keeps = 0;
    bool m_pageIsUp = false;
    /// Loaded, but not yet with the component: a reopening that ends meanwhile was not theirs.
    std::atomic<int> m_layoutsUnderWay = 0;
};

} // namespace Console
