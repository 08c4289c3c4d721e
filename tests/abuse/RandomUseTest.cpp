#include "console/ParameterMemory.h"
#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"
#include "console/session/SessionFile.h"
#include "genericeditor/ui/WindowKey.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/IPrefsQuery.h"
#include "interfaces/TEditorDescriptor.h"
#include "memapi/IMemAPIxtnd.h"
#include "memapi/TMemLock.h"
#include "memapi/TMemProxy.h"
#include "platform/DeviceStream.h"
#include "simulator/SimulatedConsole.h"
#include "simulator/Simulator.h"
#include "tests/abuse/CarriedCalls.h"
#include "tests/abuse/Chance.h"
#include "tests/abuse/RandomHands.h"
#include "tests/abuse/Rounds.h"
#include "tests/abuse/Soundness.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "utilities/DocumentDialogs.h"
#include "utilities/TDocuSaveLoad.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDesktopServices>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

using namespace Console;

namespace {

constexpr int kMostWindows = 4;

/// The windows of a layout, by their keys, in their stacking order, back to front. Their places are
/// left out, since a window larger than the room is moved to keep clear of the scroll bars there
/// are at the time.
QStringList windowsIn(const QByteArray &layout, QDataStream::Version version)
{
    QDataStream stream(layout);
    stream.setVersion(version);
    QStringList keys;
    for (;;) {
        QVariant key, geometry, privateData, state;
        stream >> key >> geometry >> privateData >> state;
        if (key.isNull() || stream.status() != QDataStream::Ok)
            break;
        keys.append(key.toString());
    }
    return keys;
}

/// The layout that a session of the model's own holds.
QByteArray layoutIn(const QByteArray &session)
{
    QBuffer buffer;
    buffer.setData(session);
    buffer.open(QIODevice::ReadOnly);
    Session decoded;
    EXPECT_EQ(decodeSession(buffer, decoded), S_OK);
    return decoded.layout;
}

/// Keeps the editor away from the user's files and from the desktop's document viewer.
class Fence : public QObject, public NS_Utilities::DocumentDialogs
{
    Q_OBJECT

public:
    explicit Fence(Chance &chance) : m_chance(chance)
    {
        QDesktopServices::setUrlHandler("file", this, "ignore");
    }
    ~Fence() override { QDesktopServices::unsetUrlHandler("file"); }

    QString chooseFileToSave(QWidget *, const QString &, const QString &, QString *) override
    {
        return someFile();
    }
    QString chooseFileToLoad(QWidget *, const QString &, const QString &, QString *) override
    {
        return someFile();
    }

    /// What may happen while a file dialog is up.
    std::function<void()> whileChoosing;

public slots:
    void ignore(const QUrl &) {}

private:
    QString someFile()
    {
        if (whileChoosing)
            whileChoosing();
        const char *name = m_chance.among(std::array{"one", "two.cvx2", "missing/three"});
        return m_chance.oneIn(5) ? QString() : m_folder.filePath(name);
    }

    Chance &m_chance;
    QTemporaryDir m_folder;
};

/// The component with all its add-ons, online, between a user, a host and a console who all do
/// whatever comes into their heads.
class RandomUse : public testing::Test
{
protected:
    struct Action
    {
        const char *name;
        int weight;
        std::function<void()> perform;
    };

    RandomUse()
    {
        dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*api.MAPI_qself()).DSL_setDialogs(&fence);
        fence.whileChoosing = [this] {
            if (chance.oneIn(4))
                chance.oneIn(2) ? loadHostSession() : loadOnTheHostsThread();
        };
        simulator.visit([this](SimulatedConsole &console) {
            cable =
                QObject::connect(&console, &SimulatedConsole::sent, &console,
                                 [this](const QByteArray &bytes) { host.site().receive(bytes); });
            host.site().setConsole([&console](const QByteArray &bytes) {
                QMetaObject::invokeMethod(&console, [&console, bytes] { console.receive(bytes); });
            });
        });
    }

