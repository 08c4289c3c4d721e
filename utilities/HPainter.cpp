/*
 * Draws into a transparent pixmap of the widget's size in device pixels and hands it over on
 * destruction.
 */
#include "utilities/HPainter.h"

#include <QWidget>

namespace NS_Utilities {

// A widget without area still gets a 1 by 1 buffer, as painting cannot begin on a null pixmap.
HPainter::HPainter(QWidget *widget)
    : m_widget(widget), m_buffer((widget->size() * widget->devicePixelRatio()).expandedTo({1, 1}))
{
    m_buffer.setDevicePixelRatio(widget->devicePixelRatio());
    m_buffer.fill(Qt::transparent);
    begin(&m_buffer);
    setFont(widget->font());
    setPen(widget->palette().color(widget->foregroundRole()));
    setBackground(widget->palette().brush(widget->backgroundRole()));
    setLayoutDirection(widget->layoutDirection());
}

HPainter::~HPainter()
{
    // Members are destroyed before the base class, so painting must end while the buffer still
    // exists.
    if (isActive())
        end();
    if (m_widget->testAttribute(Qt::WA_WState_InPaintEvent))
        QPainter(m_widget).drawPixmap(0, 0, m_buffer);
    else
        m_widget->update();
}

} // namespace NS_Utilities
