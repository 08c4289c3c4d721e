/*
 * Measures whole programs from outside: the time from start to first paint, and the resident
 * memory over rounds of opening and closing windows, each compared with an empty main window.
 * Probed starts a program with the probe loaded into it and reads what it prints: one line after
 * the start, then two for each round. The lines carry no labels, so they have to be read in just
 * this order.
 */
#include "benchmarks/support/Figure.h"

#include <QProcess>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPortEnumerationMs = 100;
constexpr int kWarmUpRounds = 1;
constexpr int kRounds = 10;

/// A process with the probe in it, from its start until it has painted itself.
class Probed
{
public:
    Probed(const QString &program, int rounds)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The dynamic linker loads the probe ahead of the program's other libraries, so the
        // program itself needs no code for it.
        environment.insert("LD_PRELOAD", CORVEX2_PROBE_FILE);
        environment.insert("CORVEX2_PROBE_ROUNDS", QString::number(rounds));
        m_process.setProcessEnvironment(environment);
        m_process.start(program, {});
        // Waits for the first line, so that timing the constructor times the start.
        nextLine();
    }

    // Lets the program end by itself. After the default wait of 30 s, the destructor of QProcess
    // kills it.
    ~Probed() { m_process.waitForFinished(); }
    Q_DISABLE_COPY_MOVE(Probed)

    struct Round
    {
        double openMiB;
        double closedMiB;
    };

    // The parts of a braced list are evaluated from left to right, so the first line is the open
    // figure and the second the closed one. Dividing by 1024 turns 204800 KiB into 200 MiB.
    Round nextRound() { return {nextLine().toDouble() / 1024, nextLine().toDouble() / 1024}; }

private:
    QByteArray nextLine()
    {
        while (!m_process.canReadLine()) {
            // Fails when the program has ended or has been silent for 30 s. What it wrote to
            // standard error then goes into the message.
            if (!m_process.waitForReadyRead()) {
                qFatal("%s does not answer. %s", qPrintable(m_process.program()),
                       m_process.readAllStandardError().constData());
            }
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

/// A start of the program, which ends it again untimed.
Timed starting(const QString &program, std::unique_ptr<Probed> &process)
{
    // Both programs share one pointer. Without the reset in between, the assignment would wait for
    // the old process to end, within the timed call.
    return {[&process, program] { process = std::make_unique<Probed>(program, 0); },
            [&process] { process.reset(); }};
}

} // namespace

FIGURE(start)
{
    constexpr int kStarts = 11;
    std::unique_ptr<Probed> process;
    const InTurn start = medianMsInTurn(starting(CORVEX2_EDITOR_FILE, process),
                                        starting(CORVEX2_BARE_FILE, process), kStarts);
    report({.what = "Start to the painted menu bar, against an empty main window",
            .measured = start.first,
            .floor = start.second,
            .factor = 2,
            .allowance = kPortEnumerationMs});
}

FIGURE(memory)
{
    // The bare program is a temporary and has ended before the editor starts.
    const double floor = Probed(CORVEX2_BARE_FILE, 1).nextRound().openMiB;
    Probed editor(CORVEX2_EDITOR_FILE, kWarmUpRounds + kRounds);
    Probed::Round warm{};
    // Growth is counted from the closed figure after this round, so what the first opening loads
    // for good is not taken for a leak.
    for (int round = 0; round < kWarmUpRounds; ++round)
        warm = editor.nextRound();
    Probed::Round last{};
    for (int round = 0; round < kRounds; ++round)
        last = editor.nextRound();

    report({.what = "Resident memory with every window open, against an empty main window",
            .unit = "MiB",
            .measured = std::max(warm.openMiB, last.openMiB),
            .floor = floor,
            .factor = 4});
    report({.what = "Growth over ten rounds of opening and closing every window",
            .unit = "MiB",
            .measured = last.closedMiB - warm.closedMiB,
            .bound = 2});
}