    ~RandomUse() override
    {
        // A command that has yet to start may hold the model that the host's thread waits for.
        EXPECT_TRUE(QTest::qWaitFor([this] { return hostThreadIsDone.load(); }, 30'000));
        simulator.visit([this](SimulatedConsole &) { QObject::disconnect(cable); });
    }

    void performOneOf(const QList<Action> &actions)
    {
        int total = 0;
        for (const Action &action : actions)
            total += action.weight;
        int lot = chance.below(total);
        const auto chosen = std::ranges::find_if(
            actions, [&lot](const Action &action) { return (lot -= action.weight) < 0; });
        if (qEnvironmentVariableIsSet("CORVEX2_ABUSE_TRACE")) {
            QWidget *editor = nullptr;
            host.services()->activeEditor(&editor);
            std::fprintf(stderr, "%s [%s]\n", chosen->name,
                         editor ? qUtf8Printable(editor->windowTitle()) : "");
        }
        chosen->perform();
    }

    bool consoleCanBeHeard()
    {
        bool free = false;
        simulator.visit([&](SimulatedConsole &) {
            free = api.MAPI_tryLock() == S_OK;
            if (free)
                api.MAPI_lock(false);
        });
        return free;
    }

    /// Polls by single shots: a repeating timer would not fire for a question that comes up while
    /// it deals with another.
    void answerQuestions()
    {
        QTimer::singleShot(2, &fence, [this] { answerQuestions(); });
        QPointer<QWidget> question = QApplication::activeModalWidget();
        // A frame's menu waits for its answer in a loop of its own, as a message box does.
        if (!question && QThread::currentThread()->loopLevel() > 1)
            question = QApplication::activePopupWidget();
        if (!question || question == questionInHand)
            return;

        ++questions;
        const QScopedValueRollback inHand(questionInHand, question);
        EXPECT_TRUE(QTest::qWaitFor([this] { return consoleCanBeHeard(); }, 30'000));
        while (chance.oneIn(2))
            performOneOf(interruptions);
        if (auto *box = qobject_cast<QMessageBox *>(question)) {
            if (const auto button = chance.among(box->buttons()))
                (*button)->click();
        } else if (question) {
            const auto key = chance.among(std::array{Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape});
            QTest::keyClick(host.window().windowHandle(), key);
        }
    }

    void pick(const QStringList &paths)
    {
        hands.letGo();
        const auto path = chance.among(paths);
        if (QAction *item = path ? host.menuItem(*path) : nullptr)
            item->trigger();
    }

    void openWindow()
    {
        // The submenu first, so that the longest does not crowd out the others.
        QMap<QString, QStringList> submenus;
        for (const QString &path : host.windowPaths())
            submenus[path.section(u'/', 1, 1)].append(path);
        // While the page is away, its menu is empty.
        const auto submenu = chance.among(submenus);
        if (!submenu)
            return;
        // More windows would only make each action slower.
        if (const QList<QWidget *> editors = host.editors(); editors.size() >= kMostWindows)
            host.services()->closeEditor(editors.first());
        pick(*submenu);
    }

    void closeWindow()
    {
        if (const auto editor = chance.among(host.editors()))
            (*editor)->parentWidget()->close();
    }

    /// Mostly changes something that is on the screen.
    void operateConsole()
    {
        Address address = chance.address();
        const auto *shown = dynamic_cast<TMemProxy *>(hands.someWidget());
        if (shown && shown->isBound())
            address = {shown->element, shown->index, shown->channel};
        if (!ParameterMap::instance().parameter(address))
            return;
        simulator.visit([&](SimulatedConsole &console) {
            const ValueForm form = console.state().form(address);
            console.operate(address, chance.between(form.minimum, form.maximum));
        });
    }

    /// Often to or from the type that has a window of its own, which then changes places with the
    /// effect editor.
    void changeEffectType()
    {
        const Address address = {kEffectElement, kEffectTypeIndex, chance.below(kEffectUnits)};
        const int type = chance.oneIn(2) ? IMemAPIxtnd::of(&api)->MAPI_addOnEffectId("SPOOLET")
                                         : chance.below(kEffectTypes);
        simulator.visit([&](SimulatedConsole &console) { console.operate(address, type); });
    }

    // Both hold the lock, so that the console cannot come between the session and its values.
    void saveSession()
    {
        const TMemLock lock(&api);
        savedSession.clear();
        QDataStream stream(&savedSession, QIODevice::WriteOnly);
        EXPECT_EQ(api.MAPI_saveViaStream(stream), S_OK);
        savedValues = stateOf(api).keptValues();
    }

    void loadSession()
    {
        const TMemLock lock(&api);
        QDataStream stream(savedSession);
        EXPECT_EQ(api.MAPI_loadViaStream(stream), S_OK);
        EXPECT_TRUE(stateOf(api).keptValues() == savedValues);
    }

    /// While the page is away, the host may keep its session, or load one or two that it or the
    /// model kept, with their windows: the page comes back with those of the one loaded last, in
    /// their order, and the one on top has the keyboard.
    void leaveAndReturn()
    {
        // A load on the host's thread may come between, and then rightly win.
        const int threadLoads = hostThreadIsDone ? hostThreadLoads.load() : -1;
        host.deactivate();
        std::optional<QByteArray> loaded;
        if (chance.oneIn(8))
            saveSession();
        while (chance.oneIn(4)) {
            if (chance.oneIn(2)) {
                loadSession();
                loaded = layoutIn(savedSession);
            } else if (loadHostSession()) {
                // The host's stream holds the model's behind its length.
                loaded = layoutIn(savedHostSession.sliced(4));
            }
        }
        if (!loaded)
            return host.activate();
        const QStringList windows = windowsIn(*loaded, QDataStream::Qt_6_0);
        // What the host saves meanwhile holds them too.
        if (chance.oneIn(2)) {
            keepHostSession();
            if (!hostThreadLoadedSince(threadLoads)) {
                EXPECT_EQ(windowsIn(layoutIn(savedHostSession.sliced(4)), QDataStream::Qt_6_0),
                          windows)
                    << "the host saved other windows than those of the session loaded while the "
                       "page was away";
            }
        }

        // A command of the File menu that has yet to start holds the model, and may open a file
        // while the windows reopen, whose own windows then win.
        const bool commandPending = !consoleCanBeHeard();
        // The question of a command that started while the page went lets other actions through,
        // which may have brought the page back: the session loaded then opened its windows beside
        // those that were on the screen.
        const bool stayedAway = !host.menuBar();
        // No other action may come between.
        const QScopedValueRollback stillHands(beatsPaused, true);
        const int questionsBefore = questions;
        host.activate();
        // Nor may the windows still be reopening further up, or a question have come up.
        if (commandPending || !stayedAway || carriedCalls.running()
            || QThread::currentThread()->loopLevel() > 1 || questions != questionsBefore
            || hostThreadLoadedSince(threadLoads))
            return;
        expectTopWindowToHaveTheKeyboard();
        const QStringList shown =
            windowsIn(host.saveLayout(), QDataStream::Qt_DefaultCompiledVersion);
        if (withoutWindowsOnTop(shown) == withoutWindowsOnTop(windows))
            return;

        // The console may have given an effect unit another type, and its window with it, so
        // the layout is measured by what it opens while the page is in front; the windows that
        // are still the same keep their order.
        host.closeEditor(nullptr);
        host.loadLayout(*loaded, QDataStream::Qt_6_0);
        if (questions != questionsBefore || hostThreadLoadedSince(threadLoads))
            return;
        const QStringList reopened =
            windowsIn(host.saveLayout(), QDataStream::Qt_DefaultCompiledVersion);
        EXPECT_EQ(shown, reopened)
            << "the page came back without the windows of the session loaded while it was away";
        const auto common = [this](const QStringList &keys, const QStringList &others) {
            QStringList kept = withoutWindowsOnTop(keys);
            kept.removeIf([&others](const QString &key) { return !others.contains(key); });
            return kept;
        };
        EXPECT_EQ(common(reopened, windows), common(windows, reopened))
            << "the windows came back in another order";
    }

    /// A window that stays on top comes back above the others, wherever it was when they were
    /// saved: one that is raised past it can cover it meanwhile.
    QStringList withoutWindowsOnTop(QStringList keys) const
    {
        keys.removeIf([this](const QString &key) {
            const std::optional<WindowKey> window = WindowKey::fromString(key);
            IGenericEditorPluginInterface *plugin = nullptr;
            if (!window || host.services()->findAddOn(&window->id, &plugin) != S_OK)
                return false;
            TEditorDescriptor *view = plugin->describeOwnEditor(window->viewIndex, nullptr);
            const bool staysOnTop = view && view->flags & eStaysOnTop;
            plugin->freeDescriptor(view);
            return staysOnTop;
        });
        return keys;
    }

    /// The window on top is the active one, and the keyboard is in it. A window that stays on
    /// top may be above the active one.
    void expectTopWindowToHaveTheKeyboard()
    {
        QList<QWidget *> editors = host.editors();
        QWidget *active = nullptr;
        host.services()->activeEditor(&active);
        const auto staysOnTop = [](const QWidget *editor) {
            return editor->parentWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        };
        if (!active || !staysOnTop(active))
            editors.removeIf(staysOnTop);
        if (editors.isEmpty())
            return;
        EXPECT_EQ(active, editors.back()) << "the window on top is not the active one";
        const QWidget *focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == active || (active && active->isAncestorOf(focused))))
            << "the keyboard is not in the window on top, but in "
            << (focused ? focused->metaObject()->className() : "nothing");
    }

    /// Now and then the host first takes the page away and brings it back, and the page is hidden
    /// again before the posted reopening of its windows has run.
    void hideThePage() { chance.oneIn(3) ? host.returnHidden() : host.hidePage(); }

    bool pageIsHidden() const
    {
        const QMenuBar *bar = host.menuBar();
        return bar && bar->parentWidget()->isHidden();
    }

    /// No key typed into the host's window may reach a page that cannot be seen: it takes no write
    /// tag, and changes no value by an edit of the editor's own, which awaits transmission to the
    /// console until the model's worker has sent it. The console's own changes do neither.
    void typeKey()
    {
        if (!pageIsHidden())
            return hands.pressKey();
        const std::vector<Assignment> before = stateOf(api).keptValues();
        const int tag = api.MAPI_writeTag();
        hands.pressKey();
        EXPECT_EQ(api.MAPI_writeTag(), tag + 1)
            << "a key typed while the page was hidden wrote to the console";

        const TMemLock lock(&api);
        const auto &memory = dynamic_cast<ParameterMemory &>(api);
        const std::vector<Assignment> after = memory.state().keptValues();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            const Address address = after[i].address;
            EXPECT_FALSE(after[i] != before[i] && memory.awaitsTransmission(address))
                << "a key typed while the page was hidden changed "
                << qPrintable(ParameterMap::instance().name(address)) << " of channel "
                << address.channel;
        }
    }

    /// Nothing of a hidden page holds the keyboard, nor will when the host's window has it again.
    void expectNoKeyboardInAHiddenPage()
    {
        if (!pageIsHidden())
            return;
        const QWidget *page = host.menuBar()->parentWidget();
        const QWidget *workspace = host.workspace();
        const auto liesIn = [](const QWidget *widget, const QWidget *area) {
            return widget && area && (widget == area || area->isAncestorOf(widget));
        };
        // A popup is a window of its own: it belongs to the widget that opened it.
        QWidget *popup = QApplication::activePopupWidget();
        while (popup && popup->isWindow() && !qobject_cast<QDialog *>(popup))
            popup = popup->parentWidget();
        const std::pair<const char *, const QWidget *> holders[] = {
            {"the focus", QApplication::focusWidget()},
            {"the host window's focus", host.window().focusWidget()},
            {"a grab", QWidget::keyboardGrabber()},
            {"a popup", popup},
        };
        for (const auto &[how, holder] : holders) {
            EXPECT_FALSE(liesIn(holder, page) || liesIn(holder, workspace))
                << "the hidden page holds the keyboard by " << how << ": "
                << holder->metaObject()->className() << " " << qPrintable(holder->objectName());
        }
    }

    void keepLayout() { savedLayout = host.saveLayout(); }

    void reopenLayout()
    {
        if (!savedLayout.isEmpty())
            host.loadLayout(savedLayout);
    }

    /// As the host stores and reopens its sessions, with their windows. A host that keeps its
    /// session takes away the changed mark, also from a session that has a file of its own.
    void keepHostSession()
    {
        savedHostSession = host.saveSession();
        hostMarkedItClean = true;
    }

    bool loadHostSession()
    {
        if (savedHostSession.isEmpty())
            return false;
        QBuffer buffer(&savedHostSession);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(
            host.query<IPersistStream>(IID_IPersistStream)->Load(createDeviceStream(&buffer).get()),
            S_OK);
        return true;
    }

    /// The same on a thread of the host's, which may land in the middle of a command of the File
    /// menu: one that has been picked holds the model until it starts.
    bool loadOnTheHostsThread()
    {
        if (savedHostSession.isEmpty() || !hostThreadIsDone)
            return false;
        hostThreadIsDone = false;
        auto persist = host.query<IPersistStream>(IID_IPersistStream);
        // Anywhere in a command, which takes a few milliseconds.
        const std::chrono::microseconds shift(chance.below(4000));
        hostThread = std::jthread([this, persist, session = savedHostSession, shift]() mutable {
            while (api.MAPI_tryLock() != S_OK)
                std::this_thread::yield();
            api.MAPI_lock(false);
            std::this_thread::sleep_for(shift);
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(session);
            buffer->open(QIODevice::ReadOnly);
            EXPECT_EQ(persist->Load(createDeviceStream(std::move(buffer)).get()), S_OK);
            // The component is the GUI thread's to let go of.
            persist.reset();
            ++hostThreadLoads;
            hostThreadIsDone = true;
        });
        return true;
    }

    /// Whether a load on the host's thread may have come after the first `loads` had ended.
    bool hostThreadLoadedSince(int loads) const
    {
        return !hostThreadIsDone || hostThreadLoads != loads;
    }

    void pickFileCommand()
    {
        pick(host.menuPaths("File/"));
        if (chance.oneIn(3))
            loadOnTheHostsThread();
    }

    /// Whatever came between the commands of the File menu and the host's loads.
    void expectTheStandingOfItsFile()
    {
        if (dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*api.MAPI_qself()).DSL_documentDirty())
            hostMarkedItClean = false;
        if (!hostMarkedItClean) {
            EXPECT_TRUE(holdsWhatItsFileHolds(api));
        }
    }

