/*
 * Opens, hides, embeds and closes scripted editor windows through a hosted component and compares
 * what is left with what each view's flags promise. A test declares its views with start(), the
 * first braces for the first add-on and the second for the other; a view's index is its place in
 * that list, counted from 1. Windows are reached through menu picks, the host's helpers or the
 * services interface. The script records the calls an add-on gets and how many windows live, and
 * takeCalls() hands that log over, so entries read once don't turn up in a later comparison.
 */
#include "platform/GuiResources.h"
#include "tests/end_to_end/component/ComponentFixture.h"
#include "tests/support/MessageAnswers.h"

#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>

namespace {

class Windows : public ComponentFixture
{
protected:
    // Tries for up to a second to take the lock from another thread, so a lock held by the calling
    // thread counts as held. A true result therefore costs the full second, while false comes back
    // at the first success.
    bool modelIsLocked()
    {
        // The model's own worker takes the lock now and then.
        return !QTest::qWaitFor(
            [api = host->api()] {
                return offThread([api] {
                    // A successful try has to be undone at once, or the probe itself would leave
                    // the model locked for whatever runs next.
                    const bool free = api->MAPI_tryLock() == S_OK;
                    if (free)
                        api->MAPI_lock(false);
                    return free;
                });
            },
            1000);
    }

    QWidget *open(int index, bool show = true)
    {
        // The result code is dropped here, so a refusal shows itself to the caller as this null.
        QWidget *editor = nullptr;
        host->services()->openEditor(&kFirstId, index, &editor, nullptr, show);
        return editor;
    }
};

TEST_F(Windows, ItemsWithOneViewIndexShareAWindow)
{
    // Both items name view 1, yet each keeps its own item number. Picking the second creates and
    // binds window 1 and then selects item 2 in it.
    start({{.path = "&Windows[/]One", .viewIndex = 1}, {.path = "&Windows[/]Two", .viewIndex = 1}});
    QWidget *editor = host->pick("Windows/Two");
    EXPECT_EQ(script.takeCalls(),
              QStringList({"first create 1", "first bind 1", "first select 2"}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->size(), QSize(300, 200));

    // Picking an item whose window is minimised has to bring back that same window at its old
    // size.
    frameOf(editor)->showMinimized();
    EXPECT_EQ(host->pick("Windows/One"), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->size(), QSize(300, 200));

    // The high bits of an index are the add-on's.
    script.takeCalls();
    // 0x4002 is 0x4000 plus 2. The low part names the second item, whose window is already open,
    // so the add-on sees a reselect and neither a create nor a bind.
    EXPECT_EQ(open(0x4002), editor);
    EXPECT_EQ(script.takeCalls(), QStringList({"first reselect 2"}));
}

TEST_F(Windows, AViewIsHandedOverUnlessControlIsHeld)
{
    // The second add-on needs two views here, since the first one's view is handed over to number
    // 2 of them.
    start({{.path = "&Windows[/]Unit", .handedOverTo = 2}}, {{}, {}});
    EXPECT_EQ(host->pick("Windows/Unit")->objectName(), "second 2");
    QWidget *found = nullptr;
    EXPECT_EQ(host->services()->findEditor(&kSecondId, 2, &found), S_OK);
    // The window is registered under the add-on that took it over, which is why it was looked up
    // with the second id.
    EXPECT_EQ(found, host->editors().first());

    EXPECT_EQ(host->pick("Windows/Unit", Qt::ControlModifier)->objectName(), "first 1");
}

TEST_F(Windows, NoWayOfEndingLeavesAFrameOrTheLockBehind)
{
    start({{}});
    // The endings run from the polite service call to deleting the frame under the editor. All
    // must lead to the same clean state, so the checks below are shared, and the trace gives the
    // index, 0 to 5, of the one that failed.
    const std::function<void(QWidget *)> endings[] = {
        [this](QWidget *editor) { host->services()->closeEditor(editor); },
        [](QWidget *editor) { frameOf(editor)->close(); },
        [](QWidget *editor) { editor->close(); },
        [](QWidget *editor) { editor->deleteLater(); },
        [](QWidget *editor) { delete editor; },
        [](QWidget *editor) { delete frameOf(editor); },
    };
    for (const auto &end : endings) {
        SCOPED_TRACE(&end - endings);
        QWidget *editor = host->openEditor(kFirstId);
        bool suspended = false;
        // A child object dies with its editor, so its destroyed signal samples MAPI_blocked() in
        // the middle of the teardown. The slot writes to a local of this pass, so the editor has
        // to be gone before the pass ends.
        QObject::connect(new QObject(editor), &QObject::destroyed,
                         [&] { suspended = host->api()->MAPI_blocked() == S_OK; });
        end(editor);
        // Some endings, such as deleteLater(), take effect only when events are processed, so the
        // checks have to wait for this.
        TestHost::settle();

        EXPECT_TRUE(suspended);
        EXPECT_EQ(script.liveWindows, 0);
        EXPECT_TRUE(host->workspace()->findChildren<QMdiSubWindow *>().isEmpty());
        EXPECT_NE(host->api()->MAPI_blocked(), S_OK);
        EXPECT_FALSE(modelIsLocked());
    }
}

TEST_F(Windows, TheConsoleIsHeardWhileAClosingWindowWarns)
{
    struct Warner : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                warn();
            // False lets the close event through, so the window still closes after the warning.
            return false;
        }
        std::function<void()> warn;
    } warner;

