#pragma once

#include "genericeditor/com/TAddOnDescriptor.h"

#include <memory>
#include <vector>

/// The loaded add-ons, in the order of their files. It may be filled on any thread, and does not
/// change until it is emptied on the GUI thread.
class AddOnList
{
public:
    /// Loads every add-on in the folder and its sub-folders. Other files are passed over.
    void discover(QDir folder);
    /// Releases the plug-ins and unloads their code. Their windows must be gone.
    void unload();

    const TAddOnDescriptor *find(const QUuid &id) const;
    const TAddOnDescriptor *find(const IGenericEditorPluginInterface *plugin) const;

    auto begin() const { return m_addOns.begin(); }
    auto end() const { return m_addOns.end(); }

private:
    void load(const QString &file);

    std::vector<std::unique_ptr<TAddOnDescriptor>> m_addOns;
};
