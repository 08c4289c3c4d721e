/*
 * Adds widget, name and fold bit together, so that one index fits all three.
 */
#include "utilities/CLayerData.h"

#include <QWidget>

#include <limits>

void CLayerData::appendUILayer(QWidget *widget, bool collapsible, const char *name)
{
    if (!widget)
        return;
    // Shifting by the mask's full width or more is undefined, so layers beyond it get no bit.
    if (collapsible && size() < std::numeric_limits<unsigned int>::digits)
        m_collapsibleMask |= 1U << size();
    append(widget);
    m_layerNames.append(name ? QString::fromUtf8(name) : widget->objectName());
}
