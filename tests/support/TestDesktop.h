#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

/// The desktop as its document opener reads it, the test's own: it knows none of the machine's
/// programs. With a viewer, it opens PDF documents in a script that notes each file it is asked
/// to show. Needs the home of a TestEnvironment, where it keeps the user's part.
class TestDesktop
{
public:
    explicit TestDesktop(bool withViewer);
    ~TestDesktop();
    Q_DISABLE_COPY_MOVE(TestDesktop)

    /// The files that the viewer was asked to show, in turn.
    QStringList shown() const;

private:
    void set(const char *name, const QString &value);
    void write(const QString &path, const QByteArray &contents);

    const QTemporaryDir m_folder;
    std::vector<std::pair<const char *, QByteArray>> m_saved;
    QStringList m_written;
};
