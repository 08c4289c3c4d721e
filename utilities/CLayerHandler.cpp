/*
 * Offers a menu that shows or folds the layers of a window, and keeps a default layering in the
 * user's settings. As an event filter it turns a context menu event into a popup for the nearest
 * enclosing layerBase. The menu's actions, however, work on the handler's parent, so the handler
 * must be a child of the window whose menu it fills. In the masks, a set bit stands for a layer
 * that is shown.
 */
#include "utilities/CLayerHandler.h"

#include "platform/Settings.h"
#include "utilities/layerBase.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>

namespace {

constexpr unsigned int kAllLayers = 0xFFFFFFFF;

QSettings layerSettings()
{
    // The braces build the result in place, as QSettings cannot be copied.
    return {QSettings::UserScope, settingsDomain(), QStringLiteral("Sorrel Editor Component")};
}

QString defaultMaskKey(const layerBase &layer)
{
    // Windows with the same layerSetName share one default.
    return layer.layerSetName + QStringLiteral("/Preferences/LayerDefault");
}

} // namespace

CLayerHandler::CLayerHandler(QObject *parent) : QObject(parent) {}

void CLayerHandler::refillMenu(QMenu *menu, QWidget *window)
{
    menu->clear();
    auto *layer = dynamic_cast<layerBase *>(window);
    // Uses the window's own handler, since the actions will change that handler's parent. A window
    // without one is left with an empty menu.
    if (CLayerHandler *handler = layer ? layer->layerHandler() : nullptr)
        handler->populateLayerMenu(menu, layer);
}

bool CLayerHandler::populateLayerMenu(QMenu *menu, layerBase *layer)
{
    menu->clear();
    if (!layer)
        return false;

    const bool hasLayers = layer->layerName(0) != nullptr;
    menu->addAction(tr("Show All"), this, &CLayerHandler::showAll)->setEnabled(hasLayers);
    menu->addAction(tr("Hide All"), this, &CLayerHandler::foldAll)->setEnabled(hasLayers);
    menu->addSeparator();

    // A null name ends the list, so names must have no gaps.
    for (int index = 0; const char *name = layer->layerName(index); ++index) {
        QAction *item = menu->addAction(QString::fromUtf8(name).replace(u'_', u'-'), this,
                                        [this, index] { changeLayer(index); });
        item->setCheckable(true);
        // Sets the tick without running changeLayer(), because setChecked() does not emit
        // triggered().
        item->setChecked(!layer->isFolded(index));
    }
    return hasLayers;
}

bool CLayerHandler::executeLayerMenu(layerBase *layer, const QPoint &globalPos)
{
    // A cast across to the widget side of the same object; it also gives null for a null layer.
    auto *window = dynamic_cast<QWidget *>(layer);
    if (!window)
        return false;

    auto *menu = new QMenu(window);
    if (!populateLayerMenu(menu, layer)) {
        delete menu;
        return false;
    }
    // popup() returns at once, so the menu has to outlive this call. Deletion waits for the event
    // loop, because the chosen action may trigger only after the menu hides.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(globalPos);
    return true;
}

void CLayerHandler::applyDefaultLayering(layerBase *layer)
{
    if (!layer)
        return;
    bool stored = false;
    // Read as 64 bits, since a full mask, 4294967295, does not fit a signed int. A missing or
    // unreadable value leaves the layers as they are.
    const qlonglong mask = layerSettings().value(defaultMaskKey(*layer)).toLongLong(&stored);
    if (stored)
        setBitMask(layer, static_cast<unsigned int>(mask));
}

bool CLayerHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    // True consumes the event. Where there is no layer to show, false lets it travel on.
    return executeLayerMenu(findLayer(watched),
                            static_cast<QContextMenuEvent *>(event)->globalPos());
}

layerBase *CLayerHandler::findLayer(QObject *object)
{
    // Starts with the object itself, so the innermost layer wins.
    for (; object; object = object->parent()) {
        if (auto *layer = dynamic_cast<layerBase *>(object))
            return layer;
    }
    return nullptr;
}

layerBase *CLayerHandler::getCurrentLayerBase() const
{
    return dynamic_cast<layerBase *>(parent());
}

unsigned int CLayerHandler::getBitMask(layerBase *layer)
{
    return layer ? layer->mask() : 0;
}

void CLayerHandler::setBitMask(layerBase *layer, unsigned int mask)
{
    if (layer)
        layer->setMask(mask);
}

void CLayerHandler::changeLayer(int index)
{
    // Null when the parent is no layerBase, and then the menu's actions do nothing.
    if (layerBase *layer = getCurrentLayerBase())
        layer->setFolded(index, !layer->isFolded(index));
}

void CLayerHandler::showAll()
{
    setBitMask(getCurrentLayerBase(), kAllLayers);
}

void CLayerHandler::foldAll()
{
    setBitMask(getCurrentLayerBase(), 0);
}

void CLayerHandler::setDefault()
{
    // Writes the key that applyDefaultLayering() reads.
    if (layerBase *layer = getCurrentLayerBase())
        layerSettings().setValue(defaultMaskKey(*layer), getBitMask(layer));
}
