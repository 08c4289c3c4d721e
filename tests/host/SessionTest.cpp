/*
 * Drives the host window the way a user would: start a session, move a fader, save, open and
 * close, with file dialogs and message boxes answered by the test. The Session fixture supplies
 * the steps. makeFile() writes a session with a known fader value, document() reaches the save and
 * load code with a chosen file, close() lines up the answers to the questions, and faderIn() reads
 * a file back through a fresh start. What a file really holds is thus checked by its fader value
 * and not by its bytes.
 */
#include "tests/host/HostFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LonelyFifo.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Stands in for the file dialogs and returns the same path for saving and loading. An empty path
// acts as a dialog that the user cancelled.
class ChosenFile : public NS_Utilities::DocumentDialogs
{
public:
    QString chooseFileToSave(QWidget *, const QString &, const QString &, QString *) override
    {
        return path;
    }
    QString chooseFileToLoad(QWidget *, const QString &, const QString &, QString *) override
    {
        return path;
    }

    QString path;
};

class Session : public HostFixture
{
protected:
    // Members of this class are destroyed before those of the base. Without the reset the window
    // would outlive m_dialogs, to which document() has handed out a pointer, and m_folder, where
    // its files are.
    ~Session() override { m_window.reset(); }

    /// As the File menu reaches it, with a user who picks `file` in every file dialog.
    NS_Utilities::TDocuSaveLoad &document(const QString &file)
    {
        // The cast is to a reference, so a model without this interface throws std::bad_cast here
        // instead of giving a null pointer.
        auto &document = dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*model().MAPI_qself());
        m_dialogs.path = file;
        document.DSL_setDialogs(&m_dialogs);
        return document;
    }

    // Starts an offline session of its own and leaves it open after saving, with `name` as its
    // file. Some tests go on working in that session, others start the next one from the returned
    // path.
    QString makeFile(const QString &name, int faderValue)
    {
        QString file = m_folder.filePath(name);
        start({.offline = true});
        moveFader(faderValue);
        EXPECT_EQ(document(file).DSL_save(m_window.get(), 0), S_OK);
        return file;
    }

    // start() returns the error text, so an empty string means that the file was opened.
    int faderIn(const QString &file)
    {
        EXPECT_EQ(start({.offline = true, .sessionFile = file}), "");
        return fader();
    }

    // Polls until the title matches, because it may change only after events have been handled.
    // The application's suffix is removed first, which leaves the file name and, for unsaved
    // changes, the star.
    void expectTitle(const QString &expected) const
    {
        const auto title = [this] {
            return m_window->windowHandle()->title().remove(" - CORVEX2 Editor");
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return title() == expected; }))
            << qPrintable(title()) << " instead of " << qPrintable(expected);
    }

    // The answers must be given before the window closes, since the questions come up inside that
    // call. Returns false if the window refused to close. An empty list stands for a close without
    // questions.
    bool close(const QList<QMessageBox::StandardButton> &answers)
    {
        for (const QMessageBox::StandardButton answer : answers)
            m_user.press(answer);
        return m_window->close();
    }

    QTemporaryDir m_folder;
    ChosenFile m_dialogs;
};