    Chance chance;
    Fence fence{chance};
    Simulator simulator;
    TestHost host{{.midi = true}};
    IMemAPI &api = *host.api();
    RandomHands hands{host, chance};
    CarriedCalls carriedCalls;
    QMetaObject::Connection cable;
    QPointer<QWidget> questionInHand;
    int questions = 0;
    bool beatsPaused = false;
    QByteArray savedSession;
    std::vector<Assignment> savedValues;
    QByteArray savedLayout;
    QByteArray savedHostSession;
    /// Until the session is seen to have changes again, it may be marked clean under a file that
    /// holds an earlier state of it.
    bool hostMarkedItClean = false;
    std::atomic<bool> hostThreadIsDone = true;
    std::atomic<int> hostThreadLoads = 0;
    std::jthread hostThread;

    /// What can happen at any moment, even while a question is open.
    const QList<Action> interruptions = {
        {"console", 50, [this] { operateConsole(); }},
        {"effect type", 10, [this] { changeEffectType(); }},
        {"save session", 2, [this] { saveSession(); }},
        {"load session", 1, [this] { loadSession(); }},
        {"close window", 2, [this] { closeWindow(); }},
        {"leave the page", 1, [this] { leaveAndReturn(); }},
        {"hide the page", 2, [this] { hideThePage(); }},
        {"keep the layout", 1, [this] { keepLayout(); }},
        {"reopen the layout", 1, [this] { reopenLayout(); }},
        {"keep the host's session", 1, [this] { keepHostSession(); }},
        {"load the host's session", 1, [this] { loadHostSession(); }},
        {"load the host's session on its thread", 1, [this] { loadOnTheHostsThread(); }},
    };

