#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/ComPtr.h"

#include <QDir>
#include <QLibrary>
#include <QUuid>

#include <memory>

struct LibraryUnloader
{
    void operator()(QLibrary *library) const
    {
        library->unload();
        delete library;
    }
};

/// One loaded add-on. GUI thread only, once it has been loaded.
struct TAddOnDescriptor
{
    /// Null until the menus have been built.
    QUuid id;
    /// Comes before the plug-in, whose destructor is code of this library.
    std::unique_ptr<QLibrary, LibraryUnloader> library;
    ComPtr<IGenericEditorPluginInterface> plugin;
    QDir folder;
};
