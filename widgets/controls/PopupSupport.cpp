/*
 * Places a window at its opener's lower left corner and ends the opener's mouse press.
 */
#include "widgets/controls/PopupSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

QPoint popupCorner(const QWidget &opener)
{
    return opener.mapToGlobal(opener.rect().bottomLeft());
}

void sendLeftRelease(QWidget &opener)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before returning, so a local event suffices.
    QCoreApplication::sendEvent(&opener, &release);
}