    start({{.path = "&Windows[/]One"}});
    for (const char *item : {"Windows/Close", "Windows/Close All"}) {
        SCOPED_TRACE(item);
        // Starts as true so that the test also fails if the close event never reaches the filter.
        bool locked = true;
        warner.warn = [&] { locked = modelIsLocked(); };
        host->openEditor(kFirstId)->installEventFilter(&warner);
        host->pick(item);
        EXPECT_FALSE(locked);
    }
}

TEST_F(Windows, AClosedWindowThatAwaitsDeletionIsNotReused)
{
    start({{}});
    // No events are processed between this close and the next open, so the closed window may still
    // exist when its index is asked for again.
    frameOf(open(1))->close();
    const QPointer second = open(1);
    TestHost::settle();
    // Had the second call returned the dying window, settling would have deleted it and cleared
    // this pointer.
    ASSERT_TRUE(second);
    EXPECT_EQ(open(1), second);
    EXPECT_EQ(script.liveWindows, 1);
}

TEST_F(Windows, HideOnCloseComesBackWhereItWas)
{
    start({{.flags = eSingleInstance | eHideOnClose}});
    const QPointer editor = host->openEditor(kFirstId);
    frameOf(editor)->setGeometry(70, 50, 500, 400);
    host->closeEditor(editor);
    // The window is hidden and not deleted: the pointer survives while the list of open editors is
    // empty.
    ASSERT_TRUE(editor);
    EXPECT_TRUE(host->editors().isEmpty());

    EXPECT_EQ(host->openEditor(kFirstId), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(frameOf(editor)->geometry(), QRect(70, 50, 500, 400));

    // A null editor closes everything, and that includes deleting windows that an ordinary close
    // would only hide.
    host->closeEditor(nullptr);
    EXPECT_FALSE(editor);
}

TEST_F(Windows, EmbeddedEditorsLeaveTheWorkspaceAndGoWithTheirContainer)
{
    // Embeds two editors in the two ways an add-on can: view 2 through reparentEditor() with a
    // position, view 3 by plain setParent(). Both are opened unshown, so neither appears in a
    // frame of its own first.
    const auto embed = [this](QWidget *container) {
        const QPoint position(5, 6);
        host->services()->reparentEditor(open(2, false), container, &position, true);
        QWidget *page = open(3, false);
        page->setParent(container);
        page->show();
    };
    start({{.hook = embed}, {}, {}});
    QWidget *container = host->openEditor(kFirstId);
    // Three editors live, but only the container still has a frame.
    EXPECT_EQ(host->workspace()->subWindowList().size(), 1);
    EXPECT_EQ(host->workspace()->activeSubWindow(), frameOf(container));
    const auto *page = container->findChild<QWidget *>("first 2");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->pos(), QPoint(5, 6));

    host->closeEditor(container);
    // Closing the container must end the embedded editors too, so the count falls from three to
    // zero.
    EXPECT_EQ(script.liveWindows, 0);
    EXPECT_FALSE(modelIsLocked());
}

