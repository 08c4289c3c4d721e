/*
 * Runs the File and Edit menu commands of a whole test host against real files in a temporary
 * folder, with the file dialogs and message boxes answered by the test. A command chosen from the
 * menu first waits with the model locked and starts later from the event loop, which run() sees
 * through. Much of the file is about one rule: when the host loads another session while a command
 * waits or works, the old file name, change mark and answers must not be applied to the new
 * session. The fader value tells the sessions apart, and DSL_documentSaved() tells whether the
 * document has a file.
 */
#include "console/session/SessionFile.h"
#include "interfaces/IPrefsQuery.h"
#include "platform/DeviceStream.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/ConsoleMessages.h"
#include "tests/support/host/TestHost.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace {

using NS_Utilities::TDocuSaveLoad;

/// Picks `file` in every file dialog. The questions are the real ones.
struct FileChooser : NS_Utilities::DocumentDialogs
{
    QString chooseFileToSave(QWidget *, const QString &, const QString &, QString *) override
    {
        return choose();
    }
    QString chooseFileToLoad(QWidget *, const QString &, const QString &, QString *) override
    {
        return choose();
    }

    // An empty path stands for a cancelled dialog. The path is read last, so what happens during
    // the dialog may still change it.
    QString choose()
    {
        ++timesAsked;
        // The callback is taken out before it is called, so it runs for one dialog only, even if
        // it brings up another.
        if (whileChoosing)
            std::exchange(whileChoosing, {})();
        return file;
    }

    QString file;
    int timesAsked = 0;
    /// What happens while the next file dialog is up.
    std::function<void()> whileChoosing;
};

class SessionActions : public testing::Test
{
protected:
    SessionActions() { restart(); }

    void restart(const TestHostOptions &options = {})
    {
        // The old host has to be gone before the new one is made; the assignment alone would build
        // the new one while the old still lives. The new host has a new document, which needs the
        // chooser again.
        host.reset();
        host = std::make_unique<TestHost>(options);
        document().DSL_setDialogs(&chooser);
    }

    IMemAPI &api() const { return *host->api(); }
    TDocuSaveLoad &document() const { return dynamic_cast<TDocuSaveLoad &>(*api().MAPI_qself()); }

    int fader() const { return api().readValue(host->address("kInputFader/kFader")); }
    void moveFader(int value) const
    {
        api().writeValue(host->address("kInputFader/kFader"), value);
        host->settle();
    }

    // Tries the lock from a thread of its own, so that a lock held by the calling thread counts as
    // well. A try that succeeds is undone on the same thread, which leaves the model as it was,
    // and join() makes the result ready to read.
    static bool isLocked(const IMemAPI &model)
    {
        bool locked = false;
        std::jthread([&] {
            locked = model.MAPI_tryLock() != S_OK;
            if (!locked)
                model.MAPI_lock(false);
        }).join();
        return locked;
    }

    /// A command holds the model's lock until it starts.
    void run(const QString &item)
    {
        host->menuItem("File/" + item)->trigger();
        // Handles events until the command has let go of the lock, which means that it has
        // started. Triggering alone runs nothing, so a test that checked right after it would see
        // the state from before. A failure here leaves only this helper, and the calling test goes
        // on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !isLocked(api()); }));
        host->settle();
    }

    void saveAs(const QString &name)
    {
        chooser.file = folder.filePath(name);
        run("Save Session As...");
        // The document's name may differ from the one asked for, as "show" becomes show.cvx2.
        // Keeping it here lets the next open find the file just saved.
        chooser.file = document().DSL_documentName();
    }

