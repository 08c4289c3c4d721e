#pragma once

#include "platform/Module.h"

#include <QDir>
#include <QString>

/// What this loaded copy of the component knows about itself. Any thread.
namespace ComponentModule {

inline QString productName()
{
    return QStringLiteral("CORVEX2");
}

void setInstance(HINSTANCE instance);
HINSTANCE instance();

/// Holds the component's file, its icons, its help documents and the "Plugins" folder.
QDir folder();

/// Comes first in the life of a component or a page: there is a GUI thread afterwards.
void objectBegins();
/// Comes last. The module stays in use until the application is destroyed, because Qt may still
/// point into it.
void objectEnded();

void lockServer(bool lock);
bool canUnload();

} // namespace ComponentModule
