#include "widgets/controls/CHotspotLabel.h"

#include "utilities/BasicHelpers.h"

#include <QMouseEvent>
#include <QPointer>

CHotspotLabel::CHotspotLabel(QWidget *parent, const char *) : CLabelDisplay(parent) {}

void CHotspotLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_hotButtons.testFlag(event->button()) && m_hotSpot.contains(event->pos(), true))
        emit hotspotClicked();
}

void CHotspotLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_hotSpot.contains(event->pos(), true))
        return;
    const QPointer<CHotspotLabel> alive(this);
    emit hotspotDoubleClicked();
    if (alive)
        emit hotspotDoubleClicked(NS_Utilities::modifierState());
}
