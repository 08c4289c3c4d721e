/*
 * Checks that editor windows survive closing, hiding the page, saving and loading, as a bare
 * layout or within a session. A layout is a run of entries of four variants each, namely key,
 * geometry, private data and a number, closed by four null variants. The first half builds or
 * saves such bytes, loads them and compares window names, places and data, also with damaged input
 * and with calls that arrive during a reopening. The second half loads sessions while the page is
 * away, and repeats each test for every way a session can get in.
 */
#include "tests/end_to_end/component/ComponentFixture.h"

#include <QDataStream>

namespace {

using Layout = ComponentFixture;

template<typename... Values>
QByteArray streamed(QDataStream::Version version, const Values &...values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version must be set before the first value, since it decides how variants are encoded.
    // The reader has to use the same one.
    stream.setVersion(version);
    (stream << ... << values);
    return bytes;
}

template<typename... Values>
QByteArray streamed(const Values &...values)
{
    return streamed(QDataStream::Qt_DefaultCompiledVersion, values...);
}

// Gives the form in which a layout names a view: the index, a semicolon and the add-on's
// identifier in braces, as in "3;{...}".
QString keyOf(int index, const QUuid &id)
{
    return QString::number(index) + u';' + id.toString();
}

QByteArray entry(const QString &key, const QRect &geometry = {10, 20, 300, 200},
                 const QVariant &data = {})
{
    return streamed(QVariant(key), QVariant(geometry), data, QVariant(0U));
}

const QByteArray kEnd = streamed(QVariant(), QVariant(), QVariant(), QVariant());

TEST_F(Layout, WindowsComeBackInOrderPlaceAndState)
{
    start({{}, {.handedOverTo = 2}, {}, {.flags = eHideOnClose}}, {{}, {}});
    // With no window open, the layout is just the closing entry.
    EXPECT_EQ(host->saveLayout(), kEnd);

    // The serialisations of Qt 3, of the console model and of a plain stream.
    for (const QDataStream::Version version :
         {QDataStream::Qt_3_3, QDataStream::Qt_6_0, QDataStream::Qt_DefaultCompiledVersion}) {
        SCOPED_TRACE(version);
        const QVariant data = QVariantMap{{"tab", 3U}, {"rows", QVariantList{1, QStringList{"a"}}}};
        QWidget *top = host->openEditor(kFirstId, 1);
        top->setProperty("data", data);
        frameOf(top)->setGeometry(40, 30, 500, 400);
        host->openEditor(kFirstId, 2);
        QMdiSubWindow *minimised = frameOf(host->openEditor(kFirstId, 3));
        minimised->move(600, 100);
        minimised->showMinimized();
        host->closeEditor(host->openEditor(kFirstId, 4));
        // View 1 is already open, so this brings it to the front, and it is expected last in the
        // layout.
        host->openEditor(kFirstId, 1);
        const QByteArray layout = host->saveLayout(version);
        // The minimised window is written first, although it was opened after views 1 and 2.
        EXPECT_TRUE(layout.startsWith(streamed(version, QVariant(keyOf(3, kFirstId)))));

        host->closeEditor(nullptr);
        script.takeCalls();
        host->loadLayout(layout, version);
        // View 2 of the first add-on is handed over and comes back under its owner's name. View 4
        // was closed, and though eHideOnClose may keep it alive, it must not return.
        ASSERT_EQ(windowNames(), QStringList({"first 3", "second 2", "first 1"}));
        EXPECT_EQ(frameOf(host->editors()[0])->pos(), QPoint(600, 100));
        // The window was saved minimised, yet its editor has its normal size again.
        EXPECT_EQ(host->editors()[0]->size(), QSize(300, 200));
        EXPECT_EQ(frameOf(host->editors()[2])->geometry(), QRect(40, 30, 500, 400));
        EXPECT_EQ(host->editors()[2]->property("data"), data);
        EXPECT_EQ(script.takeCalls("first notify"), QStringList({"first notify 2"}));

        host->closeEditor(nullptr);
        const qsizetype end =
            streamed(version, QVariant(), QVariant(), QVariant(), QVariant()).size();
        // Cuts off the closing entry and one byte more, so the entry of "first 1" lacks the end of
        // its last value. That entry is dropped whole, and the two before it still open.
        host->loadLayout(layout.chopped(end + 1), version);
        EXPECT_EQ(windowNames(), QStringList({"first 3", "second 2"}));
        host->closeEditor(nullptr);
    }
}

TEST_F(Layout, DeactivationKeepsItForTheNextShow)
{
    start({{.flags = eOpenByDefault}, {}});
    EXPECT_EQ(windowNames(), QStringList({"first 1"}));
    // Everything is closed before the page goes, so the layout kept for the next show is empty. An
    // empty layout must not be mistaken for none, or the default view would open again.
    host->closeEditor(nullptr);
    host->deactivate();
    host->activate();
    EXPECT_TRUE(host->editors().isEmpty()) << "the default views belong to the first show";

    frameOf(host->openEditor(kFirstId, 2))->showMaximized();
    script.takeCalls();
    host->deactivate();
    EXPECT_EQ(script.liveWindows, 0);
    EXPECT_TRUE(host->window().children().isEmpty());
    // The model's interface must not answer with success while the page is away.
    EXPECT_NE(host->api()->MAPI_ignoreIntermediateChanges(), S_OK);

    host->activate();
    ASSERT_EQ(windowNames(), QStringList({"first 2"}));
    EXPECT_TRUE(frameOf(host->editors().first())->isMaximized());
    EXPECT_EQ(script.takeCalls("first notify"),
              QStringList({"first notify 1", "first notify 0", "first notify 2"}));
}

TEST_F(Layout, APageTakenAwayBeforeItIsShownKeepsItForTheNextShow)
{
    start({{}, {}});
    host->openEditor(kFirstId, 2);
    host->deactivate();

    IUnknown *core = host->component().get();
    const RECT rect{0, 0, 640, 480};
    host->page()->SetObjects(1, &core);
    host->page()->Activate(&host->window(), &rect, false);
    // The page goes again before its windows have reopened. Saving the empty screen at this point
    // would overwrite the layout kept from the first deactivation.
    host->deactivate();

    host->activate();
    EXPECT_EQ(windowNames(), QStringList({"first 2"}));
}

TEST_F(Layout, APageThatWasAwayGetsBackWhatQt3CanHoldOfAWindow)
{
    start({{}});
    // The layout is kept in the serialisation of Qt 3, which has no type for an identifier.
    const std::pair<QVariant, QVariant> cases[] = {
        {7, 7}, {9U, 9U}, {"page", "page"}, {QUuid::createUuid(), {}}};
    // Numbers and text return unchanged. The identifier comes back as an invalid variant, but its
    // window must still reopen.
    for (const auto &[data, kept] : cases) {
        SCOPED_TRACE(qPrintable(QDebug::toString(data)));
        host->openEditor(kFirstId, 1)->setProperty("data", data);
        host->deactivate();
        host->activate();
        ASSERT_EQ(windowNames(), QStringList({"first 1"}));
        EXPECT_EQ(host->editors().first()->property("data"), kept);
        host->closeEditor(nullptr);
    }
}

TEST_F(Layout, RequestsToReopenAreMergedAndNothingIsWrittenMeanwhile)
{
    QByteArray meanwhile;
    // The hook saves a layout each time view 2 is bound, which is in the middle of a reopening.
    // Starting at the stage Initialised leaves the first activation to the test.
    start(
        {{}, {.flags = eOpenByDefault, .hook = [&](QWidget *) { meanwhile = host->saveLayout(); }}},
        {}, {.stage = TestHostOptions::Initialised});
    host->activate();
    host->openEditor(kFirstId, 1);
    host->services()->reopenEditors(false);
    // Both requests are made before the event loop runs again, so they should lead to one
    // reopening.
    host->services()->reopenEditors(false);
    TestHost::settle();
    EXPECT_EQ(windowNames(), QStringList({"first 2", "first 1", "first 2"}));
    // A layout saved halfway would hold only some of the windows, so it has to come out empty
    // instead.
    EXPECT_EQ(meanwhile, kEnd);
}

TEST_F(Layout, ASessionSavedWhileItsWindowsReopenKeepsThemAll)
{
    QByteArray meanwhile;
    // View 2 sits between two others: when its hook saves during the load, view 1 has been
    // reopened and view 3 has not. The hook also runs when the view is first opened, but the load
    // overwrites that result.
    start({{}, {.hook = [&](QWidget *) { meanwhile = host->saveSession(); }}, {}});
    for (const int index : {1, 2, 3})
        host->openEditor(kFirstId, index);
    const QByteArray session = host->saveSession();
    host->closeEditor(nullptr);
    host->loadSession(session);
    // Unlike a bare layout, a session saved halfway must hold all the windows, so it equals the
    // one being loaded, byte for byte.
    EXPECT_EQ(meanwhile, session);
}

TEST_F(Layout, ASessionLoadedDuringAReopeningGetsItsWindows)
{
    start({{}, {}});
    host->openEditor(kFirstId, 2);
    const QByteArray session = host->saveSession();

    // The second start brings a new host whose default view loads the old session from its own
    // binding, so the load begins inside a running reopening.
    start({{.flags = eOpenByDefault, .hook = [&](QWidget *) { host->loadSession(session); }}, {}},
          {}, {.stage = TestHostOptions::Initialised});
    host->activate();
    EXPECT_TRUE(windowNames().contains("first 2"));
}

TEST_F(Layout, ADeactivationBeforeOrDuringAReopeningLosesNoWindow)
{
    start({{}, {}, {}});
    // Queued, so that the page is taken away from the event loop and not from within the caller,
    // which may be a window that is still being bound.
    const auto deactivateSoon = [this] {
        QMetaObject::invokeMethod(
            &host->window(), [this] { host->page()->Deactivate(); }, Qt::QueuedConnection);
    };
    const QByteArray layout = entry(keyOf(1, kFirstId)) + entry(keyOf(2, kFirstId), {}, 7)
                              + entry(keyOf(3, kFirstId)) + kEnd;
    // The add-on looks the hook up at each call, so changing it through this reference takes
    // effect without a new start.
    auto &whileSecondOpens = script.views[AddOnScript::kFirst][1].hook;

    for (const bool during : {false, true}) {
        SCOPED_TRACE(during);
        if (during)
            whileSecondOpens = [&](QWidget *) { deactivateSoon(); };
        else
            deactivateSoon();
        host->loadLayout(layout);
        // Cleared before the page returns, or the reopening would be interrupted once more.
        whileSecondOpens = {};
        ASSERT_EQ(script.liveWindows, 0);

        host->activate();
        ASSERT_EQ(windowNames(), QStringList({"first 1", "first 2", "first 3"}));
        // The private data must survive the interruption too, even if the window was never opened
        // to hold it.
        EXPECT_EQ(host->editors()[1]->property("data"), 7);
        host->closeEditor(nullptr);
    }
}

TEST_F(Layout, ADamagedOneReopensWhatIsSoundAndRunsNothing)
{
    // View 1 is the sound one that every case must open. View 2 would run something, view 3 does
    // not belong in a layout, and view 4 is valid but appears only in broken entries.
    start({{}, {.flags = eAction}, {.flags = eNotInWorkspace}, {}});
    const QByteArray sound = entry(keyOf(1, kFirstId));
    // The first two values of an entry for view 4. A broken third value follows, so the entry is
    // never complete and view 4 must not open.
    const QByteArray head = streamed(QVariant(keyOf(4, kFirstId)), QVariant(QRect(0, 0, 9, 9)));
    // The start of a streamed variant: type, null flag and a count, 4 + 1 + 4 = 9 bytes. No
    // content follows, so the count promises more than the data holds. Repeated 200000 times it
    // makes 1.8 million bytes of lists within lists, too deep for a reader that recurses without a
    // limit.
    const auto claim = [](QMetaType::Type type, quint32 count) {
        return streamed(qint32(type), qint8(0), count);
    };
    const std::pair<const char *, QByteArray> cases[] = {
        {"an action", entry(keyOf(2, kFirstId)) + sound + kEnd},
        {"a transient editor", entry(keyOf(3, kFirstId)) + sound + kEnd},
        {"no such view", entry(keyOf(9, kFirstId)) + entry(keyOf(-1, kFirstId)) + sound + kEnd},
        {"no such add-on", entry(keyOf(4, QUuid::createUuid())) + sound + kEnd},
        {"no key", entry("4") + entry("4;garbage") + sound + kEnd},
        {"a wild geometry", entry(keyOf(1, kFirstId), {QPoint(INT_MIN, 0), QPoint(INT_MAX, 9)})},
        {"cut in the last value", sound + entry(keyOf(4, kFirstId)).chopped(1)},
        {"a huge list", sound + head + claim(QMetaType::QVariantList, 0xFFFFFFF0)},
        {"a huge text", sound + head + claim(QMetaType::QString, 0xFFFFFFF0)},
        {"endless nesting", sound + head + claim(QMetaType::QVariantList, 1).repeated(200000)},
        {"an unknown type", sound + head + claim(QMetaType::Type(4321), 0) + kEnd},
    };
    for (const auto &[damage, layout] : cases) {
        SCOPED_TRACE(damage);
        host->loadLayout(layout);
        // The filter lets every "create" through, so the single match proves that neither the
        // action nor any other view was asked for.
        EXPECT_EQ(script.takeCalls("create"), QStringList({"first create 1"}));
        // Holds for the wild geometry as well: its width does not fit an int, and the window keeps
        // the size it was created with.
        EXPECT_EQ(host->editors().first()->size(), QSize(300, 200));
        host->closeEditor(nullptr);
    }

    host->loadLayout(entry(keyOf(1, kFirstId), {0, 0, 250, 1}));
    // The width of 250 is taken as it is, while the height of 1 is raised to 100.
    EXPECT_EQ(host->editors().first()->size(), QSize(250, 100));
}

/// Where the user sees a window.
struct Place
{
    QString name;
    QRect frame;
    Qt::WindowStates state;
    bool operator==(const Place &) const = default;
};

// GoogleTest finds this through the type's namespace and uses it when a comparison fails. The
// state is printed only if it is not the normal one.
void PrintTo(const Place &place, std::ostream *out)
{
    *out << qPrintable(place.name) << " at " << qPrintable(QDebug::toString(place.frame))
         << (place.state ? " " + QDebug::toString(place.state).toStdString() : std::string());
}

// Declared ahead because Road holds a pointer to a member function of this class, while the class
// itself takes Road as its parameter.
class AwayLayout;

/// How a session can reach the component.
struct Road
{
    const char *name;
    HRESULT (AwayLayout::*load)(const QByteArray &session);
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

/// A session that the host loads while the page is away.
class AwayLayout : public ComponentFixture, public testing::WithParamInterface<Road>
{
protected:
    struct View
    {
        QUuid addOn;
        int index;
        bool maximised = false;
    };