TEST_F(Session, StartsCleanWithThePageFillingAWindowThatFitsTheScreen)
{
    ASSERT_EQ(start({.offline = true}), "");
    expectTitle("Untitled");
    const QSize room = m_window->screen()->availableSize();
    EXPECT_TRUE(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
    // A window manager would not make it any smaller, whatever the size of the screen.
    EXPECT_EQ(m_window->minimumSizeHint().boundedTo(room), m_window->minimumSizeHint());

    const QWidget *page = find<QMenuBar>()->parentWidget();
    EXPECT_TRUE(page->isVisible());
    m_window->resize(777, 555);
    // The width 777 was set on the window just before, so the page has to follow a resize as well
    // as fill its parent at the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->width() == 777; }));
    EXPECT_EQ(page->geometry(), page->parentWidget()->rect());
    EXPECT_TRUE(close({}));
}

TEST_F(Session, ClosingAsksSaveDiscardOrCancel)
{
    const QString file = makeFile("show.cvx2", 100);
    EXPECT_EQ(faderIn(file), 100);
    expectTitle("show.cvx2");

    moveFader(200);
    expectTitle("show.cvx2*");
    EXPECT_FALSE(close({QMessageBox::Cancel}));
    EXPECT_EQ(m_user.lastText(), "Save changes to show.cvx2?");
    EXPECT_TRUE(close({QMessageBox::Discard}));
    // The file still holds 100 and not 200, so Discard wrote nothing.
    EXPECT_EQ(faderIn(file), 100);

    moveFader(300);
    EXPECT_TRUE(close({QMessageBox::Save}));

    // The File menu reads what the host has written.
    start({.offline = true});
    EXPECT_EQ(document(file).DSL_load(m_window.get(), 0), S_OK);
    EXPECT_EQ(fader(), 300);
}

TEST_F(Session, SavingGoesToTheFileLastOpenedOrSaved)
{
    const QString first = makeFile("first.cvx2", 1);
    const QString second = makeFile("second.cvx2", 2);

    // A relative path must lead to the same file later on, and the title must show the bare file
    // name.
    faderIn(QDir::current().relativeFilePath(first));
    moveFader(11);
    // The dialog has no file to offer here, so this save succeeds only if it goes to the file
    // named at the start.
    EXPECT_EQ(document({}).DSL_save(m_window.get(), 0), S_OK);
    expectTitle("first.cvx2");

    // Loading moves the target of later saves: 22 goes to the second file, while the first keeps
    // the 11 saved before.
    EXPECT_EQ(document(second).DSL_load(m_window.get(), 0), S_OK);
    expectTitle("second.cvx2");
    moveFader(22);
    EXPECT_TRUE(close({QMessageBox::Save}));

    EXPECT_EQ(faderIn(first), 11);
    EXPECT_EQ(faderIn(second), 22);
}

TEST_F(Session, ANewSessionIsNotSavedOverTheLastOne)
{
    const QString old = makeFile("old.cvx2", 1);
    // A new document drops the old file name, so the next save has to ask for one. With the dialog
    // cancelled, nothing is saved and the window stays open.
    document({}).DSL_newDocument();
    moveFader(2);
    expectTitle("Untitled*");
    EXPECT_FALSE(close({QMessageBox::Save})) << "the file dialog is cancelled";

    // The chosen name has no extension. The session is read back below from new.cvx2, so saving
    // must add it.
    document(m_folder.filePath("new"));
    EXPECT_TRUE(close({QMessageBox::Save}));
    EXPECT_EQ(faderIn(old), 1);
    EXPECT_EQ(faderIn(m_folder.filePath("new.cvx2")), 2);
}

TEST_F(Session, OpeningAFifoSaysWhyAndKeepsTheSessionOpen)
{
    makeFile("show.cvx2", 1);
    const LonelyFifo fifo(m_folder.filePath("fifo.cvx2"));
    // Loading shows its error in a message box before it returns, so the answer has to be ready
    // beforehand.
    m_user.press(QMessageBox::Ok);
    EXPECT_EQ(document(fifo.path()).DSL_load(m_window.get(), 0), E_FAIL);
    EXPECT_EQ(m_user.lastText(), "'" + fifo.path() + "' is not a session file.");
    EXPECT_FALSE(fifo.blocked());
    EXPECT_EQ(fader(), 1);
    expectTitle("show.cvx2");
}

TEST_F(Session, AFailedSaveSaysSoAndKeepsTheSessionOpen)
{
    makeFile("show.cvx2", 1);
    moveFader(2);
    // Takes away the folder together with the file, so the save on closing has nowhere to write.
    ASSERT_TRUE(m_folder.remove());

    // Save answers the question about the changes, Ok the message about the failure that follows.
    EXPECT_FALSE(close({QMessageBox::Save, QMessageBox::Ok}));
    EXPECT_TRUE(m_user.lastText().startsWith("Could not write")) << qPrintable(m_user.lastText());
    EXPECT_FALSE(close({QMessageBox::Cancel})) << "the changes are still unsaved";
}

TEST_F(Session, SavingToAFullDiskOnClosingKeepsTheOldFile)
{
    const QString file = makeFile("show.cvx2", 1);
    moveFader(2);
    // The lambda limits the life of FullDisk to the attempt to close, so that the file is read
    // back below under normal conditions.
    const bool closed = [&] {
        const FullDisk disk;
        return close({QMessageBox::Save, QMessageBox::Ok});
    }();
    EXPECT_FALSE(closed);
    EXPECT_EQ(faderIn(file), 1);
}

TEST(Host, ReportsAMissingComponent)
{
    HostWindow window("/no/such/component.so");
    QString error;
    EXPECT_FALSE(window.start({.offline = true}, &error));
    EXPECT_TRUE(error.startsWith("The editor component is missing"));
}

} // namespace
