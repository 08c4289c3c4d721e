/*
 * Tests the app server on top of a QApplication that already exists and must survive it. Callbacks
 * are posted as TMarshallEvents to the server's dispatcher and run when the test processes events.
 * They log into the shared calls list, which the fixture empties before each test, so the order
 * and sign of its entries tell what ran.
 */
#include "appserver/CAppServer.h"
#include "appserver/CForeignWindowWrapper.h"
#include "appserver/TMarshallEvent.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

std::vector<int> calls;

// Logs a null object as the negated value, so a call for a destroyed object stands out, and checks
// that the callback runs on the application's thread.
void record(QObject *object, int value)
{
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    calls.push_back(object ? value : -value);
}

void post(QObject *object, void (*callback)(QObject *, int), int value)
{
    QApplication::postEvent(CAppServer::s_marshallDispatcher,
                            new TMarshallEvent(object, callback, value));
}

class AppServer : public testing::Test
{
    void SetUp() override { calls.clear(); }
};

TEST_F(AppServer, AdoptedApplicationOutlivesTheLastReference)
{
    const QPointer<QCoreApplication> application = qApp;
    // Joining makes sure the only reference has come and gone before the post, which then shows
    // that the dispatcher still delivers.
    std::thread([] {
        CAppServer::Instance();
        CAppServer::release();
    }).join();

    post(qApp, record, 1);
    QApplication::processEvents();
    EXPECT_EQ(application, qApp);
    EXPECT_EQ(calls, std::vector{1});
}

TEST_F(AppServer, CallsRunLaterInPostingOrderAndADeadObjectIsNull)
{
    auto doomed = std::make_unique<QObject>();
    post(qApp, record, 1);
    // The join fixes this post between 1 and 3 although it comes from another thread.
    std::thread([&] { post(doomed.get(), record, 2); }).join();
    post(qApp, record, 3);
    // The object dies while its call is still queued. The call is not dropped but runs with null,
    // hence -2.
    doomed.reset();
    EXPECT_TRUE(calls.empty());

    QApplication::processEvents();
    EXPECT_EQ(calls, (std::vector{1, -2, 3}));
}

TEST_F(AppServer, DeliversFromALoopNestedInACallback)
{
    // When this callback starts, 1 is already queued behind it. It adds 2, and the nested loop
    // delivers both before 3 is logged, giving 1, 2, 3.
    post(
        qApp,
        [](QObject *object, int value) {
            post(object, record, 2);
            QApplication::processEvents();
            record(object, value);
        },
        3);
    post(qApp, record, 1);
    QApplication::processEvents();
    EXPECT_EQ(calls, (std::vector{1, 2, 3}));
}

TEST_F(AppServer, OneWaitCursorLastsUntilTheLoopIsIdle)
{
    CAppServer::PrepareForBusyAction();
    // Override cursors stack in Qt, so a second push would need a second restore before
    // overrideCursor() returns null.
    CAppServer::PrepareForBusyAction();
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::overrideCursor(); }));
}

TEST_F(AppServer, WrapperLivesInTheHostWindowAndReportsItsFocusUntilRemoved)
{
    QMdiArea area;
    auto *host = new QWidget;
    area.addSubWindow(host);
    const QRect place(3, 4, 200, 100);
    const QPoint position = place.topLeft();
    const QSize size = place.size();
    CForeignWindowWrapper wrapper(host, &position, &size, record);
    EXPECT_FALSE(wrapper.isWindow());
    EXPECT_TRUE(wrapper.isHidden());
    EXPECT_TRUE(wrapper.isMdiChild());
    EXPECT_EQ(wrapper.geometry(), place);

    const auto send = [host](QEvent::Type type) {
        QFocusEvent event(type);
        QApplication::sendEvent(host, &event);
    };
    send(QEvent::FocusIn);
    send(QEvent::FocusOut);
    // The test thread sits in join() meanwhile, so the removal has to finish without help from its
    // event loop. The FocusIn that follows must add nothing to the 1 and 0 already logged.
    std::thread([&] { wrapper.myRemoveParent(); }).join();
    send(QEvent::FocusIn);
    EXPECT_EQ(calls, (std::vector{1, 0}));

    EXPECT_EQ(wrapper.attachedWindow(), host);
    // Removal leaves the attached window in place; only setting a null parent clears it, and the
    // creation window stays even then.
    wrapper.mySetParent(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(wrapper.attachedWindow(), nullptr);
    EXPECT_EQ(wrapper.creationWindow(), host);
}

} // namespace