TEST_F(Windows, ViewsOutsideTheWorkspace)
{
    // True until the hook runs, so an action that is never carried out fails the test as well.
    bool lockedInAction = true;
    start({{.path = "&File[/]Act",
            .flags = eAction,
            .hook = [&](QWidget *) { lockedInAction = modelIsLocked(); }},
           {.path = "&File[/]Tool", .flags = eNotInWorkspace | eReturnWidget}});
    host->pick("File/Act");
    EXPECT_FALSE(lockedInAction);

    // A pick runs the second view to its end: it is created, bound and executed, and no window
    // outlives the pick.
    host->pick("File/Tool");
    EXPECT_EQ(script.takeCalls(" 2"),
              QStringList({"first create 2", "first bind 2", "first execute 2"}));
    EXPECT_EQ(script.liveWindows, 0);

    // Opened with show false, the same view comes back as a hidden top-level widget and is not
    // executed.
    const QWidget *handedOut = open(2, false);
    EXPECT_TRUE(handedOut->isWindow() && handedOut->isHidden());
    EXPECT_TRUE(script.takeCalls("execute").isEmpty());
}

TEST_F(Windows, FlagsShapeTheWorkspace)
{
    // The first add-on gets a plain view, one that stays on top, one of fixed size and an
    // exclusive one, numbered 1 to 4 in that order.
    start({{}, {.flags = eStaysOnTop}, {.fixedSize = true}, {.flags = eExclusiveView}}, {{}});
    QMdiSubWindow *large = frameOf(host->openEditor(kFirstId, 1));
    large->showMaximized();
    host->openEditor(kFirstId, 2);
    EXPECT_TRUE(large->isMaximized());

    // The plain window has to be the active one again, so that it is the maximised window which
    // the fixed one opens over.
    host->workspace()->setActiveSubWindow(large);
    QMdiSubWindow *fixed = frameOf(host->openEditor(kFirstId, 3));
    EXPECT_FALSE(large->isMaximized());
    // View 2 comes last although view 3 was opened after it, because it stays on top.
    EXPECT_EQ(windowNames(), QStringList({"first 1", "first 3", "first 2"}));
    EXPECT_FALSE(fixed->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Resizing the frame must not stretch the fixed editor, whereas a new fixed size set on the
    // editor itself is followed by the frame.
    fixed->resize(900, 700);
    EXPECT_EQ(fixed->contentsRect().size(), QSize(300, 200));
    fixed->widget()->setFixedSize(400, 150);
    TestHost::settle();
    EXPECT_EQ(fixed->contentsRect().size(), QSize(400, 150));

    host->openEditor(kSecondId);
    host->openEditor(kFirstId, 4);
    // The exclusive view clears away windows 1 to 3 of its own add-on and leaves the other
    // add-on's window alone.
    EXPECT_EQ(windowNames(), QStringList({"second 1", "first 4"}));
}

TEST_F(Windows, CascadingKeepsTheSizesAndTilingSharesTheWorkspace)
{
    start({{}, {}, {.fixedSize = true}});
    // The services interface is not a QObject by type, so a cross-cast finds the object whose
    // slots are then invoked by name.
    auto *server = dynamic_cast<QObject *>(host->services());
    const QMdiSubWindow *back = frameOf(host->openEditor(kFirstId, 1));
    const QMdiSubWindow *front = frameOf(host->openEditor(kFirstId, 2));
    const QMdiSubWindow *fixed = frameOf(host->openEditor(kFirstId, 3));

    QMetaObject::invokeMethod(server, "doCascadeWindows");
    TestHost::settle();
    EXPECT_TRUE(back->geometry().intersects(front->geometry()));
    EXPECT_NE(back->y(), front->y());
    for (const QWidget *editor : host->editors())
        EXPECT_EQ(editor->size(), QSize(300, 200));

    QMetaObject::invokeMethod(server, "doTileWindows");
    TestHost::settle();
    EXPECT_FALSE(back->geometry().intersects(front->geometry()));
    // The editors open 300 wide, so a greater width shows that tiling hands out the free space.
    // The fixed one keeps its size all the same.
    EXPECT_GT(front->widget()->width(), 300);
    EXPECT_EQ(fixed->contentsRect().size(), QSize(300, 200));
}

TEST_F(Windows, OpenInSightInAWorkspaceThatScrolls)
{
    start({{}, {}});
    QMdiSubWindow *tall = frameOf(host->openEditor(kFirstId, 1));
    const QWidget *viewport = tall->parentWidget();
    // It leaves too little room beside it, so the next window goes to the right edge.
    tall->widget()->resize(viewport->width() - 100, 2 * viewport->height());
    // The scroll bar appears only once the layout has caught up, and the viewport's size used
    // below depends on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tall->mdiArea()->verticalScrollBar()->isVisible(); }));

    QMdiSubWindow *frame = frameOf(host->openEditor(kFirstId, 2));
    EXPECT_TRUE(viewport->rect().contains(frame->geometry()));

    // Puts the frame 50 pixels below the visible part, so that opening it again has to bring it
    // back into sight.
    frame->move(0, viewport->height() + 50);
    host->openEditor(kFirstId, 2);
    EXPECT_TRUE(viewport->rect().contains(frame->geometry()));
    host->openEditor(kFirstId, 1);
    // This window is twice as high as the viewport and can't fit, so its top left corner is what
    // has to be in sight.
    EXPECT_EQ(tall->pos(), QPoint());
}

TEST_F(Windows, AWindowLargerThanTheWorkspaceOpensWithItsTitleInSight)
{
    start({{}}, {}, {.size = {240, 180}});
    const QMdiSubWindow *frame = frameOf(host->openEditor(kFirstId, 1));
    // Guards the premise: were the frame to fit, the position below would prove nothing.
    ASSERT_GT(frame->width(), host->workspace()->viewport()->width());
    EXPECT_EQ(frame->pos(), QPoint());
}

TEST_F(Windows, TheLimitRefusesWithAWarningAndClearsHiddenWindowsAway)
{
    // The readings outlive the test, so they are reset even when an assertion ends it early.
    const auto restore = qScopeGuard([] { setGuiResourcesInUse({}); });
    start({{.flags = 0}, {.flags = eHideOnClose}, {.skipsLimit = true}, {}});
    // One below each limit, 2500 and 4000, so both windows still open. View 2 is then hidden by
    // its close, and view 4 stays open but minimised.
    setGuiResourcesInUse({.gdiObjects = 2499, .userObjects = 3999});
    host->closeEditor(host->openEditor(kFirstId, 2));
    frameOf(host->openEditor(kFirstId, 4))->showMinimized();

    // Each pass puts one count at its limit and the other at zero, so either alone must be enough
    // for a refusal.
    for (const GuiResources inUse : {GuiResources{2500, 0}, GuiResources{0, 4000}}) {
        setGuiResourcesInUse(inUse);
        MessageAnswers user;
        user.respond([this](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), "CORVEX2");
            EXPECT_FALSE(modelIsLocked());
            box.accept();
        });
        EXPECT_EQ(open(1), nullptr);
        EXPECT_EQ(user.lastText(), "No more editor windows can be opened at this time.\n\n"
                                   "Please try closing other windows, and try again.");
        // Of the two live windows, the hidden one has been cleared away and the minimised one
        // kept.
        EXPECT_EQ(script.liveWindows, 1);
    }
    // The limit is still reached here. View 3 opens because it skips the limit, view 4 because its
    // window already exists.
    EXPECT_NE(open(3), nullptr);
    EXPECT_NE(open(4), nullptr);
}

