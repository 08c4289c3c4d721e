#include "console/Errors.h"
#include "console/parameters/ConsoleState.h"
#include "console/session/SessionFile.h"
#include "interfaces/HostMessages.h"
#include "interfaces/IClientServices.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/console/Probe.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "tests/support/model/TestPreferences.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

using namespace Console;
using NS_Utilities::DocumentDialogs;
using testing::ElementsAre;

namespace {

constexpr char kFader[] = "00kMixFader/kFader";
constexpr char kPreference[] = "0BkSetupPreference/kPreference";

struct Dialogs : DocumentDialogs
{
    QString chooseFileToSave(QWidget *, const QString &, const QString &, QString *) override
    {
        return path;
    }
    QString chooseFileToLoad(QWidget *, const QString &, const QString &, QString *) override
    {
        return path;
    }
    Answer askToSaveChanges(QWidget *, const QString &, const QString &) override { return answer; }
    void showError(QWidget *, const QString &, const QString &text) override { errors << text; }

    // Given by both file dialogs; an empty path stands for a dialog that was cancelled.
    QString path;
    Answer answer = Answer::No;
    QStringList errors;
};

/// A component whose layout is one text.
struct Services final : IClientServices
{
    HRESULT saveLayout(QDataStream *stream) override
    {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        // The hook is emptied before it runs, so a save made inside it does not start it again. It
        // runs before the layout is written, which places its effects in the middle of the save.
        if (whileSaving)
            std::exchange(whileSaving, {})();
        *stream << onScreen;
        return S_OK;
    }
    // Notes the layout without touching onScreen, so the test itself decides when the loaded
    // windows have appeared.
    HRESULT loadLayout(QDataStream *stream) override
    {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        *stream >> queued;
        return S_OK;
    }
    HRESULT reopenEditors(bool) override { return ++reopenings, S_OK; }

    HRESULT workspace(QWidget **) override { return E_FAIL; }
    HRESULT addOnFolder(IGenericEditorPluginInterface *, QString *) override { return E_FAIL; }
    HRESULT findAddOn(const QUuid *, IGenericEditorPluginInterface **) override { return E_FAIL; }
    HRESULT findEditor(const QUuid *, int, QWidget **) override { return E_FAIL; }
    HRESULT reparentEditor(QWidget *, QWidget *, const QPoint *, bool) override { return E_FAIL; }
    HRESULT openEditor(const QUuid *, int, QWidget **, const QRect *, bool) override
    {
        return E_FAIL;
    }
    HRESULT closeEditor(QWidget *) override { return E_FAIL; }
    HRESULT findMenu(const QString &, QMenu **) override { return E_FAIL; }
    HRESULT findMenuById(int, QMenu **) override { return E_FAIL; }
    HRESULT activeEditor(QWidget **) override { return E_FAIL; }
    HRESULT resetMidiPorts() override { return E_FAIL; }
    HRESULT closeMainWindow() override { return E_FAIL; }
    HRESULT showHelp(const QString &) override { return E_FAIL; }
    void *hostObject() override { return nullptr; }
    HRESULT broadcast(int) override { return E_FAIL; }

    QVariant onScreen;
    QVariant queued;
    int reopenings = 0;
    /// Stands for what another thread does while the windows are written.
    std::function<void()> whileSaving;
};

/// What the host shows of the session: its file, and a "*" while it has changes.
struct Observer final : IMPStatusObserver
{
    void documentChanged(const QString &path, bool modified) override
    {
        status = path + (modified ? "*" : "");
    }
    void onlineChanged(bool) override {}
    // Differs from an empty path, so an observer that was told of no file can be distinguished
    // from one that was not told at all.
    QString status = "untold";
};

class SessionTest : public testing::Test
{
protected:
    SessionTest()
    {
        model->MAPI_associate(nullptr, &model.preferences(), 0, &services);
        model->MAPI_uiEvent(eMenusBuilt);
        document.DSL_setDialogs(&dialogs);
        dialogs.path = folder.filePath("show.cvx2");
    }

    QByteArray save()
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        EXPECT_EQ(model->MAPI_saveViaStream(stream), S_OK);
        return bytes;
    }

    HRESULT load(const QByteArray &bytes)
    {
        QDataStream stream(bytes);
        return model->MAPI_loadViaStream(stream);
    }

    // Takes the layout out of the saved bytes and not out of the model, so it shows what a later
    // load would find.
    QVariant layoutIn(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        Session session;
        EXPECT_EQ(decodeSession(buffer, session), S_OK);
        QDataStream stream(session.layout);
        QVariant layout;
        stream >> layout;
        return layout;
    }

