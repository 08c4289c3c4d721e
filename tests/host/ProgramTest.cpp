/*
 * Runs the built program as a separate process and checks its exit status and both output streams.
 * run() prepares the environment, waits for the process to end and hands back an Outcome for the
 * tests to compare. The first test puts questions that must be answered with no display at all.
 * The second writes a set of unusable files into a temporary folder and goes through a table of
 * command lines, where each must end in a single sentence on the error stream.
 */
#include "console/session/SessionFile.h"
#include "tests/support/LonelyFifo.h"
#include "tests/support/Printers.h"
#include "tests/utilities/Support.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using testing::HasSubstr;

struct Outcome
{
    int status;
    std::string output;
    std::string errors;
};

enum class Display { Offscreen, None, Unreachable };

// The child gets a copy of this process's environment, so nothing changes for the tests
// themselves. Offscreen keeps that copy as it is, None strips the variables that lead Qt to a
// display, and Unreachable strips them and then names a display of its own. The expectations in
// here are not fatal, so a failed run still returns an Outcome and the caller's checks add to the
// report.
Outcome run(const QStringList &arguments, Display display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display != Display::Offscreen) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
    }
    // This has to follow the removal above, which would otherwise take the new DISPLAY away again.
    if (display == Display::Unreachable)
        environment.insert("DISPLAY", ":4711");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CORVEX2_PROGRAM_FILE, arguments);
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(Program, AnswersQuestionsWithoutADisplay)
{
    constexpr std::pair<const char *, const char *> kQuestions[] = {
        {"--help", "--midi-in <NAME>"},
        {"--version", "corvex2-editor 1."},
        {"--list-ports", "MIDI outputs:\n  Simulated console\n"},
    };
    for (const auto &[option, answer] : kQuestions) {
        const Outcome outcome = run({option}, Display::None);
        EXPECT_EQ(outcome.status, 0) << option;
        EXPECT_THAT(outcome.output, HasSubstr(answer));
        EXPECT_EQ(outcome.errors, "");
    }
}

TEST(Program, RefusesBadInputInOneSentence)
{
    const QTemporaryDir folder;
    const auto file = [&folder](const QString &name, const QByteArray &contents) {
        const QString path = folder.filePath(name);
        writeFile(path, contents);
        return path;
    };
    const QString letter = file("letter.cvx2", "Dear engineer, this is no session.");
    const QByteArray session = Console::encodeSession({});
    // One byte short is the smallest possible cut, so this fails only if the reader notices the
    // very end of the data.
    const QString cut = file("cut.cvx2", session.chopped(1));
    QByteArray later = session;
    later[11] = 2; // the last byte of the version
    const QString fromLater = file("later.cvx2", later);
    // A plain open of a FIFO for reading waits until somebody opens it for writing, so a program
    // that did this would hang instead of refusing the file.
    const LonelyFifo fifo(folder.filePath("fifo.cvx2"));
    // One byte larger than any session can be.
    const QString huge = file("huge.cvx2", {});
    // That is 16 * 1048576 + 1 = 16777217 bytes. Resizing an empty file sets the length without
    // the test having to build the contents in memory.
    ASSERT_TRUE(QFile::resize(huge, (qint64(16) << 20) + 1));

    // A case that names only arguments and sentence runs with Display::Offscreen and expects
    // status 1. Mistakes in the options themselves expect 2, so those rows have to spell out the
    // display as well to reach the last field.
    const struct
    {
        QStringList arguments;
        const char *sentence;
        Display display = Display::Offscreen;
        int status = 1;
    } cases[] = {
        {{}, "no display", Display::None},
        {{}, "no display", Display::Unreachable},
        {{"--loud"}, "Unknown option 'loud'", Display::Offscreen, 2},
        {{"one", "two"}, "Only one session", Display::Offscreen, 2},
        {{"--midi-in", "A"}, "go together", Display::Offscreen, 2},
        {{"--offline", "--midi-in", "A", "--midi-out", "B"},
         "cannot be combined",
         Display::Offscreen,
         2},
        {{"--midi-in", "Nowhere", "--midi-out", "B"}, "no MIDI input named \"Nowhere\""},
        {{folder.filePath("missing.cvx2")}, "missing.cvx2' for reading: No such file"},
        {{folder.path()}, "' is not a session file"},
        {{fifo.path()}, "fifo.cvx2' is not a session file"},
        {{"/dev/zero"}, "'/dev/zero' is not a session file"},
        {{letter}, "letter.cvx2': The file is not a CORVEX2 session."},
        {{huge}, "huge.cvx2' is damaged, or is not a session"},
        {{cut}, "cut.cvx2': The session is incomplete: the end of the file is missing."},
        {{fromLater}, "later.cvx2': The session was saved by a later version of the editor."},
    };
    for (const auto &[arguments, sentence, display, status] : cases) {
        SCOPED_TRACE(sentence);
        const Outcome outcome = run(arguments, display);
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.errors, HasSubstr(sentence));
        // The expression must match the whole error output: the program's prefix, one line that
        // ends in a full stop, and nothing after it. A stray warning from a library would
        // therefore fail the case too.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("corvex2-editor: [^\n]+\\.\n"));
    }
    EXPECT_FALSE(fifo.blocked());
}

} // namespace