    const QList<Action> actions = {
        {"click", 110, [this] { hands.click(); }},
        {"double click", 15, [this] { hands.doubleClick(); }},
        {"drag", 70, [this] { hands.drag(); }},
        {"wheel", 30, [this] { hands.turnWheel(); }},
        {"key", 80, [this] { typeKey(); }},
        {"undo or redo", 20, [this] { pick(host.menuPaths("Edit/")); }},
        {"open window", 8, [this] { openWindow(); }},
        {"file command", 1, [this] { pickFileCommand(); }},
        {"interruption", 66, [this] { performOneOf(interruptions); }},
    };
};

TEST_F(RandomUse, NothingCrashesHangsWarnsOrSpoilsTheSession)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return api.isFullyOnline(); }, 30'000));
    host.closeEditor(nullptr);
    for (const int key : {ePrefPatchConfirmation, ePrefStealPatchConfirmation})
        api.MAPI_prefs()->setValue(key, 1);
    saveSession();
    answerQuestions();

    // In an event loop, so that objects are deleted when they would be in the program.
    Rounds rounds(1500);
    int roundsWithEdits = 0;
    QEventLoop loop;
    QTimer beat;
    beat.callOnTimeout([&] {
        if (QApplication::activeModalWidget() || beatsPaused)
            return;
        if (!rounds.next())
            return loop.quit();
        // A page stays hidden for a few rounds, in which windows open, close and come back.
        if (pageIsHidden() && chance.oneIn(20))
            host.page()->Show(SW_SHOW);
        performOneOf(actions);
        expectNoKeyboardInAHiddenPage();
        expectTheStandingOfItsFile();
        roundsWithEdits += IMemAPIxtnd::of(&api)->MAPI_undoAvailable();
        if (rounds.every(50)) {
            EXPECT_TRUE(isSound(stateOf(api)));
        }
    });
    openWindow();
    beat.start(0);
    loop.exec();
    beat.stop();
    hands.letGo();

    EXPECT_TRUE(isSound(stateOf(api)));
    simulator.visit([](SimulatedConsole &console) { EXPECT_TRUE(isSound(console.state())); });
    std::printf("%d questions, %d rounds with something to undo\n", questions, roundsWithEdits);
}

} // namespace

#include "RandomUseTest.moc"