/// Asks as its window closes, as the scene window may.
class QuestionOnClose : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            QMessageBox::question(nullptr, "CORVEX2", "Close it?");
        // The answer is ignored, so the window closes whichever button ends the question.
        return false;
    }
};

TEST_F(Windows, CloseAllGetsPastWindowsThatGoWhileOneOfThemAsks)
{
    const auto asks = [](QWidget *window) {
        window->installEventFilter(new QuestionOnClose(window));
    };
    start({{.path = "&Windows[/]Asks", .flags = 0, .hook = asks}, {.flags = eHideOnClose}});
    QWidget *asking = open(1);
    const QPointer hidden = open(2);
    host->closeEditor(hidden);
    ASSERT_TRUE(hidden);
    host->workspace()->setActiveSubWindow(frameOf(asking));

    // Leaving the page clears the hidden window away while the first one's question is open.
    MessageAnswers user;
    user.respond([this](QMessageBox &box) {
        // Deactivating may take the box away as well, so it is accepted only if this pointer still
        // holds it.
        const QPointer guard = &box;
        host->deactivate();
        if (guard)
            guard->accept();
    });
    host->pick("Windows/Close All");
    // The hidden window went while Close All was waiting on the question, so the command had to
    // carry on without it.
    EXPECT_FALSE(hidden);
    EXPECT_EQ(user.lastText(), "Close it?");
}

