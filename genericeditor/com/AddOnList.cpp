/*
 * Loads the add-on libraries of a folder, asks each one's factory for its plugin and keeps both
 * together in a descriptor for later lookup. Unloading goes the other way in strict order:
 * plugins, then pending events, then the code itself.
 */
#include "genericeditor/com/AddOnList.h"

#include "appserver/CAppServer.h"
#include "utilities/BasicHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <utility>

void AddOnList::discover(QDir folder)
{
    QStringList files;
    NS_Utilities::enumDirectory(folder, files, true);
    for (const QString &file : std::as_const(files)) {
        if (file.endsWith(u".dll", Qt::CaseInsensitive)
            || file.endsWith(u".so", Qt::CaseInsensitive))
            load(file);
    }
}

void AddOnList::load(const QString &file)
{
    auto addOn = std::make_unique<TAddOnDescriptor>();
    addOn->library = std::make_unique<AddOnLibrary>(file);
    const auto factory =
        reinterpret_cast<TPluginFactory>(addOn->library->resolve(kPluginFactoryName));
    // Returning here destroys the descriptor, and with it this hold on the library.
    if (!factory)
        return;
    addOn->plugin = ComPtr<IGenericEditorPluginInterface>::adopt(factory());
    if (!addOn->plugin)
        return;
    addOn->folder = QFileInfo(file).absoluteDir();
    m_addOns.push_back(std::move(addOn));
}

void AddOnList::unload()
{
    // The list is empty from here on, so a lookup during the release finds nothing. The local copy
    // keeps the libraries loaded until the function returns.
    const auto addOns = std::exchange(m_addOns, {});
    for (const auto &addOn : addOns)
        addOn->plugin.reset();
    // What the add-ons have left in the event queue needs their code.
    QCoreApplication::sendPostedEvents(CAppServer::s_marshallDispatcher);
    // Comes second, as the calls delivered above may themselves leave objects for deletion. Qt
    // delivers only events of the calling thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const TAddOnDescriptor *AddOnList::find(const QUuid &id) const
{
    // If two add-ons share an id, the one loaded first is found. The pointer holds until unload().
    const auto found = std::ranges::find(m_addOns, id, &TAddOnDescriptor::id);
    return found != m_addOns.end() ? found->get() : nullptr;
}

const TAddOnDescriptor *AddOnList::find(const IGenericEditorPluginInterface *plugin) const
{
    const auto found = std::ranges::find_if(
        m_addOns, [plugin](const auto &addOn) { return addOn->plugin == plugin; });
    return found != m_addOns.end() ? found->get() : nullptr;
}
