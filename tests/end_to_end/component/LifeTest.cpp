#include "interfaces/EditorSettings.h"
#include "interfaces/IPrefsQuery.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "platform/Registry.h"
#include "tests/end_to_end/component/ComponentFixture.h"
#include "tests/support/host/ConsoleMessages.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QUrl>

namespace {

using Life = ComponentFixture;
using Registry::Root;

const QByteArray kMessage("\xF0\x7D\x01\x02\xF7");

QString take(char16_t *text)
{
    return QString::fromUtf16(TaskMemPtr<char16_t>(text).get());
}

TEST_F(Life, FindsTheAddOnsAndConnectsThemOnce)
{
    start();
    EXPECT_EQ(startCalls, QStringList({"first connect", "second connect", "first notify 0",
                                       "second notify 0", "first notify 2", "second notify 2"}));
    EXPECT_EQ(script.loadedLibraries, 2);
}

TEST_F(Life, AnAddOnThatRefusesIsUnloadedAndTheOthersRun)
{
    script.refusesToLoad[AddOnScript::kFirst] = true;
    start({{.path = "&Windows[/]One"}}, {{.path = "&Windows[/]Two"}});
    EXPECT_EQ(startCalls, QStringList({"first refuse", "second connect", "second notify 0",
                                       "second notify 2"}));
    EXPECT_EQ(script.loadedLibraries, 1);
    EXPECT_EQ(host->menuItem("Windows/One"), nullptr);
    EXPECT_NE(host->menuItem("Windows/Two"), nullptr);
}

TEST_F(Life, ItsPartsAreOneObject)
{
    start({}, {}, {.stage = TestHostOptions::Created});
    for (const IID &iid : {IID_IMPServices, IID_IMPEventFilter, IID_IPersistStream,
                           IID_IMPNotificationSink, IID_ISpecifyPropertyPages}) {
        const auto part = host->query<IUnknown>(iid);
        ASSERT_TRUE(part);
        EXPECT_EQ(queryInterface<IUnknown>(part.get(), IID_IUnknown).get(),
                  host->component().get());
    }
    EXPECT_FALSE(host->query<IUnknown>(IID_IPropertyPage));

    CAUUID pages;
    ASSERT_EQ(host->query<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages)->GetPages(&pages),
              S_OK);
    EXPECT_EQ(*TaskMemPtr<GUID>(pages.pElems), CLSID_EditorPropertyPage);

    void *out = nullptr;
    EXPECT_EQ(host->library().getClassObject(IID_IUnknown, IID_IClassFactory, &out),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(host->library().create<IUnknown>(CLSID_EditorComponent, IID_IStream));
    EXPECT_EQ(script.takeCalls("released").size(), 2);
}

TEST_F(Life, MidiTravelsBothWays)
{
    using namespace Console::Protocol;
    start({}, {}, {.stage = TestHostOptions::Initialised, .midi = true});
    IMemAPI &api = *host->api();
    const TSingleBaseAddress fade = host->address("kInputFadeTime/kFadeTime", 3);

    host->site().receive(ConsoleMessages::presence());
    host->site().receive(ConsoleMessages::change(fade, 12));
    EXPECT_TRUE(QTest::qWaitFor([&] { return api.readValue(fade) == 12; }));

    api.writeValue(fade, 34);
    const auto carriesTheEdit = [](const QByteArray &bytes) {
        const std::optional<Message> message = decode(bytes);
        const auto *batch = message ? std::get_if<ChangeBatch>(&message->body) : nullptr;
        return batch && batch->values.back().value == 34;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return std::ranges::any_of(host->site().sent(), carriesTheEdit); }));
}

TEST_F(Life, LooksForTheConsoleAsSoonAsItsPortsOpen)
{
    using namespace Console::Protocol;
    start({}, {}, {.stage = TestHostOptions::Initialised, .midi = true});
    const auto isHello = [](const QByteArray &bytes) {
        const std::optional<Message> message = decode(bytes);
        return message && std::holds_alternative<Hello>(message->body);
    };
    EXPECT_TRUE(host->site().isOpen(TestSite::kOutputPort));
    EXPECT_TRUE(std::ranges::any_of(host->site().sent(), isHello)) << "not at the next heartbeat";
}

TEST_F(Life, InitialiseReturnsWithThePreferredPortsOpen)
{
    // A host may call it from a thread of its own while its GUI thread is busy.
    for (const bool onHostThread : {false, true}) {
        SCOPED_TRACE(onHostThread ? "on a thread of the host's" : "on the GUI thread");
        start({}, {}, {.stage = TestHostOptions::Created, .midi = true});
        TestSite &site = host->site();
        const auto initialise = [&] {
            quint32 flags = kMPMidiInputFlag;
            EXPECT_EQ(host->component()->Initialise(site.unknown(), site.client(), nullptr, nullptr,
                                                    &flags),
                      S_OK);
            return host->api()->MAPI_ioProxy(0)->write(int(kMessage.size()), kMessage.data());
        };
        EXPECT_TRUE(onHostThread ? offThread(initialise) : initialise());
        EXPECT_TRUE(site.isOpen(TestSite::kInputPort));
        EXPECT_TRUE(site.isOpen(TestSite::kOutputPort));
        EXPECT_TRUE(site.sent().contains(kMessage));
    }
}

