/*
 * Starts the test program with one environment and one application for all tests, and cleans up
 * after each test. The environment is created first, so it outlives the application and the
 * listener can keep a reference to it.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/Warnings.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

/// Leaves nothing of one test for the next to find.
class Isolation : public testing::EmptyTestEventListener
{
public:
    explicit Isolation(const TestEnvironment &environment) : m_environment(environment) {}

    void OnTestEnd(const testing::TestInfo &) override
    {
        // Carries out pending deleteLater() calls, which would otherwise wait for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_environment.clearSettings();
    }

private:
    const TestEnvironment &m_environment;
};

} // namespace

int main(int argc, char **argv)
{
    const TestEnvironment environment;
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation(environment));
    failTestsOnWarnings();

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
