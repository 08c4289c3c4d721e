#pragma once

#include <QCoreApplication>
#include <QStringList>

/// How the editor is to start.
struct StartOptions
{
    /// Opens no port, and leaves the remembered ones for the next start.
    bool offline = false;
    /// By EMidiDirection: the ports for this run. Empty: the remembered ones.
    QString portNames[2];
    QString sessionFile;
};

/// The program's arguments. Plain data.
struct CommandLine
{
    /// The first argument is the program's name.
    static CommandLine parse(const QStringList &arguments);

    /// One sentence, when the arguments make no sense.
    QString error;
    /// The help or the version, when one of them is all that is wanted.
    QString answer;
    bool listPorts = false;
    StartOptions options;

    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
