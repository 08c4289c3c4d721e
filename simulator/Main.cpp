#include "simulator/Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVEX2_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A simulated CORVEX2 console on virtual MIDI ports. It runs until it is interrupted.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs("corvex2-simulator: It takes no arguments.\n", stderr);
        return EXIT_FAILURE;
    }

    const Console::Simulator simulator(Console::Simulator::Ports::Virtual);
    if (!simulator.hasPorts()) {
        std::fputs(
            "corvex2-simulator: There is neither an ALSA sequencer nor a JACK server to open "
            "MIDI ports on.\n",
            stderr);
        return EXIT_FAILURE;
    }
    std::puts("The console is on. \"corvex2-editor --list-ports\" shows its ports.");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