    struct Kept
    {
        QByteArray session;
        QList<Place> places;
        int fadeTime;
    };

    void SetUp() override { start({{}, {}}, {{}, {}}); }

    QList<Place> places() const
    {
        QList<Place> places;
        for (QWidget *editor : host->editors()) {
            const QMdiSubWindow *frame = frameOf(editor);
            places.append({editor->objectName(), frame->geometry(), frame->windowState()});
        }
        return places;
    }

    TSingleBaseAddress fadeTime() const { return host->address("kInputFadeTime/kFadeTime", 3); }

    /// Opens just these views, back to front, each in a place of its own, and keeps the session.
    Kept keep(const std::vector<View> &views, int fadeTimeValue)
    {
        host->closeEditor(nullptr);
        int step = 0;
        for (const View &view : views) {
            QMdiSubWindow *frame = frameOf(host->openEditor(view.addOn, view.index));
            // The steps keep the places apart: the first frame is at (30, 20) and 380 wide, the
            // second at (140, 90) and 400 wide. A mix-up between windows therefore shows in the
            // comparison.
            frame->setGeometry(30 + 110 * step, 20 + 70 * step, 380 + 20 * step, 260);
            if (view.maximised)
                frame->showMaximized();
            ++step;
        }
        // The fade time travels in the same session and shows whether its parameters were loaded
        // as well as its windows.
        EXPECT_EQ(host->api()->writeValue(fadeTime(), fadeTimeValue), S_OK);
        // Braces evaluate from left to right, so the session and the places describe the same
        // screen.
        return {host->saveSession(), places(), fadeTimeValue};
    }