TEST_F(Windows, ServicesAnswerAndRefuse)
{
    start({{.flags = eSingleInstance | eOpenByDefault}}, {{}});
    IClientServices &services = *host->services();
    IGenericEditorPluginInterface *plugin = nullptr;
    QString folder;
    EXPECT_EQ(services.findAddOn(&kSecondId, &plugin), S_OK);
    EXPECT_EQ(services.addOnFolder(plugin, &folder), S_OK);
    EXPECT_TRUE(folder.endsWith("/Plugins/more"));

    // A broadcast ends at the first add-on that answers with something other than S_OK: 7 stops at
    // the first, while 0 reaches both.
    EXPECT_EQ(services.broadcast(7), 7);
    EXPECT_EQ(services.broadcast(0), S_OK);
    EXPECT_EQ(script.takeCalls(),
              QStringList({"first broadcast 7", "first broadcast 0", "second broadcast 0"}));

    const QUuid nullId;
    QWidget *editor = nullptr;
    // A null pointer and a null id both ask for the default views, whatever the index. The view is
    // single-instance, so two calls leave one window.
    EXPECT_EQ(services.openEditor(nullptr, 5, &editor, nullptr, true), S_OK);
    EXPECT_EQ(services.openEditor(&nullId, 5, &editor, nullptr, true), S_OK);
    EXPECT_EQ(windowNames(), QStringList({"first 1"}));
    // Index 0 is refused as invalid, while a valid index without an open window succeeds and sets
    // the pointer to null.
    EXPECT_EQ(services.findEditor(&kFirstId, 0, &editor), E_FAIL);
    EXPECT_EQ(services.findEditor(&kFirstId, 2, &editor), S_OK);
    EXPECT_EQ(editor, nullptr);
    EXPECT_EQ(offThread([&] { return services.closeEditor(nullptr); }), E_FAIL);

    // With the page hidden no editor can be opened, yet the main window can still be closed.
    host->page()->Show(SW_HIDE);
    EXPECT_EQ(services.openEditor(&kSecondId, 1, &editor, nullptr, true), E_FAIL);
    EXPECT_EQ(services.closeMainWindow(), S_OK);
    EXPECT_TRUE(host->window().isHidden());
}

} // namespace
