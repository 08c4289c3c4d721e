/*
 * Counts live objects and server locks; the module may be unloaded only while both counts are
 * zero.
 */
#include "genericeditor/com/ComponentModule.h"

#include "appserver/CAppServer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>

namespace ComponentModule {
namespace {

constinit HINSTANCE moduleInstance = nullptr;
constinit std::atomic<int> componentCount = 0;
constinit std::atomic<int> lockCount = 0;

} // namespace

void setInstance(HINSTANCE instance)
{
    moduleInstance = instance;
}

HINSTANCE instance()
{
    return moduleInstance;
}

QDir folder()
{
    return QFileInfo(moduleFileName(moduleInstance)).absoluteDir();
}

void objectBegins()
{
    ++componentCount;
    CAppServer::Instance();
}

void objectEnded()
{
    // Qt runs post routines as the application is destroyed, so the count stays up after the last
    // object has gone. The routine has to be registered while the application still exists, hence
    // before release().
    qAddPostRoutine([] { --componentCount; });
    CAppServer::release();
}

void lockServer(bool lock)
{
    lockCount += lock ? 1 : -1;
}

bool canUnload()
{
    return componentCount == 0 && lockCount == 0;
}

} // namespace ComponentModule
