/*
 * Sends a program's settings, data and runtime files into a temporary folder by way of environment
 * variables, and empties the settings files there on request.
 */
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

TestEnvironment::TestEnvironment()
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("CORVEX2_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
}

void TestEnvironment::clearSettings() const
{
    // Through QSettings, which would otherwise keep serving its cache of a deleted file.
    QDirIterator files(m_home.filePath("config"), {"*.conf", "*.ini"}, QDir::Files,
                       QDirIterator::Subdirectories);
    // Each temporary QSettings writes its emptied file out as it is destroyed, at the end of the
    // statement.
    while (files.hasNext())
        QSettings(files.next(), QSettings::IniFormat).clear();
}
