#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/TEditorDescriptor.h"

#include <memory>

struct DescriptorDeleter
{
    void operator()(TEditorDescriptor *descriptor) const { plugin->freeDescriptor(descriptor); }

    IGenericEditorPluginInterface *plugin = nullptr;
};

/// A descriptor that goes back to its plug-in at the end of the scope. GUI thread only.
using ScopedDescriptor = std::unique_ptr<TEditorDescriptor, DescriptorDeleter>;

enum class Describe { Own, AllowingHandOver };

inline ScopedDescriptor describeView(IGenericEditorPluginInterface &plugin, int index, Describe how)
{
    return {how == Describe::Own ? plugin.describeOwnEditor(index, nullptr)
                                 : plugin.describeEditor(index, nullptr),
            {&plugin}};
}
