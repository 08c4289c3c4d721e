/*
 * Has a separate process save a session over and over, ends it in the middle, and checks that the
 * file still decodes and holds the last value reported or, after a kill by the clock, perhaps the
 * next.
 */
#include "console/parameters/ConsoleState.h"
#include "console/session/SessionFile.h"
#include "tests/abuse/Chance.h"
#include "tests/abuse/Rounds.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Console;

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kLongestLifeUs = 50'000;

TEST(Kill, DuringASaveLeavesTheOldSessionOrTheNew)
{
    Chance chance;
    const Address fader = ParameterMap::instance().at("kInputFader/kFader");
    const qsizetype fileSize = encodeSession({.values = ConsoleState().keptValues()}).size();

    for (Rounds rounds(8); rounds.next();) {
        const QTemporaryDir folder;
        QFile file(folder.filePath("show.cvx2"));
        QStringList arguments = {file.fileName(), rounds.every(2) ? "menu" : "host"};
        // Writing is so short a part of saving that a kill by the clock seldom falls into it.
        const bool byTheClock = rounds.every(3);
        // With this number the test sends no kill and still expects a crash exit, so the saver has
        // to end itself.
        if (!byTheClock)
            arguments << QString::number(chance.below(fileSize));
        SCOPED_TRACE(qPrintable(arguments.join(' ')));

        QProcess saver;
        // It gets no chance to remove its temporary files.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", folder.path());
        saver.setProcessEnvironment(environment);
        saver.start(CORVEX2_SAVER_FILE, arguments);
        // Before the first output there may be no finished session to find.
        ASSERT_TRUE(saver.waitForReadyRead(kPatienceMs)) << saver.readAllStandardError().data();
        if (byTheClock) {
            QThread::usleep(chance.below(kLongestLifeUs));
            saver.kill();
        }
        saver.waitForFinished(kPatienceMs);
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << saver.readAllStandardError().data();
        // The trim drops the last line break: "3\n4\n" gives 4, where an empty last piece would
        // read as 0.
        const int lastSaved = saver.readAllStandardOutput().trimmed().split('\n').last().toInt();

        Session session;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_EQ(decodeSession(file, session), S_OK);
        const int held = std::ranges::find(session.values, fader, &Assignment::address)->value;
        // The kill may fall between a finished save and its report: after 4, the file may hold 5.
        ASSERT_TRUE(held == lastSaved || (byTheClock && held == lastSaved + 1))
            << held << " after " << lastSaved;
    }
}

} // namespace
