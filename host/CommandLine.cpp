/*
 * Turns the argument list into an error, a text to print, or the options to start with. The checks
 * run in a fixed order and the first that applies returns, so an unknown option beats --help, and
 * --help beats --version and the rules on combinations. Nothing is printed and nothing exits here;
 * the caller acts on the result.
 */
#include "host/CommandLine.h"

#include <QCommandLineParser>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    const QCommandLineOption help({"h", "help"}, tr("Show this help."));
    const QCommandLineOption version({"v", "version"}, tr("Show the version."));
    const QCommandLineOption offline("offline", tr("Start without a console."));
    const QCommandLineOption midiIn("midi-in", tr("Listen to the console on this port."), "NAME");
    const QCommandLineOption midiOut("midi-out", tr("Talk to the console on this port."), "NAME");
    const QCommandLineOption listPorts("list-ports", tr("List the MIDI ports and exit."));

    QCommandLineParser parser;
    parser.setApplicationDescription(tr("The editor for the CORVEX2 digital mixing console."));
    parser.addOptions({help, version, offline, midiIn, midiOut, listPorts});
    parser.addPositionalArgument("SESSION", tr("The session file to open."), "[SESSION]");

    // parse() reports a bad argument through its return value, where process() would end the
    // program.
    if (!parser.parse(arguments))
        return {.error = parser.errorText()};
    if (parser.isSet(help))
        return {.answer = parser.helpText()};
    if (parser.isSet(version)) {
        return {.answer = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion())};
    }

    const QStringList files = parser.positionalArguments();
    const bool namesPorts = parser.isSet(midiIn) || parser.isSet(midiOut);
    if (files.size() > 1)
        return {.error = tr("Only one session can be open at a time.")};
    if (namesPorts && parser.isSet(offline))
        return {.error = tr("--offline cannot be combined with --midi-in or --midi-out.")};
    // An option that is not set has an empty value, so this catches both --midi-in alone and a
    // name given as empty text.
    if (namesPorts && (parser.value(midiIn).isEmpty() || parser.value(midiOut).isEmpty()))
        return {.error = tr("--midi-in and --midi-out go together, each with a port's name.")};

    // The names are stored by EMidiDirection, the input first. Without a session, value(0) gives
    // an empty text.
    return {.listPorts = parser.isSet(listPorts),
            .options = {.offline = parser.isSet(offline),
                        .portNames = {parser.value(midiIn), parser.value(midiOut)},
                        .sessionFile = files.value(0)}};
}