    /// On a thread of the host's, while the GUI thread goes on.
    void loadAsTheHost(const QByteArray &session)
    {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(session);
        buffer->open(QIODevice::ReadOnly);
        const ComPtr<IStream> stream = createDeviceStream(std::move(buffer));
        const auto persist = host->query<IPersistStream>(IID_IPersistStream);
        // Calling get() at once would block the GUI thread, so the future is polled while events
        // are handled. Should the wait time out, the future's destructor still waits for the
        // thread, and it runs before the stream and interface that the thread uses are released.
        auto loaded = std::async(std::launch::async, [&] { return persist->Load(stream.get()); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return loaded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_EQ(loaded.get(), S_OK);
        host->settle();
    }

    static QByteArray contentsOf(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty result as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The fader of the session that `path` holds, which tells the sessions of a test apart.
    std::optional<int> faderIn(const QString &path) const
    {
        QFile file(path);
        Console::Session session;
        // An unreadable file gives no value, and neither does a session without the fader. An
        // empty optional differs from every int, so a comparison with fader() then counts the file
        // as another session's.
        if (!file.open(QIODevice::ReadOnly) || Console::decodeSession(file, session) != S_OK)
            return std::nullopt;
        const TSingleBaseAddress at = host->address("kInputFader/kFader");
        const Console::Address fader{
            .element = at.element, .index = at.index, .channel = at.channel};
        for (const Console::Assignment &assignment : session.values) {
            if (assignment.address == fader)
                return assignment.value;
        }
        return std::nullopt;
    }

    QTemporaryDir folder;
    FileChooser chooser;
    MessageAnswers user;
    // Declared last and so destroyed first: the document in it holds a pointer to the chooser,
    // which has to outlive it.
    std::unique_ptr<TestHost> host;
};

} // namespace

TEST_F(SessionActions, ANewRunFindsEveryValueAndWindowAgain)
{
    moveFader(400);
    host->pick("Windows/Library/GEQ Library")->parentWidget()->move(40, 30);
    host->pick("Windows/Utility/Preference");
    const QByteArray layout = host->saveLayout();
    saveAs("show");
    EXPECT_FALSE(document().DSL_documentDirty());

    restart();
    // Makes sure that the 400 found below comes from the file and was not simply kept.
    EXPECT_NE(fader(), 400);
    EXPECT_EQ(api().MAPI_prefs()->value(ePrefWorkingFolder).toString(), folder.path() + '/');
    run("Open Session...");

    EXPECT_EQ(fader(), 400);
    // The windows may reach their places only after the command has ended, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->saveLayout() == layout; }));
}

TEST_F(SessionActions, CancelChangesNothing)
{
    moveFader(400);
    // The session has no file yet, so a plain save asks for one; the chooser's path is empty,
    // which cancels it.
    run("Save Session...");
    EXPECT_EQ(chooser.timesAsked, 1);
    for (const char *item : {"New Session", "Open Session..."}) {
        // Cancel at the question about unsaved changes ends the command before a file dialog, so
        // the count stays at 1. The open and the save as below then bring it to 3.
        user.press(QMessageBox::Cancel);
        run(item);
    }
    // Not saving first is no leave to drop the session before a file has been picked.
    user.press(QMessageBox::No);
    run("Open Session...");
    run("Save Session As...");
    EXPECT_EQ(chooser.timesAsked, 3);
    EXPECT_EQ(fader(), 400);
    EXPECT_TRUE(document().DSL_documentDirty());

    // A new session has nothing to undo, which the menu must show without being opened again.
    const QAction *undo = host->menuItem("Edit/Undo");
    EXPECT_TRUE(undo->isEnabled());
    user.press(QMessageBox::No);
    run("New Session");
    EXPECT_NE(fader(), 400);
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(SessionActions, AFailedOpenSaysWhyAndKeepsTheSession)
{
    saveAs("damaged");
    const QString damaged = chooser.file;
    // Cutting the file to 100 bytes leaves one that exists but cannot be loaded.
    ASSERT_TRUE(QFile::resize(damaged, 100));
    moveFader(400);
    // Saving also clears the change mark, so the open below asks nothing first and the one queued
    // Ok goes to the error message.
    saveAs("show");

    chooser.file = damaged;
    user.press(QMessageBox::Ok);
    run("Open Session...");

    EXPECT_TRUE(user.lastText().startsWith("Load operation not complete due to an error.\n\n"));
    EXPECT_FALSE(user.lastText().contains("error code"));
    EXPECT_EQ(fader(), 400);
}

// A command that fails puts back the document state it found. If another session has come in
// meanwhile, that state belongs to the old one, and restoring its name would let a plain save
// write the new session over show.cvx2. Both interruptions are tried with both commands.
TEST_F(SessionActions, ASessionThatAnotherTookThePlaceOfIsNotSavedUnasked)
{
    // Where a save to no name of its own would land.
    const QString started = QDir::currentPath();
    // A file saved under a default name would land in the current folder, so the test moves there
    // to be able to look for one.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto goBack = qScopeGuard([&] { QDir::setCurrent(started); });

    saveAs("damaged");
    const QString damaged = chooser.file;
    ASSERT_TRUE(QFile::resize(damaged, 100));
    moveFader(400);
    const QByteArray hostSession = host->saveSession();

    // What takes the session's place while a command waits for the user.
    const std::pair<const char *, std::function<void()>> interruptions[] = {
        {"a new session picked meanwhile", [this] { run("New Session"); }},
        {"a session that the host loads", [this, &hostSession] { loadAsTheHost(hostSession); }},
    };
    // Commands that then come to nothing, and give the session back what it was before.
    const std::pair<const char *, std::function<void(const std::function<void()> &)>> commands[] = {
        {"a save as, cancelled when it asks to overwrite",
         [this](const std::function<void()> &meanwhile) {
             // This file exists from the start of the round, so choosing it brings up the
             // overwrite question in which the interruption takes place.
             chooser.file = folder.filePath("show.cvx2");
             user.respond([meanwhile](QMessageBox &question) {
                 meanwhile();
                 question.reject();
             });
             run("Save Session As...");
         }},
        {"an open of a damaged file",
         [this, &damaged](const std::function<void()> &meanwhile) {
             // The interruption happens in the file dialog here, before the load fails; the queued
             // Ok closes the error message.
             chooser.file = damaged;
             chooser.whileChoosing = meanwhile;
             user.press(QMessageBox::Ok);
             run("Open Session...");
         }},
    };
    for (const auto &[interruption, meanwhile] : interruptions) {
        for (const auto &[command, perform] : commands) {
            SCOPED_TRACE(QString("%1 during %2").arg(interruption, command).toStdString());
            // Leaves the session saved and unchanged, so that a New Session during the command has
            // no reason to ask about changes.
            saveAs("show");
            const QByteArray ownFile = contentsOf(folder.filePath("show.cvx2"));
            perform(meanwhile);
            EXPECT_FALSE(document().DSL_documentSaved());

            const int asked = chooser.timesAsked;
            chooser.file = folder.filePath("named");
            run("Save Session...");
            // One more file dialog shows that the document had no name left to save under.
            EXPECT_EQ(chooser.timesAsked, asked + 1) << "the session was saved without a name";
            EXPECT_EQ(contentsOf(folder.filePath("show.cvx2")), ownFile);
            EXPECT_EQ(QDir().entryList({"Untitled*"}), QStringList());
            // Proves that the save did land in the chosen file. Removing both files also spares
            // the next round an overwrite question.
            EXPECT_TRUE(QFile::remove(folder.filePath("named.cvx2")));
            QFile::remove(folder.filePath("show.cvx2"));
        }
    }
}

// Here the load races the command itself and does not wait for a dialog. Each round starts a host
// thread that loads a session with the fader at 700 while this thread saves or opens one with 400,
// at a random distance in time. Whichever wins, the document may not end up naming a file that
// holds the other session.
TEST_F(SessionActions, ASessionThatTheHostLoadsWhileAFileIsWrittenOrReadIsNotSavedUnderIt)
{
    const QString show = folder.filePath("show.cvx2");
    moveFader(700);
    const QByteArray hostSession = host->saveSession();
    moveFader(400);
    saveAs("show");
    const QByteArray ownFile = contentsOf(show);
    const auto persist = host->query<IPersistStream>(IID_IPersistStream);
    // Makes a new stream for each load, since loading uses the stream up. The temporary stream
    // lives until Load() has returned.
    const auto loadOnce = [&] {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(hostSession);
        buffer->open(QIODevice::ReadOnly);
        return persist->Load(createDeviceStream(std::move(buffer)).get());
    };
    // Each round begins with the session of its own file.
    const auto reopen = [&] {
        // The round before may have written another session here, so the file is made again from
        // the bytes kept at the start. Opening it then gives the document its name and the fader
        // its 400.
        ASSERT_TRUE(QFile::remove(show));
        QFile file(show);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ownFile) == ownFile.size());
        file.close();
        chooser.file = show;
        ASSERT_EQ(document().DSL_load(nullptr), S_OK);
        ASSERT_TRUE(document().DSL_documentSaved() && fader() == 400);
    };

    // As the File menu runs them, without its pause before each command. A save that comes after
    // the load asks for a name, and is cancelled.
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"a plain save",
         [&] {
             chooser.file.clear();
             const HRESULT result = document().DSL_save(nullptr);
             // S_OK means that the save came first and used the file's name. E_ABORT means that
             // the load came first: the document had no name, and the empty path cancelled the
             // dialog.
             EXPECT_TRUE(result == S_OK || result == E_ABORT);
         }},
        {"an open", [&] { EXPECT_EQ(document().DSL_load(nullptr), S_OK); }},
    };
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // Where each round takes ten to thirty times as long, and still meets the race as often.
    constexpr int kRounds = 40;
