#pragma once

#include "utilities/Export.h"

#include <QList>
#include <QStringList>

class QWidget;

/// A window's layer widgets in order, with their names and which of them may be folded. It does
/// not own the widgets. GUI thread only.
class CORVEX2_UTILITIES_EXPORT CLayerData : public QList<QWidget *>
{
public:
    /// Without a name the layer takes the widget's object name. A null widget is passed over.
    void appendUILayer(QWidget *widget, bool collapsible, const char *name = nullptr);

    const QList<QWidget *> &getLayers() const { return *this; }
    const QStringList &getLayerNames() const { return m_layerNames; }
    unsigned int getCollapsibleMask() const { return m_collapsibleMask; }

private:
    QStringList m_layerNames;
    unsigned int m_collapsibleMask = 0;
};
