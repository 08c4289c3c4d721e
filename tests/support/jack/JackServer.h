#pragma once

#include <QProcess>

/// A JACK server without sound hardware, under a name of its own. From construction on it is the
/// only one that this process and its children look for. For one thread.
class JackServer
{
public:
    JackServer();
    ~JackServer();

    /// It takes clients a moment later.
    [[nodiscard]] bool start();
    void stop();
    qint64 processId() const { return m_process.processId(); }

    /// Keeps a program from outliving a test that crashes.
    static void endWithThisProcess(QProcess &program);

private:
    const QString m_name;
    QProcess m_process;
};
