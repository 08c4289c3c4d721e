#include "addons/common/CPanel.h"

#include "utilities/ImageSource.h"

#include <QPaintEvent>
#include <QPainter>

CPanel::CPanel(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

CPanel::CPanel(QWidget *parent, const QString &name, const QRect &geometry, const QString &picture)
    : CPanel(parent, name)
{
    setGeometry(geometry);
    if (!picture.isEmpty())
        setPicture(picture);
}

void CPanel::setPicture(const QString &name)
{
    m_picture = ImageSource::pixmap(name);
    if (!m_picture.isNull())
        m_edgeColor = m_picture.toImage().pixelColor(m_picture.rect().bottomRight());
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel());
    update();
}

void CPanel::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    for (const QRect &free : event->region() - m_picture.rect())
        painter.fillRect(free, m_edgeColor);
    if (devicePixelRatio() != 1)
        return painter.drawPixmap(0, 0, m_picture);

    // Through a rectangle Qt copies the picture. Through a region, which is what opaque controls
    // leave of the panel, it hands the rows to other threads and waits for them again and again.
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(0, 0, m_picture);
    }
}
