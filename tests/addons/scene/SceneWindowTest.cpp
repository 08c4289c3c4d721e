/*
 * Opens the scene window through the menu of a whole test host and checks how it changes pages,
 * embeds editors of other add-ons, saves its page and warns on closing. The tests read the current
 * page from the window's saved data, a number that counts from 0 and is 4 for Fade Time. A
 * selection made through the plugin's showView() waits until the host settles, whereas restoring
 * saved data acts at once.
 */
#include "addons/common/EditorIds.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SceneWindow : public testing::Test
{
protected:
    // Finds an editor that already exists; the result stays null when there is none for that view.
    QWidget *editor(const QUuid &id, int view)
    {
        QWidget *found = nullptr;
        host.services()->findEditor(&id, view, &found);
        return found;
    }

    TestHost host;
    MessageAnswers user;
};

QVariant savedPage(QWidget *window)
{
    QVariant page;
    // The cast to a reference throws when the window lacks the interface, so a wrong window fails
    // the test here.
    dynamic_cast<IEditorExtensions &>(*window).savePrivateData(&page);
    return page;
}

/// The editors that the pages of the window hold, by the names of the pages.
QStringList embeddedIn(const QWidget &window)
{
    QStringList pages;
    for (const char *page :
         {"page_SceneMemory", "page_EventList", "page_SelectiveRecall", "page_RecallSafe"}) {
        // A page without a child widget counts as empty. The page itself has to exist, since the
        // result is used unchecked.
        if (window.findChild<QWidget *>(page)->findChild<QWidget *>())
            pages.append(page);
    }
    return pages;
}

} // namespace