TEST_F(Life, ASecondInitialiseGetsItsPortsBack)
{
    start({}, {}, {.midi = true});
    TestSite &site = host->site();
    quint32 flags = 0xFFFF;
    EXPECT_EQ(host->component()->Initialise(nullptr, nullptr, nullptr, nullptr, &flags),
              E_INVALIDARG);
    host->component()->Uninitialise();
    EXPECT_FALSE(site.isOpen(TestSite::kInputPort));
    EXPECT_EQ(site.references(), 0);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(
            host->component()->Initialise(site.unknown(), site.client(), nullptr, nullptr, &flags),
            S_OK);
    }
    EXPECT_EQ(flags, 0x40U);
    EXPECT_TRUE(site.isOpen(TestSite::kInputPort));
    EXPECT_EQ(host->api()->MAPI_sendMessage(kMessage.data(), int(kMessage.size())), S_OK);
    EXPECT_TRUE(site.sent().contains(kMessage));
    EXPECT_TRUE(script.takeCalls("connect").isEmpty());
}

TEST_F(Life, FollowsPortsThatComeAndGo)
{
    start({}, {}, {.stage = TestHostOptions::Initialised, .midi = true});
    TestSite &site = host->site();
    site.setPortsListed(false);
    EXPECT_EQ(site.notify({kMPPortsChanged}), S_OK);
    EXPECT_FALSE(site.isOpen(TestSite::kOutputPort));

    site.setPortsListed(true);
    const auto notify = [&] { return site.notify({kMPPortsChanged}); };
    EXPECT_EQ(offThread(notify), S_FALSE);
    TestHost::settle();
    EXPECT_TRUE(site.isOpen(TestSite::kOutputPort));

    EXPECT_EQ(site.notify(TMPSetPortsMessage(TestSite::kInputPort, {})), S_OK);
    EXPECT_FALSE(site.isOpen(TestSite::kOutputPort));
    // This one is still on its way when the component goes.
    offThread(notify);
}

TEST_F(Life, ChosenPortsAndChangedPreferencesAreStoredAtOnce)
{
    start({}, {}, {.stage = TestHostOptions::Initialised, .midi = true});
    const auto stored = [](int key) {
        return editorSettings().value(preferenceSettingsKey(key)).toString();
    };
    EXPECT_EQ(host->site().notify(TMPSetPortsMessage(TestSite::kOutputPort, TestSite::kInputPort)),
              S_OK);
    EXPECT_EQ(stored(ePrefInputPort), QUuid(TestSite::kOutputPort).toString());
    EXPECT_EQ(stored(ePrefOutputPort), QUuid(TestSite::kInputPort).toString());

    host->api()->MAPI_prefs()->setValue(ePrefWorkspaceRed, 12);
    EXPECT_EQ(stored(ePrefWorkspaceRed), "12");

    // As the preference window's switch does, through the console.
    host->api()->writeValue(host->address("kSetupPreference/kPreference", 11), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(ePrefPatchConfirmation) == "1"; }));
}

TEST_F(Life, ThePageAnswersInEveryState)
{
    start({}, {}, {.stage = TestHostOptions::Initialised});
    IPropertyPage &page = *host->page();
    const auto pageSize = [&] {
        PROPPAGEINFO info;
        page.GetPageInfo(&info);
        EXPECT_EQ(take(info.pszTitle) + take(info.pszDocString) + take(info.pszHelpFile),
                  "CORVEX2");
        return QSize(info.size.cx, info.size.cy);
    };
    const RECT rect{10, 10, 650, 490};
    EXPECT_EQ(pageSize(), QSize(996, 716));
    EXPECT_EQ(page.Activate(&host->window(), &rect, false), S_OK);
    EXPECT_EQ(page.Show(SW_SHOW), E_UNEXPECTED);

    host->activate();
    EXPECT_EQ(page.Show(3), E_INVALIDARG);
    page.Move(&rect);
    EXPECT_EQ(pageSize(), QSize(640, 480));
    EXPECT_EQ(host->workspace()->width(), 640);

    host->deactivate();
    page.Activate(&host->window(), &rect, false);
    EXPECT_EQ(host->workspace(), nullptr) << "every activation needs SetObjects()";
}

