/*
 * Keeps a main window as a child of a host window and watches that host through an event filter.
 * mySetParent() moves the filter along with the parent, and eventFilter() turns focus and
 * activation events into callbacks while `m_reportsFocus` is set.
 */
#include "appserver/CForeignWindowWrapper.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace {

bool liesInMdiChild(const QWidget *widget)
{
    // The search starts at the widget itself, so a host that is an MDI child counts too. Null
    // gives false.
    while (widget && !qobject_cast<const QMdiSubWindow *>(widget))
        widget = widget->parentWidget();
    return widget != nullptr;
}

} // namespace

CForeignWindowWrapper::CForeignWindowWrapper(QWidget *hostWindow, const QPoint *position,
                                             const QSize *size, FocusCallback focusCallback)
    : m_creationWindow(hostWindow), m_mdiChild(liesInMdiChild(hostWindow)),
      m_focusCallback(focusCallback)
{
    mySetParent(hostWindow, position, size, false);
}

void CForeignWindowWrapper::mySetParent(QWidget *hostWindow, const QPoint *position,
                                        const QSize *size, bool showIt)
{
    // Must come before setParent(), after which attachedWindow() is the new host and the old one
    // would keep the filter.
    if (QWidget *previous = attachedWindow())
        previous->removeEventFilter(this);
    setParent(hostWindow, Qt::Widget);
    if (hostWindow)
        hostWindow->installEventFilter(this);
    m_reportsFocus = hostWindow && m_focusCallback;

    if (position)
        move(*position);
    if (size)
        resize(*size);
    // setParent() hides a widget, so the visibility is set last.
    setVisible(showIt);
}

void CForeignWindowWrapper::myRemoveParent()
{
    // Taking the mutex waits for a report that is being posted.
    const QMutexLocker lock(&m_focusMutex);
    // The wrapper stays attached; a later mySetParent() can turn the reports on again.
    m_reportsFocus = false;
}

bool CForeignWindowWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == attachedWindow() && m_reportsFocus) {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::WindowActivate)
            m_focusCallback(this, 1);
        else if (type == QEvent::FocusOut || type == QEvent::WindowDeactivate)
            m_focusCallback(this, 0);
    }
    return QMainWindow::eventFilter(watched, event);
}
