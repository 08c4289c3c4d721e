/*
 * Drives the saving and loading of a document through scripted dialogs and a document that is
 * nothing but its text. A test queues the names and the answer that the dialogs will give, calls a
 * save, load or discard, and then compares the result code, the files in a temporary folder, the
 * messages told and the dirty and saved states. The fixture joins these parts and starts with an
 * unnamed document that has changes. The last test swaps the scripted dialogs for the real ones.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/LonelyFifo.h"
#include "tests/support/MessageAnswers.h"
#include "tests/utilities/Support.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <climits>

namespace {

using namespace NS_Utilities;
using Answer = DocumentDialogs::Answer;

// Has to match the entry for .xyz in the filter list that the dialogs are offered, since the
// extension is chosen by it.
constexpr char kXray[] = "Xray( *.xyz)";

// Stands in for the person at the dialogs. Names are taken from the front of the list, and an
// empty list or an empty name counts as a cancelled dialog. Questions get the one preset answer,
// and they are recorded together with the errors as "caption: text", so a test can check both what
// was said and that nothing was.
struct User : DocumentDialogs
{
    QString chooseFileToSave(QWidget *, const QString &from, const QString &offered,
                             QString *selectedFilter) override
    {
        start = from;
        filters = offered;
        *selectedFilter = filter;
        return files.isEmpty() ? QString() : files.takeFirst();
    }

    QString chooseFileToLoad(QWidget *parent, const QString &from, const QString &offered,
                             QString *selectedFilter) override
    {
        // Loading shares the queue, the filter and the records with saving, so a test sets up both
        // in the same way.
        return chooseFileToSave(parent, from, offered, selectedFilter);
    }

    Answer askToSaveChanges(QWidget *parent, const QString &caption, const QString &text) override
    {
        showError(parent, caption, text);
        return answer;
    }

    bool askToOverwrite(QWidget *parent, const QString &caption, const QString &text) override
    {
        // Cancel counts as a refusal here, as No does.
        return askToSaveChanges(parent, caption, text) == Answer::Yes;
    }

    void showError(QWidget *, const QString &caption, const QString &text) override
    {
        told << caption + ": " + text;
    }

    QStringList files;
    QString filter;
    Answer answer = Answer::Yes;

    QString start;
    QString filters;
    QStringList told;
};

/// Its files are its text, which must not start with "!".
struct TextDocument : TDocuSaveLoad
{
    QString DSL_applicationTitle() const override { return "Title"; }
    QString DSL_documentKind() const override { return "Kind"; }
    HRESULT DSL_newDocument() override { return S_OK; }
    void DSL_prepareLoad(int) override { text.clear(); }
    void DSL_documentHook() override {}

    HRESULT DSL_write(QDataStream &stream, int index) override
    {
        // Keeps the index of the registered extension, by which a test sees which format was asked
        // for.
        extension = index;
        stream.writeRawData(text.constData(), int(text.size()));
        // A preset failure is returned after the text has gone into the stream, so a failing save
        // has already produced data that must not reach the old file.
        return result;
    }

    HRESULT DSL_loadTest(QDataStream &stream, int) override
    {
        // Consumes one byte of the stream, so DSL_read gets the whole text only if the stream is
        // put back to its start in between.
        return stream.device()->read(1) == "!" ? E_FAIL : S_OK;
    }

    HRESULT DSL_read(QDataStream &stream, int index) override
    {
        extension = index;
        text = stream.device()->readAll();
        return result;
    }

    void DSL_documentRenamed(const QString &path) override
    {
        // Makes the path the document's own and marks it as saved. The fixture's openAs relies on
        // this to name a document without a dialog.
        settle(documentTicket(), {.path = path, .saved = true});
    }

    QByteArray text = "new";
    HRESULT result = S_OK;
    int extension = -1;
};

class Document : public testing::Test
{
protected:
    Document()
    {
        document.DSL_setDialogs(&user);
        // The order of registration gives the indices that the tests compare: 0 for .abc and 1 for
        // .xyz. The first also serves when a filter names neither.
        document.DSL_registerExtension(".abc", "Alpha");
        document.DSL_registerExtension(".xyz", "Xray");
        document.DSL_setWorkingDirectry(folder.path());
        document.DSL_setDocumentDirty(true);
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    QByteArray contents(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }

    /// Gives the document a file that holds "old", and a change.
    void openAs(const QString &name)
    {
        writeFile(path(name), "old");
        document.DSL_documentRenamed(path(name));
        // Comes after the renaming, which settles the document as saved.
        document.DSL_setDocumentDirty(true);
    }

    // Members are destroyed in reverse order, so the folder and the dialogs outlive the document
    // that uses them.
    QTemporaryDir folder;
    User user;
    TextDocument document;
};

TEST_F(Document, GivesAChosenNameTheExtensionOfTheFilter)
{
    QDir(folder.path()).mkdir("my.dir");
    // The filter decides, not the typed ending: "set.old" becomes "set.xyz", and "b.xyz" without a
    // filter becomes "b.abc". An ending that already fits is kept whatever its case, and the dot
    // in "my.dir" is not taken for the start of an extension.
    const struct
    {
        const char *chosen, *filter, *saved;
        int extension;
    } cases[] = {
        {"set.old", kXray, "set.xyz", 1},
        {"A.XYZ", kXray, "A.XYZ", 1},
        {"b.xyz", "", "b.abc", 0},
        {"my.dir/set", "All( *.*)", "my.dir/set.abc", 0},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.chosen);
        user.files = {path(each.chosen)};
        user.filter = each.filter;
        EXPECT_EQ(document.DSL_saveAs(nullptr), S_OK);
        EXPECT_EQ(document.DSL_documentName(), path(each.saved));
        EXPECT_EQ(contents(each.saved), "new");
        EXPECT_EQ(document.extension, each.extension);
    }
    EXPECT_EQ(user.filters, "Alpha( *.abc);;Xray( *.xyz)");
    // The last dialog was opened while the document still had the name from the case before, so it
    // started from there. The working directory has since followed the file into my.dir.
    EXPECT_EQ(user.start, path("b.abc"));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), path("my.dir/"));
    EXPECT_TRUE(user.told.isEmpty());
}

TEST_F(Document, SaysWhyANameIsTooLongAndThenSavesWithoutAsking)
{
    // Longer than other systems allow, but not this one.
    const QString deepName = QString(200, u'd') + '/' + QString(100, u'e');
    const QString deepFolder = path(deepName);
    ASSERT_TRUE(QDir().mkpath(deepFolder));
    const QString deep = deepFolder + "/show";
    document.DSL_setWorkingDirectry(deepFolder);
    // The first name is one byte over the limit of PATH_MAX - 1, which leaves room for the
    // terminating null. After the complaint the same save asks again and takes the second name.
    user.files = {QString(PATH_MAX, u'x'), deep};
    user.filter = kXray;
    EXPECT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_EQ(user.start, deepFolder + "/Untitled 1");
    EXPECT_EQ(user.told, QStringList{"Title - Kind: The chosen name is " + QString::number(PATH_MAX)
                                     + " bytes long, but a path can have at most "
                                     + QString::number(PATH_MAX - 1)
                                     + " bytes. Please choose a shorter one."});

    document.text = "newer";
    // The queue of names is empty by now, so this save can succeed only by going to the known file
    // without a dialog.
    EXPECT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_EQ(contents(deepName + "/show.xyz"), "newer");
    EXPECT_EQ(document.extension, 1);
}

TEST_F(Document, SavesToItsOwnFileWhateverThatIsCalled)
{
    writeFile(path("show.abc"), "another");
    // The ending .backup is not registered. A plain save must neither replace it nor end up in
    // show.abc next to it.
    openAs("show.backup");
    EXPECT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_EQ(contents("show.backup"), "new");
    EXPECT_EQ(contents("show.abc"), "another");
}

TEST_F(Document, OverwritesOnlyWithConsent)
{
    openAs("mine.abc");
    writeFile(path("other.abc"), "old");
    // The names lack their extension, so the question has to be about other.abc, the file that
    // would really be replaced.
    user.files = {path("other"), path("other")};

    user.answer = Answer::No;
    EXPECT_EQ(document.DSL_saveAs(nullptr), E_ABORT);
    EXPECT_EQ(user.told, QStringList{"Overwrite File? - Kind: A file called " + path("other.abc")
                                     + " already exists. Do you want to overwrite it?"});
    EXPECT_EQ(contents("other.abc"), "old");
    // Refusing leaves the document with the file it had, mine.abc.
    EXPECT_TRUE(document.DSL_documentSaved());

    user.answer = Answer::Yes;
    EXPECT_EQ(document.DSL_saveAs(nullptr), S_OK);
    EXPECT_EQ(contents("other.abc"), "new");
}

TEST_F(Document, KeepsTheOldFileWhenTheDocumentFailsToWrite)
{
    openAs("show.abc");
    document.result = E_UNEXPECTED;
    EXPECT_EQ(document.DSL_save(nullptr), E_UNEXPECTED);
    EXPECT_EQ(contents("show.abc"), "old");
    // What was written before the failure must not stay behind as an extra file either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"show.abc"});
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_FALSE(document.DSL_documentSaved());
    // A failure that the document itself returns is passed on to the caller without a message.
    EXPECT_TRUE(user.told.isEmpty());
}

TEST_F(Document, KeepsTheOldFileAndSaysSoWhenTheDiskIsFull)
{
    // The smaller text fails only when the file's buffer is written out.
    for (const int size : {100, 100'000}) {
        openAs("show.abc");
        document.text.fill('x', size);
        user.told.clear();

        // The lambda limits the full disk to the save, so the checks below and the next openAs can
        // use the disk normally. DSL_write still returns S_OK here, so the failure has to be
        // noticed by the code that saves.
        const HRESULT result = [&] {
            const FullDisk disk;
            return document.DSL_save(nullptr);
        }();

        EXPECT_EQ(result, E_FAIL);
        EXPECT_EQ(contents("show.abc"), "old");
        EXPECT_TRUE(document.DSL_documentDirty());
        EXPECT_EQ(user.told,
                  QStringList{"Title - Kind: Document \"" + path("show.abc") + "\" not saved."});
    }
}

TEST_F(Document, SaysWhyAFileCannotBeWritten)
{
    QWidget window;
    window.setWindowTitle("Window");
    QDir(folder.path()).mkdir("folder.abc");
    user.files = {path("missing/show"), path("folder")};

    // The caption comes from the window around the given widget, hence "Window". Without a widget,
    // as in the other tests, it is the application's title.
    EXPECT_EQ(document.DSL_save(new QWidget(&window)), E_FAIL);
    EXPECT_TRUE(user.told.value(0).startsWith("Window - Kind: Could not open '"
                                              + path("missing/show.abc") + "' for writing: No"));
    // This time the chosen path is that of an existing folder.
    EXPECT_EQ(document.DSL_save(nullptr), E_FAIL);
    EXPECT_TRUE(user.told.last().endsWith("folder.abc\" not saved."));
}

TEST_F(Document, OffersToSaveChangesBeforeTheyAreDiscarded)
{
    // Cancel changes nothing. No drops the changes and also the tie to the file, because its
    // contents differ from what the document holds. Yes saves first, so the file and the document
    // agree.
    const struct
    {
        Answer answer;
        HRESULT result;
        const char *file;
        bool dirty, saved;
    } cases[] = {
        {Answer::Cancel, E_ABORT, "old", true, true},
        {Answer::No, S_OK, "old", false, false},
        {Answer::Yes, S_OK, "new", false, true},
    };
    for (const auto &each : cases) {
        openAs("show.abc");
        user.answer = each.answer;
        EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr), each.result);
        EXPECT_EQ(contents("show.abc"), each.file);
        EXPECT_EQ(document.DSL_documentDirty(), each.dirty);
        EXPECT_EQ(document.DSL_documentSaved(), each.saved);
    }
    // Nothing is unsaved after the last case, so this call asks no fourth question and the list
    // below stays at three.
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr), S_OK);
    EXPECT_EQ(user.told,
              QStringList(3, "Save Changes... - Kind: Save changes to " + path("show.abc") + "?"));
}

TEST_F(Document, StaysDirtyWhenALoadComesToNothing)
{
    writeFile(path("foreign.abc"), "!");
    user.answer = Answer::No;
    // Answering No to the question about changes lets the load go on, but the document must not
    // count as discarded until a load really replaces it. The cases stop at ever later points: at
    // the file dialog, at opening the file and at the test of its first byte.
    const struct
    {
        QString file;
        HRESULT result;
        QString told;
    } cases[] = {
        {{}, E_ABORT, "Save changes to Untitled 1?"},
        {path("missing"), E_FAIL, "Could not open '" + path("missing.abc") + "' for reading: No"},
        {path("foreign"), E_ABORT, "Title - Kind: Different Kinds of Data!"},
    };
    for (const auto &each : cases) {
        user.files = {each.file};
        EXPECT_EQ(document.DSL_load(nullptr), each.result);
        EXPECT_TRUE(user.told.last().contains(each.told)) << qPrintable(user.told.last());
        EXPECT_TRUE(document.DSL_documentDirty());
        // DSL_prepareLoad clears the text, so "new" shows that it is not called before a file has
        // passed DSL_loadTest.
        EXPECT_EQ(document.text, "new");
    }
}

TEST_F(Document, RefusesWhatIsNoRegularFileBeforeOpeningIt)
{
    writeFile(path("real.abc"), "stored");
    QDir(folder.path()).mkdir("folder.abc");
    ASSERT_TRUE(QFile::link(path("real.abc"), path("link.abc")));
    ASSERT_TRUE(QFile::link("/dev/null", path("device.abc")));
    const LonelyFifo fifo(path("fifo.abc"));
    // Opening a pipe that has no writer would block, so the kind of file must be known before it
    // is opened. Reading the device would yield an empty text instead of "new". A link is judged
    // by its target. It comes last because its load replaces the text that the other cases expect.
    const struct
    {
        const char *name;
        HRESULT result;
        QByteArray text;
    } cases[] = {
        {"fifo", E_FAIL, "new"},
        {"folder", E_FAIL, "new"},
        {"device", E_FAIL, "new"},
        {"link", S_OK, "stored"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        user.told.clear();
        user.answer = Answer::No;
        user.files = {path(each.name)};
        const QString file = path(QString(each.name) + ".abc");
        EXPECT_EQ(document.DSL_load(nullptr), each.result);
        EXPECT_EQ(document.text, each.text);
        if (each.result == S_OK)
            continue;
        // value() yields an empty string when nothing was told, so the comparison fails instead of
        // reading past the list.
        EXPECT_EQ(user.told.value(user.told.size() - 1),
                  "Title - Kind: '" + file + "' is not a session file.");
        EXPECT_TRUE(document.DSL_documentDirty());
        EXPECT_NE(document.DSL_documentName(), file);
    }
    EXPECT_FALSE(fifo.blocked());
}

TEST_F(Document, LoadsFromTheStartAndDisownsItsFileWhenReadingFails)
{
    writeFile(path("show.xyz"), "stored");
    // Without changes no question comes up, and both loads go straight to the file dialog.
    document.DSL_setDocumentDirty(false);
    user.files = {path("show.xyz"), path("show.xyz")};
    user.filter = kXray;
    EXPECT_EQ(document.DSL_load(nullptr), S_OK);
    EXPECT_EQ(document.text, "stored");
    EXPECT_EQ(document.extension, 1);
    EXPECT_EQ(document.DSL_documentName(), path("show.xyz"));

    // A read that fails may have replaced part of the document, so it must no longer be tied to
    // the file, and it counts as changed.
    document.result = E_UNEXPECTED;
    EXPECT_EQ(document.DSL_load(nullptr), E_UNEXPECTED);
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_FALSE(document.DSL_documentSaved());
}

TEST_F(Document, FallsBackOnTheDefaultFolder)
{
    const QString fallback = QDir::cleanPath(TDocuSaveLoad::DSL_defaultWorkingDirectory()) + '/';
    document.DSL_setWorkingDirectry(".");
    EXPECT_EQ(document.DSL_getWorkingDirectry(), fallback);
    // The path need not exist. Its folder does, and that is what is returned.
    document.DSL_setWorkingDirectry(path("unborn.abc"));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), folder.path() + '/');
    // The folder vanishes after it was set, so its existence has to be checked when the directory
    // is asked for.
    folder.remove();
    EXPECT_EQ(document.DSL_getWorkingDirectry(), fallback);
}

TEST_F(Document, ChecksKindAndMajorVersion)
{
    // The text is split at semicolons and empty parts are skipped, so "a;;2.5;b;K" has four: the
    // version is the second and the kind the fourth. With three parts both checks fail, even where
    // the version itself would do. Only the whole number of the version counts: 2.99 passes for
    // 2.0, 1.9 does not.
    EXPECT_TRUE(TDocuSaveLoad::DSL_checkFileFormat(QString("K"), "a;;2.5;b;K"));
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(QString("k"), "a;2.5;b;K"));
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(QString("K"), "a;2.5;K"));
    EXPECT_TRUE(TDocuSaveLoad::DSL_checkFileFormat(2.0F, "a;2.99;b;K"));
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(2.0F, "a;1.9;b;K"));
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(2.0F, "a;2.5;b"));
}

TEST_F(Document, WorksThroughTheRealDialogs)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP()
        << "The file dialog reads the folder on a thread of Qt's own, which locks and posts "
           "where the sanitizer cannot see";
#endif
    // Null brings back the real dialogs in place of the fixture's.
    document.DSL_setDialogs(nullptr);
    MessageAnswers user;
    user.pressEscape();
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr), E_ABORT);

    writeFile(path("show.xyz"), "old");
    // The save blocks in the dialog, so the steps are queued beforehand and run in the dialog's
    // own event loop.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(kXray);
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("show");
        // accept() is protected in QFileDialog but public in QDialog.
        static_cast<QDialog *>(dialog)->accept();
    });
    // Answers the question about overwriting, which arises because "show" becomes the existing
    // show.xyz.
    user.press(QMessageBox::Yes);
    EXPECT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_EQ(contents("show.xyz"), "new");
}

} // namespace
