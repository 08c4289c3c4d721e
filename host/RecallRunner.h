#pragma once

#include "interfaces/HostComponent.h"
#include "platform/ComPtr.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

/// Runs one total recall at a time on a thread of its own, so that the window stays alive. Its
/// operations and signals belong to the GUI thread.
class RecallRunner : public QObject, private IMPClientProgressHandler
{
    Q_OBJECT

public:
    RecallRunner();
    /// Cancels a recall that is running, and waits for it.
    ~RecallRunner() override;

    /// Does nothing while a recall is running.
    void start(ComPtr<IMPServices> services, bool toConsole);
    /// finished() follows.
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void progressed(int percent);
    /// S_OK, E_ABORT after cancel(), or another failure.
    void finished(HRESULT result);

private:
    void progress(quint32 done, quint32 total) override;
    void finish();

    ComPtr<IMPServices> m_services;
    std::unique_ptr<QThread> m_thread;
    QTimer m_cancelTimer;
    std::atomic<int> m_percent = 0;
    HRESULT m_result = S_OK;
};
