/*
 * Runs the program from argument list to exit status. It works in two stages: a QCoreApplication
 * serves the parsing and whatever only prints, and a QApplication is made only when a window is
 * wanted. Printed answers go to stdout; wrong usage and a failed start give different statuses,
 * each with one line on stderr.
 */
#include "host/EditorProgram.h"

#include "artwork/theme/Style.h"
#include "host/CommandLine.h"
#include "host/HostWindow.h"
#include "host/MidiPorts.h"
#include "host/PngFile.h"
#include "simulator/Simulator.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr char kProgramName[] = "corvex2-editor";
constexpr int kUsageError = 2;

void print(const QString &text)
{
    std::fputs(qUtf8Printable(text), stdout);
}

int fail(const QString &sentence, int status = EXIT_FAILURE)
{
    std::fprintf(stderr, "%s: %s\n", kProgramName, qUtf8Printable(sentence));
    return status;
}

QString portListing()
{
    // Made before the ports, as in runEditor(), so the list is taken under the conditions of a
    // normal start.
    const Console::Simulator simulator;
    const MidiPorts ports;
    QString text;
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        text += direction == eMidiInput ? MidiPorts::tr("MIDI inputs:\n")
                                        : MidiPorts::tr("MIDI outputs:\n");
        const QList<MidiPort> listed = ports.list(direction);
        for (const MidiPort &port : listed)
            text += QStringLiteral("  %1\n").arg(port.name);
        if (listed.isEmpty())
            text += MidiPorts::tr("  (none)\n");
    }
    return text;
}

/// Without a display Qt aborts, after several lines about plug-ins. This says it in one.
std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            // Ends the process before Qt can abort. _Exit skips destructors and exit handlers, as
            // the application object is only half built.
            if (type == QtFatalMsg)
                std::_Exit(fail(QApplication::tr("There is no display to show the editor on.")));
            // Other messages are dropped unless plug-in debugging is on, but only while
            // QApplication is being constructed.
            if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
                std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

} // namespace

int runEditor(int argc, char *argv[])
{
    // Set before parsing, since the answer to --version is built from both.
    QCoreApplication::setApplicationName(QLatin1String(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVEX2_VERSION));

    // Declared outside the block because it outlives the QCoreApplication, which must be gone
    // before the QApplication is made: Qt allows one at a time.
    CommandLine commandLine;
    {
        // What only prints must work without a display.
        const QCoreApplication application(argc, argv);
        commandLine = CommandLine::parse(QCoreApplication::arguments());
        if (!commandLine.error.isEmpty())
            return fail(commandLine.error, kUsageError);
        if (commandLine.listPorts || !commandLine.answer.isEmpty()) {
            print(commandLine.answer.isEmpty() ? portListing() : commandLine.answer);
            return EXIT_SUCCESS;
        }
    }

    // With a count of 1, QApplication sees no options to take as its own. It keeps a reference to
    // this variable, which therefore has to outlive it.
    int programNameOnly = 1;
    const std::unique_ptr<QApplication> application = makeApplication(programNameOnly, argv);
    Theme::apply();
    QApplication::setDesktopFileName(QLatin1String(kProgramName));
    QApplication::setWindowIcon(
        readPngFile(QCoreApplication::applicationDirPath() + "/corvex2-editor.png"));

    // Declared before the window, so it is destroyed after it. With --offline it stays empty.
    std::optional<Console::Simulator> simulator;
    if (!commandLine.options.offline)
        simulator.emplace();

    HostWindow window(QCoreApplication::applicationDirPath() + u'/'
                      + QStringLiteral(CORVEX2_COMPONENT_FILE));
    if (QString error; !window.start(commandLine.options, &error))
        return fail(error);
    return QApplication::exec();
}
