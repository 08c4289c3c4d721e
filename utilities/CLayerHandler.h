#pragma once

#include "utilities/Export.h"

#include <QObject>

class QMenu;
class QPoint;
class QWidget;
class layerBase;

/// Fills and runs the layer menu of the layered window that is its parent, and keeps the default
/// layering in the user's settings. Installed as an event filter, it offers the menu as a context
/// menu. GUI thread only.
class CORVEX2_UTILITIES_EXPORT CLayerHandler : public QObject
{
    Q_OBJECT

public:
    explicit CLayerHandler(QObject *parent);

    /// Empties the menu, and lists the layers of `window` in it if that is a layered window.
    static void refillMenu(QMenu *menu, QWidget *window);

    /// True when the window has a layer. The items act on this handler's parent.
    bool populateLayerMenu(QMenu *menu, layerBase *layer);
    /// True when a menu was opened.
    bool executeLayerMenu(layerBase *layer, const QPoint &globalPos);
    /// Does nothing when no default is stored.
    void applyDefaultLayering(layerBase *layer);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    /// The object or its nearest ancestor that is a layered window.
    static layerBase *findLayer(QObject *object);
    layerBase *getCurrentLayerBase() const;
    static unsigned int getBitMask(layerBase *layer);
    static void setBitMask(layerBase *layer, unsigned int mask);

private slots:
    void changeLayer(int index);
    void showAll();
    void foldAll();
    void setDefault();
};
