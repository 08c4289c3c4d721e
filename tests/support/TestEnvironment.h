#pragma once

#include <QTemporaryDir>

/// Keeps a test or benchmark program off the user's screen and out of the user's settings.
/// Make one in main(), before the application object.
///
/// Windows are drawn offscreen unless CORVEX2_TEST_PLATFORM names another Qt platform.
class TestEnvironment
{
public:
    TestEnvironment();

    /// Forgets every setting stored so far.
    void clearSettings() const;

private:
    QTemporaryDir m_home;
};