    QTemporaryDir folder;
    Dialogs dialogs;
    Services services;
    // Declared after the dialogs and services it is given, and so destroyed before them. The
    // document below is the same object seen through another interface, which is why it can only
    // be initialised after the model.
    TestModel model;
    NS_Utilities::TDocuSaveLoad &document =
        dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*model->MAPI_qself());
};

TEST_F(SessionTest, EveryKeptValueSurvivesAFile)
{
    const ParameterMap &map = ParameterMap::instance();
    for (const Address at : map.addresses()) {
        const TSingleBaseAddress address(at.element, at.index, at.channel);
        // Odd channels get one less than the maximum, so a file that swapped neighbouring channels
        // would not come back the same.
        if (isKept(map.parameter(at)->role))
            model->writeValue(address, model->readMaximum(address) - at.channel % 2);
    }
    model.preferences().setValue(ePrefMidiChannel, 5);
    services.onScreen = "windows";
    const QByteArray before = save();
    ASSERT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_FALSE(document.DSL_documentDirty());

    ASSERT_EQ(document.DSL_newDocument(), S_OK);
    EXPECT_EQ(model.get(kFader), 823);
    // Set to something else, so that the 5 found after loading must have come from the file.
    model.preferences().setValue(ePrefMidiChannel, 0);
    model.edit(kFader, 1);
    Probe probe(kFader);
    model.bind(&probe);

    ASSERT_EQ(document.DSL_load(nullptr), S_OK);
    model.settle();
    // Comparing the bytes of a second save covers all the kept values at once, along with the
    // layout.
    EXPECT_EQ(save(), before);
    // The probe was bound while the fader stood at 1 and hears of the load once. Channel 0 is even
    // and was saved with its full maximum of 1023.
    EXPECT_THAT(probe.values, ElementsAre(1, 1023));
    EXPECT_EQ(services.queued, "windows");
    EXPECT_EQ(model->midiCommunicationChannel(), 5);
    EXPECT_FALSE(document.DSL_documentDirty() || model->MAPI_undoAvailable());
    EXPECT_TRUE(document.DSL_documentSaved());
}

TEST_F(SessionTest, AnyDamageIsRefusedAndChangesNothing)
{
    const QByteArray good = save();
    model.edit(kFader, 1);
    const QByteArray open = save();

    // Every byte of the header and the checksum, and a spread of those between.
    for (qsizetype at = 0; at < good.size(); at += at < 20 || at > good.size() - 150 ? 1 : 97) {
        QByteArray changed = good;
        changed[at] = char(changed[at] ^ 0x01);
        ASSERT_LT(load(changed), 0) << at;
        // One byte of the mark is enough to call the rest missing; with no bytes at all there is
        // nothing to know a session by.
        ASSERT_EQ(load(good.first(at)), at == 0 ? kNotASession : kSessionTruncated) << at;
    }
    EXPECT_EQ(load(good + 'x'), kSessionDamaged);
    // Bytes 8 to 11 hold the version with the high byte first, so this turns version 1 into 2. The
    // checksum no longer matches either, so the version has to be judged before it to give this
    // answer.
    EXPECT_EQ(load(QByteArray(good).replace(11, 1, "\x02")), kSessionTooNew);
    EXPECT_EQ(load("%PDF-1.7 and so on"), kNotASession);

    // The edit to 1 must still be in place, along with its mark and its undo step, so a load may
    // not touch the model until the whole file has been accepted.
    EXPECT_EQ(save(), open);
    EXPECT_TRUE(document.DSL_documentDirty() && model->MAPI_undoAvailable());
    EXPECT_EQ(services.reopenings, 0);
}

TEST_F(SessionTest, AFailedOpenKeepsTheDocumentsFileAndFlags)
{
    ASSERT_EQ(document.DSL_save(nullptr), S_OK);
    const QString own = std::exchange(dialogs.path, folder.filePath("cut.cvx2"));
    ASSERT_TRUE(QFile::copy(own, dialogs.path) && QFile::resize(dialogs.path, 100));

    for (const bool dirty : {false, true}) {
        // Writing 823 over 823 is no change and leaves the document unmodified, while 1 marks it.
        // The failed load has to preserve either state.
        model.edit(kFader, dirty ? 1 : 823);
        EXPECT_EQ(document.DSL_load(nullptr), kSessionTruncated);
        EXPECT_EQ(document.DSL_documentDirty(), dirty);
        EXPECT_TRUE(document.DSL_documentSaved());
        EXPECT_EQ(document.DSL_documentName(), own);
    }
    QString reason;
    model->MAPI_translateErrorCode(kSessionTruncated, &reason);
    EXPECT_TRUE(reason.contains("incomplete"));
}