TEST_F(SceneWindow, EachItemShowsItsPageAndEmbedsItsEditorAtTheFirstVisit)
{
    struct Page
    {
        const char *item;
        const char *name;
        QUuid editor;
        int view;
        QKeySequence shortcut = {};
    };
    const Page pages[] = {
        {"Scene Memory", "page_SceneMemory", EditorId::kLibraryPages, 1,
         QKeySequence("Ctrl+Alt+3")},
        {"Event List", "page_EventList", EditorId::kLibraryPages, 13},
        {"Selective Recall", "page_SelectiveRecall", EditorId::kSelectiveRecall, 1},
        {"Recall Safe", "page_RecallSafe", EditorId::kRecallSafe, 1},
    };

    // Fade Time embeds none of the four editors, so starting there lets the loop see each one
    // missing before its own page is visited.
    QWidget *window = host.pick("Windows/Scene/Fade Time");
    EXPECT_EQ(savedPage(window).metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(savedPage(window).toInt(), 4);
    EXPECT_TRUE(host.menuItem("Windows/Scene/Fade Time")->shortcut().isEmpty());
    for (const Page &page : pages) {
        SCOPED_TRACE(page.item);
        const QString path = QString("Windows/Scene/") + page.item;
        EXPECT_EQ(host.menuItem(path)->shortcut(), page.shortcut);
        EXPECT_FALSE(editor(page.editor, page.view));
        EXPECT_EQ(host.pick(path), window);
        // The table stands in page order, so an entry's place in it is its page number.
        EXPECT_EQ(savedPage(window).toInt(), &page - pages);
        const QWidget *embedded = editor(page.editor, page.view);
        ASSERT_TRUE(embedded && embedded->isVisible());
        EXPECT_EQ(embedded->parent()->objectName(), page.name);
        EXPECT_EQ(embedded->size(), embedded->parentWidget()->size());
    }
    // The embedded editors must not get windows of their own in the workspace.
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
}

TEST_F(SceneWindow, NoPageIsCurrentUntilTheSelectionArrivesWhichEndsWithItsWindow)
{
    QWidget *first = host.pick("Windows/Scene/Fade Time");
    IGenericEditorPluginInterface *plugin = dynamic_cast<IEditorExtensions &>(*first).plugin;

    QWidget *window = plugin->createEditor(1, nullptr);
    // Views 1 to 5 stand for pages 0 to 4, so 0 and 6 lie just outside and select nothing even
    // after settling.
    for (const int view : {0, 6})
        plugin->showView(window, view);
    host.settle();
    // Without a settle() this selection is still waiting, so the saved page is still the unsigned
    // -1. Deleting the window has to cancel it; otherwise the next settle() could embed an editor
    // in a window that is gone.
    plugin->showView(window, 1);
    EXPECT_EQ(savedPage(window).toUInt(), 4294967295U);
    delete window;
    host.settle();
    EXPECT_FALSE(editor(EditorId::kLibraryPages, 1));
}

TEST_F(SceneWindow, ClosingWarnsOnceWhileTheSceneIsUnsaved)
{
    // Closing an unchanged scene must not warn, which the count of 2 at the end covers.
    host.closeEditor(host.pick("Windows/Scene/Fade Time"));

    for (const bool byFrame : {true, false}) {
        // Turns null once the window is deleted, which shows that the close goes through after the
        // warning.
        const QPointer window = host.pick("Windows/Scene/Fade Time");
        window->findChild<QAbstractButton *>("mix_Fade3")->click();
        // The answer has to be queued before close(), which brings up the message.
        user.press(QMessageBox::Ok);
        (byFrame ? window->parentWidget() : window.data())->close();
        host.settle();
        EXPECT_EQ(user.lastText(), "Scene is not saved yet !");
        EXPECT_EQ(user.seen().last().caption, "CORVEX2");
        EXPECT_FALSE(window);
        EXPECT_TRUE(host.workspace()->subWindowList().isEmpty());
    }

    host.pick("Windows/Scene/Fade Time");
    host.deactivate();
    EXPECT_EQ(user.seen().size(), 2);
}

TEST_F(SceneWindow, ARestoredPageTakesEffectAtOnceAndADamagedOneChangesNothing)
{
    QWidget *window = host.pick("Windows/Scene/Fade Time");
    auto &extensions = dynamic_cast<IEditorExtensions &>(*window);
    // A window saved before its first selection holds the unsigned -1.
    for (const QVariant &state : QVariantList{uint(-1), -1, 5, uint(5), "EVENT LIST"}) {
        SCOPED_TRACE(qUtf8Printable(state.toString()));
        // Unusable values are accepted with S_OK and ignored; 5 is the first number past the last
        // page, 4. Only a null pointer is an error.
        EXPECT_EQ(extensions.restorePrivateData(&state), S_OK);
        EXPECT_EQ(savedPage(window).toInt(), 4);
    }
    EXPECT_EQ(extensions.restorePrivateData(nullptr), E_FAIL);

    const QVariant eventList(1U);
    // No settle() follows, because the page and its editor must be there as soon as the call
    // returns.
    EXPECT_EQ(extensions.restorePrivateData(&eventList), S_OK);
    EXPECT_EQ(savedPage(window).toInt(), 1);
    EXPECT_EQ(embeddedIn(*window), QStringList{"page_EventList"});
}

TEST(SceneWindowWithoutSomeEditors, LeavesTheirPagesEmptyAndTheOthersWorking)
{
    // Holds every add-on loaded, so that none is unloaded with the smaller folder's component.
    const ComponentLibrary everyAddOn;
    // The component passes over symbolic links, and a hard link stays within its file system.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/plugins-XXXXXX");
    for (const QString file : {CORVEX2_SCENE_ADDON, CORVEX2_LIBRARY_PAGES_ADDON}) {
        std::filesystem::create_hard_link(
            QFile::encodeName(file).toStdString(),
            QFile::encodeName(folder.filePath(QFileInfo(file).fileName())).toStdString());
    }
    // With this folder the host has neither the selective recall nor the recall safe editor.
    TestHost host({.pluginFolder = folder.path()});
    const MessageAnswers user;

    QWidget *window = host.pick("Windows/Scene/Recall Safe");
    ASSERT_TRUE(window);
    EXPECT_EQ(savedPage(window).toInt(), 3);
    EXPECT_TRUE(embeddedIn(*window).isEmpty());

    EXPECT_EQ(host.pick("Windows/Scene/Event List"), window);
    host.pick("Windows/Scene/Selective Recall");
    // The page changes although there is nothing to embed in it.
    EXPECT_EQ(savedPage(window).toInt(), 2);
    EXPECT_EQ(embeddedIn(*window), QStringList{"page_EventList"});

    host.pick("Windows/Scene/Fade Time");
    auto *fade = window->findChild<QAbstractButton *>("dca_Fade8");
    ASSERT_TRUE(fade && fade->isVisible());
    fade->click();
    host.settle();
    EXPECT_EQ(host.api()->readValue(host.address("kDCAFadeTime/kFadeLevelOn", 7)), 1);
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
    EXPECT_TRUE(user.seen().isEmpty());
}
