/*
 * Exercises windows made of tabs, first with a bare dialog and then with windows opened from the
 * menu. A request through showPage waits until the host settles; then the page's editor is made
 * and the tab changes. The dialog tests therefore issue requests, settle, and read the current tab
 * and the number of editors on each page. Later tests follow the maximised state through tab
 * changes, a hidden page and a deactivated host, and the last one checks the warning on closing.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CMemoryTabForm.h"
#include "addons/common/tabs/CTabDialog.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/containers/CHVTabWidget.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/EditorOpener.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using NSTabCommon::CTabDialog;

// No editor is expected for this id, so a page added with it keeps a count of 0, while its tab can
// still be chosen.
constexpr GUID kMissingEditor{"{7E570002-0000-4000-8000-000000000002}"};

/// Each opens on a tab other than its first.
constexpr const char *kResizableTabWindows[] = {
    "Windows/Scene/Fade Time", "Windows/Patch Editor/Output",
    "Windows/DCA/Mute Group/Mute Group Assign", "Windows/Library/Output CH Library"};

CHVTabWidget &tabsOf(const QWidget &window)
{
    return *window.findChild<CHVTabWidget *>();
}

QMdiSubWindow *frameOf(const QWidget &window)
{
    return qobject_cast<QMdiSubWindow *>(window.parentWidget());
}

/// One character for each page: how many editors it holds.
QString editorsByPage(const QWidget &window)
{
    const auto *stack = tabsOf(window).findChild<QStackedWidget *>();
    QString counts;
    for (int page = 0; page < stack->count(); ++page) {
        // Only direct children count, because an editor can have many widgets of its own below it.
        const auto editors =
            stack->widget(page)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        counts += QString::number(editors.size());
    }
    return counts;
}

class Tabs : public testing::Test
{
protected:
    std::unique_ptr<CTabDialog> newDialog()
    {
        auto dialog = std::make_unique<CTabDialog>(nullptr, "Dialog");
        dialog->setServices(host.services());
        dialog->addPage(EditorId::kPatchList, "A");
        dialog->addPage(kMissingEditor, "B");
        dialog->addPage(EditorId::kRecallSafe, "C");
        dialog->addPage(EditorId::kSelectiveRecall, "D");
        return dialog;
    }

    // Outlives the dialogs, which are locals of the test bodies and use its services.
    TestHost host;
};

} // namespace

TEST_F(Tabs, RequestsAreServedLaterInOrderAndComeToRest)
{
    const auto dialog = newDialog();
    const QSignalSpy changes(dialog->tabWidget(), &CHVTabWidget::tabChanged);
    // Page 9 does not exist and is dropped. The other three are visited in turn, giving three tab
    // changes that end on 2. Page 0 was not asked for and page 1 has no editor, hence 0011 below.
    for (const int page : {3, 1, 2, 9})
        dialog->showPage(page);
    EXPECT_EQ(editorsByPage(*dialog), "0000");

    host.settle();
    EXPECT_EQ(editorsByPage(*dialog), "0011");
    EXPECT_EQ(dialog->tabWidget()->tabId(), 2);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_TRUE(host.workspace()->subWindowList().isEmpty());
}

TEST_F(Tabs, ClicksFillEachPageOnceAndKeepTheLastTab)
{
    const auto dialog = newDialog();
    // Page 0 is chosen twice but filled once. Page 1 stays empty and is still the current tab at
    // the end.
    for (const int page : {0, 2, 0, 1})
        dialog->tabWidget()->changeTab(page);
    host.settle();

    EXPECT_EQ(editorsByPage(*dialog), "1010");
    EXPECT_EQ(dialog->tabWidget()->tabId(), 1);
}

TEST_F(Tabs, ARestoredTabWinsOverPendingRequests)
{
    const auto dialog = newDialog();
    dialog->showPage(0);
    const QVariant saved(3);
    // The pending request still fills page 0, but the tab left in front is the restored one.
    dialog->restoreCurrentTab(&saved);
    host.settle();

    EXPECT_EQ(dialog->tabWidget()->tabId(), 3);
    EXPECT_EQ(editorsByPage(*dialog), "1001");
}

TEST_F(Tabs, ARequestEndsWithItsWindow)
{
    // The temporary dialog is destroyed at the end of this statement, before the host settles, so
    // the waiting request must not run on it.
    newDialog()->showPage(0);
    host.settle();
    EXPECT_TRUE(host.editors().isEmpty());
}

TEST_F(Tabs, ADamagedSavedTabIsIgnored)
{
    for (const char *path :
         {"Windows/DCA/Mute Group/Mute Group Assign", "Windows/Patch Editor/Output",
          "Windows/Meter/OUTPUT METER", "Windows/Library/Output CH Library"}) {
        SCOPED_TRACE(path);
        QWidget *window = host.pick(path);
        auto &extensions = dynamic_cast<IEditorExtensions &>(*window);
        // Values that name no tab are accepted with S_OK and ignored. 11 is one past the last of
        // the eleven library pages, and 1LL << 32 would become tab 0 if it were cut to 32 bits. A
        // null pointer, by contrast, is an error.
        for (const QVariant &state : QVariantList{{}, -1, 11, uint(-1), 1LL << 32, "tab"})
            EXPECT_EQ(extensions.restorePrivateData(&state), S_OK);
        EXPECT_EQ(extensions.restorePrivateData(nullptr), E_FAIL);
        host.settle();
        EXPECT_EQ(tabsOf(*window).tabId(), 1);
    }
}

TEST_F(Tabs, TheGroupItemsShareOneWindowAndMakeEachEditorOnce)
{
    QWidget *window = host.pick("Windows/DCA/Mute Group/DCA Group Assign");
    EXPECT_EQ(editorsByPage(*window), "10");
    for (const int page : {1, 0, 1, 0})
        tabsOf(*window).changeTab(page);
    EXPECT_EQ(editorsByPage(*window), "11");

    EXPECT_EQ(host.pick("Windows/DCA/Mute Group/Mute Group Assign"), window);
    // The second menu item brings its tab to the front of the window that is already open and
    // makes no further editor.
    EXPECT_TRUE(window->findChild<QWidget *>("MuteGroupAssign")->isVisible());
    EXPECT_EQ(editorsByPage(*window), "11");
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
}

TEST_F(Tabs, TheLibraryItemsShareOneWindowWithAPageEach)
{
    QWidget *window = host.pick("Windows/Library/Gate Library");
    EXPECT_EQ(host.pick("Windows/Library/HA Library"), window);
    EXPECT_EQ(tabsOf(*window).tabId(), 10);
    // Gate is tab 2 and HA is tab 10; the nine pages that were not shown stay empty.
    EXPECT_EQ(editorsByPage(*window), "00100000001");
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);

    QWidget *gate = nullptr;
    const QUuid pages = EditorId::kLibraryPages;
    // View numbers are not tab indexes: 8 gives the editor on the Gate page, which is tab 2, and
    // 12 below leads to tab 0.
    host.services()->findEditor(&pages, 8, &gate);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->parent()->objectName(), "page_Gate");

    dynamic_cast<IEditorExtensions &>(*window).plugin->showView(window, 12);
    host.settle();
    EXPECT_EQ(tabsOf(*window).tabId(), 0);
}

TEST_F(Tabs, AMaximisedWindowStaysSoOnEveryTab)
{
    for (const char *path : kResizableTabWindows) {
        SCOPED_TRACE(path);
        QWidget *window = host.pick(path);
        frameOf(*window)->showMaximized();
        const int pages = window->findChild<QStackedWidget *>()->count();
        QString states;
        for (int page = 0; page < pages; ++page) {
            tabsOf(*window).changeTab(page);
            host.settle();
            // One letter for each tab, so a failure shows where the state was lost: M-M would mean
            // tab 1.
            states += frameOf(*window)->isMaximized() ? 'M' : '-';
        }
        EXPECT_EQ(states, QString(pages, 'M'));
        host.closeEditor(nullptr);
    }
}

TEST_F(Tabs, AMaximisedWindowComesBackSoOnItsTab)
{
    for (const char *path : kResizableTabWindows) {
        SCOPED_TRACE(path);
        QWidget *window = host.pick(path);
        const int tab = tabsOf(*window).tabId();
        frameOf(*window)->showMaximized();
        // Hiding and showing keeps the window, so the old pointer is still used afterwards. After
        // the deactivation below, it is fetched anew from the host.
        host.page()->Show(SW_HIDE);
        host.page()->Show(SW_SHOW);
        host.settle();
        EXPECT_TRUE(frameOf(*window)->isMaximized());

        host.deactivate();
        host.activate();
        ASSERT_EQ(host.editors().size(), 1);
        window = host.editors().first();
        EXPECT_TRUE(frameOf(*window)->isMaximized());
        EXPECT_EQ(tabsOf(*window).tabId(), tab);
        // The next round expects exactly one editor, so this one has to go first.
        host.closeEditor(nullptr);
    }
}

TEST_F(Tabs, AMaximisedWindowBehindAnotherComesBackSo)
{
    QMdiSubWindow *back = frameOf(*host.pick("Windows/Scene/Fade Time"));
    QMdiSubWindow *front = frameOf(*host.pick("Windows/Patch Editor/Output"));
    back->showMaximized();
    // Makes the normal window the active one, so the maximised one is behind it when the host is
    // deactivated.
    host.workspace()->setActiveSubWindow(front);

    host.deactivate();
    host.activate();
    const QList<QWidget *> editors = host.editors();
    ASSERT_EQ(editors.size(), 2);
    EXPECT_TRUE(frameOf(*editors[0])->isMaximized());
    EXPECT_FALSE(frameOf(*editors[1])->isMaximized());
    EXPECT_EQ(host.workspace()->activeSubWindow(), frameOf(*editors[1]));
}

TEST_F(Tabs, AWindowOpenedFromAnotherMakesAMaximisedOneNormalFirst)
{
    QWidget *window = host.pick("Windows/Scene/Fade Time");
    frameOf(*window)->showMaximized();
    auto *label = new CHotspotLabel(window);
    label->setHotSpot({0, 0, 10, 10});
    new EditorOpener(label, window->findChild<COnOffButton *>("mix_Fade3"), EditorId::kInputMeter,
                     1);
    QTest::mouseDClick(label, Qt::LeftButton, {}, {5, 5});
    host.settle();

    const QList<QWidget *> editors = host.editors();
    ASSERT_EQ(editors.size(), 2);
    EXPECT_FALSE(frameOf(*window)->isMaximized());
    EXPECT_TRUE(editors.last()->isVisible());
    EXPECT_EQ(host.workspace()->activeSubWindow(), frameOf(*editors.last()));
}

TEST_F(Tabs, ClosingWarnsOfUnsavedMemoriesUnlessTheComponentCloses)
{
    struct Unsaved : NSTabCommon::CMemoryTabForm
    {
        Unsaved() : CMemoryTabForm(nullptr, "Unsaved", {"layout", "tabs", "stack"}) {}
        // Gives the same text at each call, so the form has something to warn of whenever it is
        // asked.
        QString unsavedWarning(IMemAPIxtnd &) const override { return "Not saved"; }
    };
    TEditorWindow<Unsaved> window(nullptr);
    window.setMemAPI(host.api());

    MessageAnswers user;
    user.press(QMessageBox::Ok);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(user.lastText(), "Not saved");

    // With this flag set the window has to close without a further answer being prepared.
    host.api()->MAPI_setIgnoreIntermediateChanges(true);
    window.show();
    EXPECT_TRUE(window.close());
}