#else
    constexpr int kRounds = 150;
#endif
    using Clock = std::chrono::steady_clock;
    const auto timeOf = [](const std::function<void()> &work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    };
    // Spins because the distances can be far shorter than the time by which a sleep may overrun.
    const auto spinFor = [](std::chrono::nanoseconds shift) {
        for (const Clock::time_point end = Clock::now() + shift; Clock::now() < end;) {
        }
    };
    // The fixed seed repeats the same engine sequence in each run, while the distances still scale
    // with the times measured below.
    std::mt19937 random(39);
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        reopen();
        // Both are timed once per command, to set the ranges from which the rounds draw.
        const std::chrono::nanoseconds commandTakes = timeOf(command);
        const std::chrono::nanoseconds loadTakes = timeOf([&] { EXPECT_EQ(loadOnce(), S_OK); });
        host->settle();

        int savedUnderAnother = 0;
        int writtenOverAnother = 0;
        for (int round = 0; round < kRounds; ++round) {
            reopen();
            // The load lands anywhere from the command's start to a little after its end.
            using Shift = std::uniform_int_distribution<std::chrono::nanoseconds::rep>;
            // The command starts after lead, the load after delay. With a load of 2 ms and a
            // command of 5 ms, lead 2 and delay 0 let the load end about where the command starts,
            // and lead 0 and delay 5 let it start about where the command ends.
            const std::chrono::nanoseconds lead(Shift(0, loadTakes.count())(random));
            const std::chrono::nanoseconds delay(Shift(0, commandTakes.count())(random));
            std::atomic<bool> go = false;
            std::jthread hostThread([&] {
                // Waits for the signal so that the time needed to start the thread does not add to
                // the delay.
                while (!go) {
                }
                spinFor(delay);
                EXPECT_EQ(loadOnce(), S_OK);
            });
            go = true;
            spinFor(lead);
            command();
            // The load has to be over before the document is examined, or the checks would race it
            // as well.
            hostThread.join();
            host->settle();

            // Saved, the document names a file that holds another session, which a plain save
            // then writes over without asking.
            if (document().DSL_documentSaved()
                && faderIn(document().DSL_documentName()) != fader()) {
                // Without a change mark nothing would warn the user that the named file holds
                // something else.
                savedUnderAnother += !document().DSL_documentDirty();
                const int asked = chooser.timesAsked;
                chooser.file = folder.filePath("named.cvx2");
                EXPECT_EQ(document().DSL_save(nullptr), S_OK);
                // A save that brought up no file dialog has used the document's name and so
                // written over the other session's file.
                writtenOverAnother += chooser.timesAsked == asked;
                QFile::remove(chooser.file);
            }
        }
        // Checked once after the rounds, so that a failure tells how often the race was lost.
        EXPECT_EQ(savedUnderAnother, 0) << "rounds that ended saved and clean under a file that "
                                           "holds another session";
        EXPECT_EQ(writtenOverAnother, 0) << "plain saves that wrote over another session's file";
    }
}

