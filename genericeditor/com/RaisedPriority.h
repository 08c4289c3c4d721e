#pragma once

#include <QThread>

/// Asks for time-critical priority on the calling thread while it lives. The system is free to
/// ignore that.
class RaisedPriority
{
    Q_DISABLE_COPY_MOVE(RaisedPriority)

public:
    [[nodiscard]] RaisedPriority() { m_thread->setPriority(QThread::TimeCriticalPriority); }

    ~RaisedPriority()
    {
        m_thread->setPriority(m_saved == QThread::InheritPriority ? QThread::NormalPriority
                                                                  : m_saved);
    }

private:
    QThread *const m_thread = QThread::currentThread();
    const QThread::Priority m_saved = m_thread->priority();
};