TEST_F(Life, TheHostsKeyboardFocusIsPassedToTheActiveEditor)
{
    start({{}});
    const QWidget *editor = host->openEditor(kFirstId);
    host->window().setFocus();
    TestHost::settle();
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

TEST_F(Life, ADeactivationOffTheGuiThreadWaitsForAPendingActivation)
{
    start({}, {}, {.stage = TestHostOptions::Initialised});
    IPropertyPage &page = *host->page();
    auto removal = std::async(std::launch::async, [&] {
        IUnknown *core = host->component().get();
        const RECT rect{0, 0, 640, 480};
        page.SetObjects(1, &core);
        page.Activate(&host->window(), &rect, false);
        page.Show(SW_SHOW);
        page.Deactivate();
    });
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    besideEventLoop([&] { removal.get(); });
    EXPECT_TRUE(host->window().children().isEmpty());
    EXPECT_TRUE(script.takeCalls().contains("first notify 1"));
}

TEST_F(Life, ReleasedUnderAnActivePageItTakesItsWindowsAlong)
{
    start({{}, {}});
    host->openEditor(kFirstId, 1);
    frameOf(host->openEditor(kFirstId, 2))->close();
    host->services()->reopenEditors(false);
    host->releaseComponent();
    EXPECT_EQ(script.takeCalls("released"),
              QStringList({"first released, windows 0", "second released, windows 0"}));

    const RECT rect{0, 0, 640, 480};
    EXPECT_EQ(host->page()->Move(&rect), S_OK);
    EXPECT_EQ(host->page()->Show(SW_SHOW), S_OK);
    host->deactivate();
}

TEST_F(Life, ReleasedUnderADialogItCancelsItAndLetsTheAddOnReturn)
{
    const auto ask = [this] {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [this] {
            host->site().setFilter(nullptr);
            host->component()->Uninitialise();
            host->component().reset();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(script.loadedLibraries, 2);
    };

    start({{.path = "&File[/]Ask", .flags = eAction, .hook = [&](QWidget *) { ask(); }}});
    host->pick("File/Ask");
    EXPECT_EQ(script.loadedLibraries, 0);

    // As a window's own button would, without the component on the stack.
    start();
    ask();
}

TEST_F(Life, ALastReleaseOffTheGuiThreadWaitsForTheDisposalButNotForEver)
{
    const auto release = [this] {
        host->site().setFilter(nullptr);
        host->component()->Uninitialise();
        host->component().reset();
        return script.loadedLibraries.load();
    };
    start();
    EXPECT_EQ(besideEventLoop(release), 0);
    start();
    EXPECT_EQ(offThread(release), 2);
}

TEST(HostServices, NameTheIconsAndTheRecallOptions)
{
    TestHost host({.stage = TestHostOptions::Created});
    const auto services = host.query<IMPServices>(IID_IMPServices);
    char16_t *off = nullptr;
    char16_t *on = nullptr;
    ASSERT_EQ(services->statusIcons(&off, &on), S_OK);
    const QImage offline(QUrl(take(off)).toLocalFile());
    const QImage online(QUrl(take(on)).toLocalFile());
    ASSERT_FALSE(offline.isNull() || online.isNull());
    EXPECT_GT(qGray(online.pixel(8, 8)), qGray(offline.pixel(8, 8)));

    char16_t *list = nullptr;
    ULONG first = 0;
    EXPECT_EQ(services->recallOptions(&first, &list, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(take(list), "All;Current");
    EXPECT_EQ(first, 1U);
    EXPECT_EQ(services->recall(false, nullptr, 0), E_UNEXPECTED);
    EXPECT_EQ(services->cancelRecall(), E_ABORT);
}

TEST(Registration, IsWrittenAndRemoved)
{
    const ComponentLibrary library;
    const QString server = R"(CLSID\{ADC7696F-CBEC-4A50-AA39-AA08E6D04E7E}\InprocServer32)";
    const QString page = R"(CLSID\{12C0686A-138A-4103-9D15-B9E4E7C2E1F1})";
    const QString hostKey = R"(Software\Halvex\HV2\Plugins\{ADC7696F-CBEC-4A50-AA39-AA08E6D04E7E})";

    ASSERT_EQ(library.call("DllRegisterServer"), S_OK);
    EXPECT_EQ(Registry::value(Root::ClassesRoot, server),
              CORVEX2_BIN_DIR "/libcorvex2_genericeditor.so");
    EXPECT_EQ(Registry::value(Root::ClassesRoot, page), "Property Page for CORVEX2");
    EXPECT_EQ(Registry::value(Root::LocalMachine, hostKey, "HV2_KEY_TYPE").toInt(), 6146);

    ASSERT_TRUE(Registry::removeKey(Root::LocalMachine, hostKey));
    EXPECT_EQ(library.call("DllUnregisterServer"), SELFREG_E_CLASS);
    EXPECT_TRUE(Registry::keyExists(Root::ClassesRoot, server));

    ASSERT_EQ(library.call("DllRegisterServer"), S_OK);
    EXPECT_EQ(library.call("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(Registry::keyExists(Root::ClassesRoot, server));
    EXPECT_FALSE(Registry::keyExists(Root::ClassesRoot, page));
}

TEST(Registration, FailsWhenNothingCanBeWritten)
{
    const QString file = Registry::fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(ComponentLibrary().call("DllRegisterServer"), SELFREG_E_CLASS);
    QDir().rmdir(file);
}

} // namespace
