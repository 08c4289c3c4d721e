#include "widgets/controls/CMenuObject.h"

#include "widgets/controls/PopupSupport.h"

#include <QMouseEvent>

CMenuObject::CMenuObject(QWidget *parent, const char *name) : QMenu(parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void CMenuObject::popupBelow(QWidget &owner)
{
    m_owner = &owner;
    // Replayed to the owner, the press that closes the menu would open it again.
    setNoReplayFor(&owner);
    popup(popupCorner(owner));
}

void CMenuObject::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->pos()))
        QMenu::mouseReleaseEvent(event);
}

void CMenuObject::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_owner)
        sendLeftRelease(*m_owner);
}
