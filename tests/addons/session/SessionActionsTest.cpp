#include "interfaces/IPrefsQuery.h"
#include "platform/DeviceStream.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/ConsoleMessages.h"
#include "tests/support/host/TestHost.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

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

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>

namespace {

using NS_Utilities::TDocuSaveLoad;

/// Picks `file` in every file dialog. The questions are the real ones.
struct FileChooser : NS_Utilities::DocumentDialogs
{
    QString chooseFileToSave(QWidget *, const QString &, const QString &, QString *) override
    {
        ++timesAsked;
        return file;
    }
    QString chooseFileToLoad(QWidget *, const QString &, const QString &, QString *) override
    {
        ++timesAsked;
        if (whileChoosing)
            std::exchange(whileChoosing, {})();
        return file;
    }

    QString file;
    int timesAsked = 0;
    /// What the user does while the dialog to open a file is up.
    std::function<void()> whileChoosing;
};

class SessionActions : public testing::Test
{
protected:
    SessionActions() { restart(); }

    void restart(const TestHostOptions &options = {})
    {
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
        ASSERT_TRUE(QTest::qWaitFor([this] { return !isLocked(api()); }));
        host->settle();
    }

    void saveAs(const QString &name)
    {
        chooser.file = folder.filePath(name);
        run("Save Session As...");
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
        auto loaded = std::async(std::launch::async, [&] { return persist->Load(stream.get()); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return loaded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_EQ(loaded.get(), S_OK);
        host->settle();
    }

    static QByteArray contentsOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    FileChooser chooser;
    MessageAnswers user;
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
    EXPECT_NE(fader(), 400);
    EXPECT_EQ(api().MAPI_prefs()->value(ePrefWorkingFolder).toString(), folder.path() + '/');
    run("Open Session...");

    EXPECT_EQ(fader(), 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->saveLayout() == layout; }));
}

TEST_F(SessionActions, CancelChangesNothing)
{
    moveFader(400);
    run("Save Session...");
    EXPECT_EQ(chooser.timesAsked, 1);
    for (const char *item : {"New Session", "Open Session..."}) {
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
    ASSERT_TRUE(QFile::resize(damaged, 100));
    moveFader(400);
    saveAs("show");

    chooser.file = damaged;
    user.press(QMessageBox::Ok);
    run("Open Session...");

    EXPECT_TRUE(user.lastText().startsWith("Load operation not complete due to an error.\n\n"));
    EXPECT_FALSE(user.lastText().contains("error code"));
    EXPECT_EQ(fader(), 400);
}

TEST_F(SessionActions, ASessionThatAnotherTookThePlaceOfIsNotSavedUnasked)
{
    // Where a save to no name of its own would land.
    const QString started = QDir::currentPath();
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
             chooser.file = folder.filePath("show.cvx2");
             user.respond([meanwhile](QMessageBox &question) {
                 meanwhile();
                 question.reject();
             });
             run("Save Session As...");
         }},
        {"an open of a damaged file",
         [this, &damaged](const std::function<void()> &meanwhile) {
             chooser.file = damaged;
             chooser.whileChoosing = meanwhile;
             user.press(QMessageBox::Ok);
             run("Open Session...");
         }},
    };
    for (const auto &[interruption, meanwhile] : interruptions) {
        for (const auto &[command, perform] : commands) {
            SCOPED_TRACE(QString("%1 during %2").arg(interruption, command).toStdString());
            saveAs("show");
            const QByteArray ownFile = contentsOf(folder.filePath("show.cvx2"));
            perform(meanwhile);
            EXPECT_FALSE(document().DSL_documentSaved());

            const int asked = chooser.timesAsked;
            chooser.file = folder.filePath("named");
            run("Save Session...");
            EXPECT_EQ(chooser.timesAsked, asked + 1) << "the session was saved without a name";
            EXPECT_EQ(contentsOf(folder.filePath("show.cvx2")), ownFile);
            EXPECT_EQ(QDir().entryList({"Untitled*"}), QStringList());
            EXPECT_TRUE(QFile::remove(folder.filePath("named.cvx2")));
            QFile::remove(folder.filePath("show.cvx2"));
        }
    }
}

TEST_F(SessionActions, AFailedSaveIsReported)
{
    moveFader(400);
    user.press(QMessageBox::Ok);
    user.press(QMessageBox::Ok);
    saveAs("no such folder/show");

    EXPECT_EQ(user.lastText(), "Action failed!\n\n[error:-2147467259]");
    EXPECT_TRUE(document().DSL_documentDirty());
}

TEST_F(SessionActions, ACommandThatHasNotStartedEndsWithTheAddOn)
{
    const ComPtr<IMemAPI> model(&api());
    host->menuItem("File/Save Session...")->trigger();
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
    chooser.file = folder.filePath("show.cvx2");
    ASSERT_TRUE(fixture.copy(chooser.file));

    // From a file, and from a host that kept it.
    for (const bool fromHost : {false, true}) {
        SCOPED_TRACE(fromHost);
        restart();
        if (fromHost) {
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
        ASSERT_EQ(editors.size(), std::size(saved));
        for (qsizetype at = 0; at < editors.size(); ++at) {
            SCOPED_TRACE(saved[at].name);
            EXPECT_EQ(editors[at]->objectName(), saved[at].name);
            EXPECT_EQ(editors[at]->parentWidget()->pos(), saved[at].position);
            QVariant key, geometry, page, state;
            layout >> key >> geometry >> page >> state;
            EXPECT_EQ(page, saved[at].page);
        }
    }
}
