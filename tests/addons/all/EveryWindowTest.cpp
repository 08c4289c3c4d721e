// What must hold for the window behind every item of the Windows menu. An add-on joins by being in
// the Plugins folder. With CORVEX2_PICTURES set to a folder, a picture of each window is saved
// there.

#include "artwork/theme/Style.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/TMemProxy.h"
#include "tests/support/Printers.h"
#include "tests/support/host/EmptyPages.h"
#include "tests/support/host/ObserverCount.h"
#include "tests/support/host/TestHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QPointer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Lists the named addresses below the window whose proxies are not connected. Proxies without a
// name are skipped, as they have nothing to resolve.
QStringList unresolvedAddresses(const QWidget &window)
{
    QStringList names;
    for (const QObject *child : window.findChildren<QObject *>()) {
        const auto *proxy = dynamic_cast<const TMemProxy *>(child);
        if (proxy && !proxy->namedAddress().isEmpty() && !proxy->connected)
            names.append(proxy->namedAddress());
    }
    return names;
}

/// What a layout must bring back.
QString appearance(QWidget &window)
{
    QVariant state;
    // The cast is to a reference, so a window without IEditorExtensions throws std::bad_cast and
    // fails the test.
    dynamic_cast<IEditorExtensions &>(window).savePrivateData(&state);
    QString text;
    // The position is the frame's, since the frame is what moves in the workspace; the size is the
    // window's own. The temporary QDebug ends with the statement, so the text is complete when it
    // is returned.
    QDebug(&text) << window.windowTitle() << window.parentWidget()->pos() << window.size() << state;
    return text;
}

void savePicture(QWidget &window, QString path)
{
    const QString folder = qEnvironmentVariable("CORVEX2_PICTURES");
    if (!folder.isEmpty()) {
        // Slashes in a menu path would name subfolders, so "Windows/Effect Editor" becomes
        // "Windows-Effect Editor.png".
        const QString file = QDir(folder).filePath(path.replace('/', '-') + ".png");
        EXPECT_TRUE(window.parentWidget()->grab().save(file)) << qUtf8Printable(file);
    }
}

class EveryWindow : public testing::Test
{
protected:
    // Runs once, before the first test's fixture and its host are made.
    static void SetUpTestSuite()
    {
        Theme::apply();
        // A missing picture now gives a warning, which fails the test.
        QLoggingCategory::setFilterRules("corvex2.images.warning=true");
    }

    // Runs the check for each menu item in one host and closes the window afterwards. An ASSERT
    // inside the check leaves only the lambda, so the closing and the remaining items still
    // follow.
    template<typename Check>
    void forEachItem(Check check)
    {
        const QStringList paths = host.windowPaths();
        // Without any items the loop would pass without having checked anything.
        ASSERT_FALSE(paths.isEmpty());
        for (const QString &path : paths) {
            SCOPED_TRACE(qUtf8Printable(path));
            check(path);
            host.closeEditor(nullptr);
        }
    }

    TestHost host;
    // Must stay below host, because members are initialised in the order of their declaration.
    IMemAPI &api = *host.api();
};

} // namespace

TEST_F(EveryWindow, OpensWholeAndBoundAndWritesNothing)
{
    forEachItem([this](const QString &path) {
        // Every write takes a new tag, even one that changes nothing.
        const int tag = api.MAPI_writeTag();
        QWidget *window = host.pick(path);
        ASSERT_TRUE(window && window->isVisible());

        // Exactly one window also shows that the one from the item before is gone.
        EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
        EXPECT_FALSE(window->windowTitle().isEmpty());
        EXPECT_THAT(unresolvedAddresses(*window), testing::IsEmpty());
        EXPECT_THAT(emptyPages(*window), testing::IsEmpty());
        savePicture(*window, path);

        // Translating the texts must leave every binding as it was.
        const int observers = observerCount(api);
        QEvent languageChange(QEvent::LanguageChange);
        // sendEvent returns after the window has handled the event, so the bindings can be
        // compared at once.
        QCoreApplication::sendEvent(window, &languageChange);
        EXPECT_THAT(unresolvedAddresses(*window), testing::IsEmpty());
        EXPECT_EQ(observerCount(api), observers);
        // Asking for the tag takes one itself. If the first call gave 10, this one must give 11; a
        // single write in between would make it 12.
        EXPECT_EQ(api.MAPI_writeTag(), tag + 1);

        // Picking an item whose window is open must return that window.
        EXPECT_EQ(host.pick(path), window);
    });
}

TEST_F(EveryWindow, ComesBackFromALayout)
{
    forEachItem([this](const QString &path) {
        QWidget *window = host.pick(path);
        ASSERT_TRUE(window);
        // Moves the frame away from where it opened, so that the layout has to carry the position
        // for the comparison below to hold.
        window->parentWidget()->move(31, 17);
        const QString before = appearance(*window);
        const QByteArray layout = host.saveLayout();

        // Closed before loading, so the window compared below is the restored one.
        host.closeEditor(window);
        host.loadLayout(layout);

        ASSERT_EQ(host.editors().size(), 1);
        EXPECT_EQ(appearance(*host.editors().first()), before);
        EXPECT_THAT(emptyPages(*host.editors().first()), testing::IsEmpty());
    });
}

TEST_F(EveryWindow, IgnoresDamagedPrivateData)
{
    // Covers no value, a negative number, one far too large (1048576), a text and a list, whatever
    // type the window itself saves.
    const QVariant damaged[] = {QVariant(), QVariant(-1), QVariant(1 << 20), QVariant("junk"),
                                QVariant(QVariantList{1, 2})};
    forEachItem([&](const QString &path) {
        QWidget *window = host.pick(path);
        ASSERT_TRUE(window);
        const QString before = appearance(*window);
        for (const QVariant &state : damaged) {
            SCOPED_TRACE(qUtf8Printable(state.toString()));
            dynamic_cast<IEditorExtensions &>(*window).restorePrivateData(&state);
            TestHost::settle();
            // The appearance includes the private data the window would save now, so a bad value
            // that was taken over shows up even if nothing visible changed.
            EXPECT_EQ(appearance(*window), before);
        }
        EXPECT_THAT(emptyPages(*window), testing::IsEmpty());
    });
}

TEST_F(EveryWindow, LeavesNoObserverBehind)
{
    // The baseline is counted with no window open, and the count must return to it after each
    // item.
    const int observers = observerCount(api);
    int mostObservers = 0;
    forEachItem([&](const QString &path) {
        const QPointer window = host.pick(path);
        // Counted while the window is open. Without this maximum the test would also pass if no
        // window ever registered an observer.
        mostObservers = std::max(mostObservers, observerCount(api));
        host.closeEditor(window);

        // The QPointer is null only if the window was really destroyed and not just hidden.
        EXPECT_FALSE(window);
        EXPECT_TRUE(host.workspace()->subWindowList().isEmpty());
        EXPECT_EQ(observerCount(api), observers);
    });
    EXPECT_GT(mostObservers, observers);
}
