#include "addons/common/EditorIds.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

class SceneWindow : public testing::Test
{
protected:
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
    dynamic_cast<IEditorExtensions &>(*window).savePrivateData(&page);
    return page;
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
    };
    const Page pages[] = {
        {"Scene Memory", "page_SceneMemory", EditorId::kLibraryPages, 1},
        {"Event List", "page_EventList", EditorId::kLibraryPages, 13},
        {"Selective Recall", "page_SelectiveRecall", EditorId::kSelectiveRecall, 1},
        {"Recall Safe", "page_RecallSafe", EditorId::kRecallSafe, 1},
    };

    QWidget *window = host.pick("Windows/Scene/Fade Time");
    EXPECT_EQ(savedPage(window).metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(savedPage(window).toInt(), 4);
    for (const Page &page : pages) {
        SCOPED_TRACE(page.item);
        EXPECT_FALSE(editor(page.editor, page.view));
        EXPECT_EQ(host.pick(QString("Windows/Scene/") + page.item), window);
        const QWidget *embedded = editor(page.editor, page.view);
        ASSERT_TRUE(embedded && embedded->isVisible());
        EXPECT_EQ(embedded->parent()->objectName(), page.name);
        EXPECT_EQ(embedded->size(), embedded->parentWidget()->size());
    }
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
}

TEST_F(SceneWindow, NoPageIsCurrentUntilTheSelectionArrivesWhichEndsWithItsWindow)
{
    QWidget *first = host.pick("Windows/Scene/Fade Time");
    IGenericEditorPluginInterface *plugin = dynamic_cast<IEditorExtensions &>(*first).plugin;

    QWidget *window = plugin->createEditor(1, nullptr);
    plugin->showView(window, 6);
    host.settle();
    plugin->showView(window, 1);
    EXPECT_EQ(savedPage(window).toUInt(), 4294967295U);
    delete window;
    host.settle();
    EXPECT_FALSE(editor(EditorId::kLibraryPages, 1));
}

TEST_F(SceneWindow, ClosingWarnsOnceWhileTheSceneIsUnsaved)
{
    host.closeEditor(host.pick("Windows/Scene/Fade Time"));

    for (const bool byFrame : {true, false}) {
        const QPointer window = host.pick("Windows/Scene/Fade Time");
        window->findChild<QAbstractButton *>("mix_Fade3")->click();
        user.press(QMessageBox::Ok);
        (byFrame ? window->parentWidget() : window.data())->close();
        host.settle();
        EXPECT_EQ(user.lastText(), "Scene is not saved yet !");
        EXPECT_FALSE(window);
        EXPECT_TRUE(host.workspace()->subWindowList().isEmpty());
    }

    host.pick("Windows/Scene/Fade Time");
    host.deactivate();
    EXPECT_EQ(user.seen().size(), 2);
}
