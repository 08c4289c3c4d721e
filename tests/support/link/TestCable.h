#pragma once

#include "console/link/Protocol.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "platform/Com.h"
#include "simulator/SimulatedConsole.h"

#include <QMutex>
#include <QThread>

#include <functional>

class TestModel;

/// Joins a model to a simulated console, which runs on a thread of its own and from there delivers
/// its messages as the component's pusher would. GUI thread.
class TestCable : public TMIDIProxyInOut
{
public:
    /// Decides whether a message gets through; called on any thread, one at a time.
    using Filter = std::function<bool(const Console::Protocol::Message &)>;

    explicit TestCable(TestModel &model);
    ~TestCable() override;

    /// Also until the console's first report has arrived. False when that takes too long.
    [[nodiscard]] bool waitUntilOnline();
    void setFilter(Filter filter);

    /// Runs `action` on the console's thread, and waits for it.
    void visit(const std::function<void(Console::SimulatedConsole &)> &action);
    /// By named address, as TestModel takes them.
    int get(const QString &name);
    void operate(const QString &name, int value);
    /// Whether editor and console hold the same session.
    bool sidesAreEqual();

    /// MAPI_totalRecall() on another thread, while the event loop runs.
    HRESULT recall(bool toConsole, const std::function<void(int done, int total)> &progress = {});

    bool write(int length, const void *data) override;
    int read(int length, const void *data, bool complete, bool option) override;
    QUuid portId(int) override { return {}; }
    void setPorts(const QUuid[2], int) override {}
    void setFlag(bool) override {}
    bool flag() override { return false; }

private:
    bool passes(const QByteArray &bytes);
    Console::Address address(const QString &name) const;

    TestModel &m_model;
    QThread m_thread;
    Console::SimulatedConsole *m_console = new Console::SimulatedConsole;
    QMutex m_filterMutex;
    Filter m_filter;
};