TEST_F(SessionTest, ASessionFromTheHostIsNotSavedOverTheFileBefore)
{
    Observer observer;
    model->MAPI_MPNotify(TMPWatchStatusMessage(&observer));
    ASSERT_EQ(document.DSL_save(nullptr), S_OK);
    EXPECT_EQ(observer.status, dialogs.path);
    ASSERT_EQ(load(save()), S_OK);
    // Nor does it go by that file's name.
    EXPECT_NE(document.DSL_documentName(), dialogs.path);
    // The observer hears of the host's load later, through the event loop, so this has to wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return observer.status.isEmpty(); }));
    dialogs.path.clear();
    // The abort shows that the save asked for a path. Had it still gone by the earlier file, it
    // would have written there without a dialog.
    EXPECT_EQ(document.DSL_save(nullptr), E_ABORT);
    // The observer is a local and dies before the model, so it has to be withdrawn here.
    model->MAPI_MPNotify(TMPWatchStatusMessage(nullptr));
}

TEST_F(SessionTest, AFileFromAnotherTableLoadsByName)
{
    // Builds a file by hand: the mark, version 1, the body with its length in front and a SHA-256
    // over all of that. As the checksum is right, the answer of a load depends on the body.
    const auto fileOf = [](const QByteArray &body) {
        QByteArray file = "CORVEX2S";
        QDataStream(&file, QIODevice::Append) << quint32(1) << body;
        return file + QCryptographicHash::hash(file, QCryptographicHash::Sha256);
    };
    QByteArray body;
    // The 2 announces two entries, each a name with its values by channel. The first name is not
    // in the table and is passed over. In the second, 7 goes to channel 0, while 5000 is out of
    // range and leaves channel 1 at its default of 823.
    QDataStream(&body, QIODevice::WriteOnly)
        << 2 << QByteArray("kGone/kLongAgo") << QList<qint32>{1, 2}
        << QByteArray("kStereoFader/kFader") << QList<qint32>{7, 5000, 9, 9, 9, 9} << QByteArray()
        << QByteArray();

    model.edit(kFader, 1);
    ASSERT_EQ(load(fileOf(body)), S_OK);
    EXPECT_EQ(model.get("00kStereoFader/kFader"), 7);
    EXPECT_EQ(model.get("01kStereoFader/kFader"), 823);
    // The file does not mention this fader, so it returns to its default and does not keep the
    // edited 1.
    EXPECT_EQ(model.get(kFader), 823);

    // Overwrites the number of entries. The checksum is made anew from the changed body, so it is
    // the impossible count that has to be refused.
    EXPECT_EQ(load(fileOf(QByteArray(body).replace(0, 4, "\xFF\xFF\xFF\xFF"))), kSessionDamaged);
}

TEST_F(SessionTest, NewAsksFirstAndKeepsThePreferences)
{
    model.edit(kFader, 1);
    model.edit(kPreference, 1);
    dialogs.answer = DocumentDialogs::Answer::Cancel;
    EXPECT_EQ(document.DSL_newDocument(), E_ABORT);
    EXPECT_EQ(model.get(kFader), 1);

    dialogs.answer = DocumentDialogs::Answer::Yes;
    // Yes saves the old document before it is cleared, to the path the dialog gives, which is why
    // the file exists below.
    EXPECT_EQ(document.DSL_newDocument(), S_OK);
    EXPECT_TRUE(QFile::exists(dialogs.path));
    EXPECT_EQ(model.get(kFader), 823);
    // A preference outlives the new document, unlike the fader, which goes back to 823.
    EXPECT_EQ(model.get(kPreference), 1);
    EXPECT_FALSE(model->MAPI_documentModified(0) || document.DSL_documentSaved());
}

TEST_F(SessionTest, TheLayoutIsKeptWhileItsWindowsAreNotOnTheScreen)
{
    services.onScreen = "first";
    const QByteArray first = save();
    services.onScreen = "second";
    ASSERT_EQ(load(first), S_OK);
    EXPECT_EQ(services.reopenings, 1);
    // The screen still says "second" here. Between a load and the reopening of its windows a save
    // has to use the loaded layout, or it would store windows that are about to be replaced.
    EXPECT_EQ(layoutIn(save()), "first");

    model->MAPI_uiEvent(eEditorsReopened);
    EXPECT_EQ(layoutIn(save()), "second");

    services.onScreen = "third";
    // The layout has to be taken during this call, since the windows are gone right after it.
    model->MAPI_setIgnoreIntermediateChanges(true);
    services.onScreen = {};
    model->MAPI_uiEvent(eUserInterfaceRemoved);
    model->MAPI_setIgnoreIntermediateChanges(false);
    model->MAPI_uiEvent(eEditorsReopened);
    // Asking the component now would give an empty layout. The reopened editors do not change
    // that, as the interface was removed and no menus have been built since.
    EXPECT_EQ(layoutIn(save()), "third");
}

