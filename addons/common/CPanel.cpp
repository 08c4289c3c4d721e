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
    painter.drawPixmap(0, 0, m_picture);
}