// Each dialog opens over a changed session, and the host loads an unchanged one while it is up.
// The command then comes to nothing, and giving up must not hand the old change mark to the new
// session.
TEST_F(SessionActions, ASessionThatTheHostLoadsDuringADialogComesWithoutTheMarkOfTheOneBefore)
{
    const QByteArray hostSession = host->saveSession();
    const QString notASession = folder.filePath("notes.cvx2");
    QFile notes(notASession);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("notes") == 5);
    notes.close();

    const struct
    {
        const char *command;
        const char *item;
        // Left empty where the user cancels.
        QString file;
        int messages;
    } dialogs[] = {
        {.command = "an open, cancelled", .item = "Open Session...", .messages = 0},
        {.command = "an open of a file that is not there",
         .item = "Open Session...",
         .file = folder.filePath("gone.cvx2"),
         .messages = 2},
        {.command = "an open of a file that holds no session",
         .item = "Open Session...",
         .file = notASession,
         .messages = 1},
        {.command = "a save as, cancelled", .item = "Save Session As...", .messages = 0},
    };
    int round = 0;
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog.command);
        // A new name for each round avoids the overwrite question, for which no answer is queued.
        saveAs(QString("show %1").arg(++round));
        moveFader(400 + round);
        // Opening first asks about the changed session, while saving under a new name does not.
        // Answers are used in the order queued, so this one goes before those for the error
        // messages.
        if (QString(dialog.item).startsWith("Open"))
            user.press(QMessageBox::No);
        for (int message = 0; message < dialog.messages; ++message)
            user.press(QMessageBox::Ok);
        chooser.file = dialog.file;
        chooser.whileChoosing = [this, &hostSession] { loadAsTheHost(hostSession); };
        run(dialog.item);

        // E_FAIL is the answer for an unchanged session here; a changed one gives S_OK, as the
        // next test expects.
        EXPECT_EQ(host->query<IPersistStream>(IID_IPersistStream)->IsDirty(), E_FAIL);
        // Nor may New ask whether to save changes.
        run("New Session");
    }
}