TEST_F(SessionTest, ASessionThatTheHostLoadsWhileThePageGoesIsTheOneKept)
{
    // Waiting blocks the GUI thread, so whatever the load has queued for it is still pending when
    // this returns.
    const auto onTheHostsThread = [this](const QByteArray &session) {
        const std::unique_ptr<QThread> host(
            QThread::create([&] { EXPECT_EQ(load(session), S_OK); }));
        host->start();
        host->wait();
    };
    // An invalid QVariant is a session without windows. It has to be kept as such and not be taken
    // for a layout that is missing, which would let the old page's windows back in.
    for (const QVariant &loaded : {QVariant("loaded"), QVariant()}) {
        services.onScreen = loaded;
        const QByteArray session = save();
        // While the component is asked for its windows, or just before, when the loaded windows
        // have yet to reach it.
        for (const bool whileAsked : {true, false}) {
            SCOPED_TRACE(QString("%1, %2")
                             .arg(loaded.isValid() ? "with windows" : "without windows",
                                  whileAsked ? "while asked" : "before")
                             .toStdString());
            services.onScreen = "there when the page went";
            if (whileAsked)
                services.whileSaving = [&] { ASSERT_EQ(load(session), S_OK); };
            else
                onTheHostsThread(session);
            model->MAPI_setIgnoreIntermediateChanges(true);
            services.onScreen = {};
            model->MAPI_uiEvent(eUserInterfaceRemoved);
            model->MAPI_setIgnoreIntermediateChanges(false);
            // Checked before and after settling, because the loaded layout reaches the component
            // in between and the answer must be the same both times.
            EXPECT_EQ(layoutIn(save()), loaded);
            model.settle();
            EXPECT_EQ(layoutIn(save()), loaded);

            // Brings the page back, so that the next round starts with an interface in place.
            model->MAPI_uiEvent(eMenusBuilt);
            model->MAPI_uiEvent(eEditorsReopened);
        }
    }
}

TEST_F(SessionTest, AnEarlierReopeningDoesNotStandForALayoutThatIsStillUnderWay)
{
    services.onScreen = "loaded";
    const QByteArray session = save();
    services.onScreen = "earlier";
    const std::unique_ptr<QThread> host(QThread::create([&] { load(session); }));
    host->start();
    host->wait();
    // This event comes from windows opened before the load, whose own layout is still queued
    // because no events have run since. Taking it for the end of the load would save "earlier".
    model->MAPI_uiEvent(eEditorsReopened);
    EXPECT_EQ(layoutIn(save()), "loaded");
}

TEST_F(SessionTest, TheHostSavesAndLoadsOnItsOwnThread)
{
    services.onScreen = "windows";
    const std::unique_ptr<QThread> host(QThread::create([&] { EXPECT_EQ(load(save()), S_OK); }));
    host->start();
    // The save on the host's thread needs saveLayout() to run on this one, so events must be
    // processed until the host has finished. Joining it straight away would leave both threads
    // waiting for each other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->isFinished() && services.reopenings == 1; }));
    host->wait();
    EXPECT_EQ(services.queued, "windows");
}

TEST_F(SessionTest, TheHostHearsOfFileAndChanges)
{
    Observer observer;

    model->MAPI_MPNotify(TMPWatchStatusMessage(&observer));
    EXPECT_EQ(observer.status, "");
    // The host first takes the bytes and then names the file they went to, so whether that file is
    // up to date depends on what changed between the two steps.
    save();
    model->MAPI_MPNotify(TMPDocumentPathMessage("/show"));
    EXPECT_EQ(observer.status, "/show");

    // What the console changes after the bytes were taken is not in the file.
    save();
    model.set(kFader, 1);
    model->MAPI_MPNotify(TMPDocumentPathMessage("/other"));
    EXPECT_EQ(observer.status, "/other*");

    document.DSL_setDocumentDirty(false);
    // Clearing the mark reaches the observer through the event loop, unlike the path messages
    // above, which are answered within the call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return observer.status == "/other"; }));
    model->MAPI_MPNotify(TMPWatchStatusMessage(nullptr));
}

TEST_F(SessionTest, PreferencesAreSavedWhenTheyAreWithdrawn)
{
    const auto &preferences = static_cast<TestPreferences &>(model.preferences());
    EXPECT_EQ(preferences.timesSaved, 0);
    // Passing null withdraws the preferences and saves them. The second call finds none left, so
    // the count has to stay at one.
    model->MAPI_associate(nullptr, nullptr, 0, nullptr);
    model->MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(preferences.timesSaved, 1);
}

} // namespace
