/*
 * Runs a simulated console until SIGINT or SIGTERM. The signal handler only sets a flag, a timer
 * in the event loop polls it, and leaving the loop lets main() return and the simulator's
 * destructor run.
 */
#include "simulator/Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kInterruptCheckMs = 200;

std::atomic<bool> interrupted = false;

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVEX2_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A simulated CORVEX2 console on virtual MIDI ports. It runs until it is interrupted.");
    parser.addHelpOption();
    parser.addVersionOption();
    // Help, the version and unknown options end the program in here.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs("corvex2-simulator: It takes no arguments.\n", stderr);
        return EXIT_FAILURE;
    }

    // A JACK server can stall on ports that vanish without being closed.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = true; });
    QTimer interruptCheck;
    interruptCheck.callOnTimeout([] {
        if (interrupted)
            QCoreApplication::quit();
    });
    interruptCheck.start(kInterruptCheckMs);

    // Built after the handlers are set, so an interrupt during start-up still ends through the
    // event loop.
    const Console::Simulator simulator(Console::Simulator::Ports::Virtual);
    if (!simulator.hasPorts()) {
        std::fputs(
            "corvex2-simulator: There is neither an ALSA sequencer nor a JACK server to open "
            "MIDI ports on.\n",
            stderr);
        return EXIT_FAILURE;
    }
    std::puts("The console is on. \"corvex2-editor --list-ports\" shows its ports.");
    // Output to a pipe is buffered, and the loop may run for hours before exit would flush it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
