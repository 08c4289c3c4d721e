/*
 * Runs the real program twice, each time in a process of its own, and compares what the two
 * report. The first run opens and moves windows, changes values and saves a session; the second
 * only opens that session. A plug-in named in the environment works the program from the inside,
 * and its report comes back on standard output.
 */
#include "tests/support/Printers.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Runs the program in a process of its own, and returns the lines of its user's report.
QStringList run(const QStringList &steps)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", CORVEX2_TEST_DIR "/qt_plugins");
    environment.insert("QT_QPA_GENERIC_PLUGINS", "scripteduser");
    environment.insert("SCRIPTED_USER", steps.join(u'\n'));

    QProcess program;
    program.setProcessEnvironment(environment);
    // Errors go straight to the test's own output, which keeps them out of the report read from
    // standard output.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(CORVEX2_PROGRAM_FILE, {"--offline"});
    EXPECT_TRUE(program.waitForFinished(120'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
}

} // namespace

TEST(Restart, TheProgramFindsEveryValueAndWindowAgain)
{
    const QTemporaryDir folder;
    const QString chooseFile = "file " + folder.filePath("show.cvx2");

    // clang-format off
    const QStringList saved = run({
        "pick GEQ Library", "see page_Geq", "move 30,20",
        "pick Fade Time", "click dca_Fade3", "nudge input_Offset48", "move 60,40",
        "pick Timecode Counter", "move 300,10",
        "pick Preference", "click patchConfBtn", "move 500,60",
        "pick Save Session As...", chooseFile, "title show.cvx2", "report",
    });
    // Pins down a few known lines first, since two empty reports would also be equal.
    ASSERT_THAT(saved, testing::IsSupersetOf({"Library at 30,20", "Scene at 60,40",
                                              "Preference at 500,60", "dca_Fade3 = 1",
                                              "input_Offset48 = 1", "patchConfBtn = 1"}));

    // Nothing is moved or changed in this run, so whatever matches has come from the file. The see
    // steps hold the report back until the windows are there, and their order may differ.
    const QStringList opened = run({
        "pick Open Session...", chooseFile, "title show.cvx2",
        "see page_Geq", "see page_FadeTime", "see timedisplay", "see patchConfBtn", "report",
    });
    // clang-format on
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(saved));
}
