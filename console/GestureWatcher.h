#pragma once

#include <QObject>

#include <atomic>

namespace Console {

/// Finds where one gesture of the user ends. A gesture lasts from a press of a button or key to
/// its release; writes made with nothing held end when control returns to the event loop.
/// It lives on the GUI thread.
class GestureWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Starts to watch the whole application.
    void start();
    /// Tells of a write. Any thread.
    void endSoon();

signals:
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void begin(const QEvent *press);
    void release();

    bool m_held = false;
    quint64 m_pressTime = 0;
    std::atomic<bool> m_endPosted = false;
};

} // namespace Console
