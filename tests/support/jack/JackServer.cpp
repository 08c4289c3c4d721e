#include "tests/support/jack/JackServer.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/prctl.h>

#include <csignal>

JackServer::JackServer()
    : m_name(QString("corvex2-test-%1").arg(QCoreApplication::applicationPid()))
{
    qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
}

JackServer::~JackServer()
{
    stop();
    // A server that stops under its clients leaves their semaphores behind.
    QDir shared("/dev/shm");
    const QStringList leftovers = shared.entryList({"jack_sem.*_" + m_name + "_*"});
    for (const QString &file : leftovers)
        shared.remove(file);
}

bool JackServer::start()
{
    // Synchronous and patient, so that a busy machine delays a cycle instead of skipping it.
    endWithThisProcess(m_process);
    m_process.start("jackd", {"-n", m_name, "-r", "-S", "-t", "5000", "-d", "dummy"});
    return m_process.waitForStarted();
}

void JackServer::stop()
{
    m_process.terminate();
    m_process.waitForFinished();
}

void JackServer::endWithThisProcess(QProcess &program)
{
    program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
