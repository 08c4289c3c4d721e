/*
 * Builds a private desktop out of environment variables, a temporary folder and, if asked, a shell
 * script registered as the PDF viewer. The script appends its argument to a log in that folder,
 * which shown() reads back. set() and write() note what they change, so that the destructor can
 * undo it.
 */
#include "tests/support/TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

TestDesktop::TestDesktop(bool withViewer)
{
    const QDir root(m_folder.path());
    root.mkpath("system");
    // The desktop's types stay known, though none of its programs is.
    QFile::link(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime",
                                       QStandardPaths::LocateDirectory),
                root.filePath("system/mime"));
    set("XDG_CONFIG_DIRS", root.filePath("system"));
    set("XDG_DATA_DIRS", root.filePath("system"));
    set("XDG_CURRENT_DESKTOP", "X-Generic");
    // The opener asks for the desktop's programs only where there is a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        set("DISPLAY", ":0");
    if (!withViewer)
        return;

    const QString viewer = root.filePath("viewer");
    write(viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \""
                      + QFile::encodeName(root.filePath("shown")) + "\"\n");
    // QFile creates files without the right to execute, so the script could not be started without
    // this.
    QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
              + "/corvex2-test-viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + QFile::encodeName(viewer)
              + " %f\nMimeType=application/pdf;\n");
    write(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
              + "/mimeapps.list",
          "[Default Applications]\napplication/pdf=corvex2-test-viewer.desktop\n");
}

TestDesktop::~TestDesktop()
{
    // These include files in the user's folders, outside m_folder, which would otherwise stay
    // behind for the next test.
    for (const QString &path : std::as_const(m_written))
        QFile::remove(path);
    for (const auto &[name, value] : std::as_const(m_saved)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

QStringList TestDesktop::shown() const
{
    QFile log(m_folder.filePath("shown"));
    return log.open(QIODevice::ReadOnly)
               ? QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts)
               : QStringList();
}

void TestDesktop::set(const char *name, const QString &value)
{
    // A null value marks a variable that did not exist, which the destructor unsets instead of
    // leaving it empty. The name is kept as a bare pointer, so pass a literal, and set each name
    // once: a second entry would save the test's own value and be restored last.
    m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    qputenv(name, QFile::encodeName(value));
}

void TestDesktop::write(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        ADD_FAILURE() << "Cannot write " << qPrintable(path);
    // Noted even after a failure, which does not end the function, so a half-written file is
    // removed too.
    m_written.append(path);
}