// The question is about the session that was open when it appeared. If the host replaces that
// session before the answer, Yes would save the wrong session over show.cvx2 and No would throw
// away changes nobody asked about. The command therefore has to end without a file dialog, leaving
// the host's session at 650, still marked as changed and without a file name.
TEST_F(SessionActions, AnAnswerAboutASessionThatTheHostReplacedMeanwhileTouchesNeitherSession)
{
    moveFader(700);
    const QByteArray hostSession = host->saveSession();
    const std::pair<QMessageBox::StandardButton, const char *> answers[] = {
        {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}};
    for (const auto &[answer, name] : answers) {
        for (const char *item : {"New Session", "Open Session..."}) {
            SCOPED_TRACE(QString("%1 answered %2").arg(item, name).toStdString());
            saveAs("show");
            const QByteArray ownFile = contentsOf(folder.filePath("show.cvx2"));
            // The change makes both commands ask, which gives the host its moment.
            moveFader(400);
            user.respond([&](QMessageBox &box) {
                loadAsTheHost(hostSession);
                // The console changes the host's session before the user answers.
                moveFader(650);
                box.button(answer)->click();
            });
            const int asked = chooser.timesAsked;
            run(item);

            EXPECT_EQ(chooser.timesAsked, asked) << "a file dialog came up";
            EXPECT_EQ(fader(), 650);
            EXPECT_EQ(host->query<IPersistStream>(IID_IPersistStream)->IsDirty(), S_OK)
                << "the console's change to the host's session lost its mark";
            EXPECT_EQ(contentsOf(folder.filePath("show.cvx2")), ownFile);
            EXPECT_FALSE(document().DSL_documentSaved());
            QFile::remove(folder.filePath("show.cvx2"));
        }
    }
}

TEST_F(SessionActions, AFailedSaveIsReported)
{
    moveFader(400);
    // The failure brings up two messages, one after the other, and the last one carries the error
    // number.
    user.press(QMessageBox::Ok);
    user.press(QMessageBox::Ok);
    saveAs("no such folder/show");

    EXPECT_EQ(user.lastText(), "Action failed!\n\n[error:-2147467259]");
    EXPECT_TRUE(document().DSL_documentDirty());
}

TEST_F(SessionActions, ACommandThatHasNotStartedEndsWithTheAddOn)
{
    // Keeps the model alive beyond the component, so that its lock can still be examined.
    const ComPtr<IMemAPI> model(&api());
    host->menuItem("File/Save Session...")->trigger();
    // No events are handled after the trigger, so the command is still waiting with the lock.
    // Releasing the component has to drop the command and the lock with it.
    EXPECT_TRUE(isLocked(*model));

    host->releaseComponent();
    EXPECT_FALSE(isLocked(*model));
}

