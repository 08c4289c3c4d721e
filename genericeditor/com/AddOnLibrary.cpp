#include "genericeditor/com/AddOnLibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>

#include <map>
#include <utility>

namespace {

/// A second QLibrary of a loaded file takes no reference, yet gives one back when it unloads. So
/// each file has one, whose users are counted here.
struct SharedLibrary
{
    QLibrary library;
    int users = 0;
};

QMutex librariesMutex;
std::map<QString, SharedLibrary> libraries;

} // namespace

AddOnLibrary::AddOnLibrary(QString file) : m_file(std::move(file))
{
    const QMutexLocker lock(&librariesMutex);
    SharedLibrary &shared = libraries[m_file];
    if (shared.users++ > 0)
        return;
    shared.library.moveToThread(QCoreApplication::instance()->thread());
    shared.library.setFileName(m_file);
    shared.library.load();
}

AddOnLibrary::~AddOnLibrary()
{
    const QMutexLocker lock(&librariesMutex);
    SharedLibrary &shared = libraries.at(m_file);
    if (--shared.users > 0)
        return;
    shared.library.unload();
    libraries.erase(m_file);
}

QFunctionPointer AddOnLibrary::resolve(const char *name) const
{
    const QMutexLocker lock(&librariesMutex);
    return libraries.at(m_file).library.resolve(name);
}