    /// What the user has on the screen when the host takes the page away.
    void leaveWith(const std::vector<View> &views)
    {
        // The value 5 occurs in none of the sessions that are loaded later (17 and 18), so the
        // check in load() cannot pass on a leftover.
        keep(views, 5);
        host->deactivate();
    }

    void load(const Kept &kept)
    {
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_EQ((this->*GetParam().load)(kept.session), S_OK);
        EXPECT_EQ(host->api()->readValue(fadeTime()), kept.fadeTime);
    }

public:
    // This and the next two are public because kRoads takes their addresses from outside the
    // class.
    HRESULT loadAsTheHost(const QByteArray &session) { return host->loadSession(session); }

    HRESULT loadOnAThreadOfTheHosts(const QByteArray &session)
    {
        const auto persist = host->query<IPersistStream>(IID_IPersistStream);
        // The event loop keeps running during the load, so a load that needs the GUI thread can
        // finish.
        const HRESULT result =
            besideEventLoop([&] { return persist->Load(streamOf(session).get()); });
        // Lets the work that the load has queued run before the test goes on.
        TestHost::settle();
        return result;
    }

    HRESULT loadTheModelsOwnStream(const QByteArray &session)
    {
        // The host's stream holds the model's behind its length.
        QDataStream stream(session.sliced(4));
        const HRESULT result = host->api()->MAPI_loadViaStream(stream);
        TestHost::settle();
        return result;
    }
};

const Road kRoads[] = {
    {"the host's load", &AwayLayout::loadAsTheHost},
    {"the host's load on a thread of its own", &AwayLayout::loadOnAThreadOfTheHosts},
    {"the model's own stream", &AwayLayout::loadTheModelsOwnStream},
};

TEST_P(AwayLayout, BringsBackTheLoadedSessionsWindowsAndNoOthers)
{
    const Kept withWindows = keep({{kSecondId, 1}, {kFirstId, 2, true}}, 17);
    // A session without windows is a case of its own: loading it must also clear away what was on
    // the screen before.
    const Kept without = keep({}, 18);
    // This view is in neither session, so it gives itself away if the old screen comes back.
    const std::vector<View> someWindow = {{kFirstId, 1}};
    for (const auto &[loaded, onScreen] :
         {std::pair{withWindows, someWindow}, std::pair{withWindows, std::vector<View>{}},
          std::pair{without, someWindow}}) {
        SCOPED_TRACE(testing::Message() << loaded.places.size() << " windows loaded, "
                                        << onScreen.size() << " on the screen");
        leaveWith(onScreen);
        load(loaded);
        host->activate();
        EXPECT_EQ(places(), loaded.places);
    }
}

TEST_P(AwayLayout, IsWhatTheHostSavesBeforeThePageIsBack)
{
    const Kept kept = keep({{kSecondId, 1}, {kFirstId, 2}}, 17);
    leaveWith({{kFirstId, 1}});
    load(kept);
    // Saved after the load but before any window has reopened, so the windows can come only from
    // the loaded session.
    const QByteArray saved = host->saveSession();
    host->activate();
    EXPECT_EQ(places(), kept.places);

    // A different view is left on the screen, then the saved bytes are loaded and must lead to the
    // same places as the original session.
    leaveWith({{kSecondId, 2}});
    load({saved, kept.places, kept.fadeTime});
    host->activate();
    EXPECT_EQ(places(), kept.places);
}

TEST_P(AwayLayout, IsTheLastOfTwoLoadedBeforeThePageIsBack)
{
    const Kept first = keep({{kFirstId, 1}, {kFirstId, 2}}, 17);
    const Kept second = keep({{kSecondId, 2}}, 18);
    // Both orders are tried, since the sessions hold two windows and one: keeping the first, or
    // merging the two, fails in either order.
    for (const auto &[earlier, later] : {std::pair{first, second}, std::pair{second, first}}) {
        leaveWith({{kSecondId, 1}});
        load(earlier);
        load(later);
        host->activate();
        EXPECT_EQ(places(), later.places);
    }
}

TEST_P(AwayLayout, SurvivesAShowAndHideBeforeItsWindowsReopen)
{
    const Kept kept = keep({{kSecondId, 1}, {kFirstId, 2}}, 17);
    keep({{kFirstId, 1}}, 5);
    // The load happens inside the return of the page. The test then shows the page itself and
    // settles, so the windows have had their chance to reopen before they are compared.
    host->returnHidden([&] { load(kept); });
    host->page()->Show(SW_SHOW);
    TestHost::settle();
    EXPECT_EQ(places(), kept.places);
}

TEST_P(AwayLayout, ComesBackRightRoundAfterRound)
{
    // Elements are built in order, so the screen starts with the second session's window and round
    // 0 loads the first. Each round thus replaces the other session's windows and fade time.
    const Kept sessions[] = {keep({{kSecondId, 1}, {kFirstId, 2}}, 17), keep({{kFirstId, 1}}, 18)};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const Kept &kept = sessions[round % 2];
        host->deactivate();
        load(kept);
        host->activate();
        ASSERT_EQ(places(), kept.places);
    }
}

// Runs each of the five tests once for each of the three roads, 15 in all.
INSTANTIATE_TEST_SUITE_P(Roads, AwayLayout, testing::ValuesIn(kRoads));

} // namespace
