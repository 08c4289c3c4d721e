#pragma once

#include "genericeditor/com/AddOnLibrary.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/ComPtr.h"

#include <QDir>
#include <QUuid>

#include <memory>

/// One loaded add-on. GUI thread only, once it has been loaded.
struct TAddOnDescriptor
{
    /// Null until the menus have been built.
    QUuid id;
    /// Comes before the plug-in, whose destructor is code of this library.
    std::unique_ptr<AddOnLibrary> library;
    ComPtr<IGenericEditorPluginInterface> plugin;
    QDir folder;
};