TEST_F(SessionActions, ACommandThatHasNotStartedLetsGoBeforeTheComponentWaitsForItsThreads)
{
    restart({.midi = true});
    const ComPtr<IMemAPI> model(&api());
    host->site().receive(ConsoleMessages::presence());
    host->menuItem("File/Save Session...")->trigger();
    ASSERT_TRUE(isLocked(*model));

    // Its drain may wait for the lock that the command holds; whether it does or not, the
    // component must not wait for the pusher while the lock is held.
    host->site().receive(ConsoleMessages::change(host->address("kInputFader/kFader"), 100));
    // If the component waited for its threads first, one of them could be waiting for the lock
    // that only the dropped command gives back, and this call would never return.
    host->releaseComponent();
    EXPECT_FALSE(isLocked(*model));
}

TEST_F(SessionActions, UndoAndRedoAreOfferedExactlyWhenPossible)
{
    // Their shortcuts must come alive without the menu being opened again.
    QAction *undo = host->menuItem("Edit/Undo");
    QAction *redo = host->menuItem("Edit/Redo");
    EXPECT_FALSE(undo->isEnabled() || redo->isEnabled());

    const int before = fader();
    moveFader(400);
    EXPECT_TRUE(undo->isEnabled() && !redo->isEnabled());

    undo->trigger();
    // The value and the menu items are checked after settling, since their state may follow the
    // undo only later.
    host->settle();
    EXPECT_EQ(fader(), before);
    EXPECT_TRUE(!undo->isEnabled() && redo->isEnabled());

    redo->trigger();
    EXPECT_EQ(fader(), 400);
}

TEST_F(SessionActions, TheViewMenuNeverShowsItsPlaceholder)
{
    host->pick("Windows/Utility/Preference");
    EXPECT_TRUE(host->menuItem("View"));
    EXPECT_FALSE(host->menuItem("View/N/A"));
}

TEST_F(SessionActions, AFileOfTheFirstVersionStillOpensWithItsWindowsAndPreferences)
{
    struct Window
    {
        const char *name;
        QPoint position;
        // Stays an invalid QVariant for a window that saves no page, such as Preference.
        QVariant page;
    };
    const Window saved[] = {
        {.name = "Library Window", .position = {40, 30}, .page = 9U},
        {.name = "SceneWindow", .position = {420, 60}, .page = 3U},
        {.name = "EFFECT", .position = {120, 300}, .page = 2},
        {.name = "Preference", .position = {600, 340}},
    };
    QFile fixture(CORVEX2_SOURCE_DIR "/tests/addons/session/fixtures/version1.cvx2");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray file = fixture.readAll();
    // The command opens a copy in the temporary folder, so the fixture itself is left alone.
    chooser.file = folder.filePath("show.cvx2");
    ASSERT_TRUE(fixture.copy(chooser.file));

    // From a file, and from a host that kept it.
    for (const bool fromHost : {false, true}) {
        SCOPED_TRACE(fromHost);
        // A new host for each way in, so that nothing from the first load can make the second look
        // right.
        restart();
        if (fromHost) {
            // The host's form puts the length before the file as four big-endian bytes: 1000 bytes
            // would give 00 00 03 E8.
            QByteArray framed(4, '\0');
            qToBigEndian(quint32(file.size()), framed.data());
            ASSERT_EQ(host->loadSession(framed + file), S_OK);
        } else {
            run("Open Session...");
        }
        EXPECT_EQ(fader(), 400);
        EXPECT_EQ(api().MAPI_prefs()->value(ePrefMidiChannel), 3);
        EXPECT_EQ(host->workspace()->background().color(), QColor(40, 90, 120));
        const QList<QWidget *> editors = host->editors();
        QDataStream layout(host->saveLayout());
        // The loop uses one index for both lists, so their lengths have to agree first. The table
        // is in the order in which the windows are restored.
        ASSERT_EQ(editors.size(), std::size(saved));
        for (qsizetype at = 0; at < editors.size(); ++at) {
            SCOPED_TRACE(saved[at].name);
            EXPECT_EQ(editors[at]->objectName(), saved[at].name);
            EXPECT_EQ(editors[at]->parentWidget()->pos(), saved[at].position);
            QVariant key, geometry, page, state;
            // The layout holds four values per window, one window after another. All four must be
            // read, though only the page is compared, or the next window would start at the wrong
            // value.
            layout >> key >> geometry >> page >> state;
            EXPECT_EQ(page, saved[at].page);
        }
    }
}
