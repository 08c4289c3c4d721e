#include "genericeditor/ui/PageFocus.h"

#include "appserver/CAppServer.h"
#include "appserver/CForeignWindowWrapper.h"
#include "appserver/TMarshallEvent.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

/// A field that loses the keyboard may hand it to a neighbour, which must let go in its turn.
constexpr int kMostHandOvers = 8;

bool liesIn(const QWidget *widget, const QWidget &area)
{
    return widget && (widget == &area || area.isAncestorOf(widget));
}

/// Whether `widget` was opened from within `area`, also across the popups and dialogs on the way.
bool comesFrom(const QWidget *widget, const QWidget &area)
{
    while (widget && widget != &area)
        widget = widget->parentWidget();
    return widget != nullptr;
}

/// Popups open over one another, and each that closes leaves the keyboard to the one below.
void closePopupsOf(const QWidget &area)
{
    QWidget *closed = nullptr;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == closed || !comesFrom(popup, area))
            return;
        closed = popup;
        popup->close();
    }
}

QWidget *focusTarget(const CForeignWindowWrapper &wrapper)
{
    QWidget *focused = QApplication::focusWidget();
    // The host's window itself only receives the keyboard in order to pass it on.
    if (focused && focused->window() == wrapper.window() && focused != wrapper.attachedWindow())
        return focused;
    auto *workspace = wrapper.findChild<QMdiArea *>();
    if (!workspace)
        return wrapper.window();
    const QMdiSubWindow *frame = workspace->currentSubWindow();
    QWidget *editor = frame && !frame->isHidden() ? frame->widget() : nullptr;
    if (!editor)
        return workspace;
    return editor->focusWidget() ? editor->focusWidget() : editor;
}

bool isHostWindowActive(const CForeignWindowWrapper &wrapper)
{
    const QWidget *host = wrapper.creationWindow();
    if (!wrapper.isMdiChild())
        return host && host->isActiveWindow();
    for (; host; host = host->parentWidget()) {
        if (const auto *child = qobject_cast<const QMdiSubWindow *>(host))
            return child->mdiArea() && child->mdiArea()->activeSubWindow() == child;
    }
    return false;
}

void handOverFocus(QObject *object, int gained)
{
    const auto *wrapper = static_cast<CForeignWindowWrapper *>(object);
    if (!wrapper || !gained || wrapper->isHidden() || !isHostWindowActive(*wrapper))
        return;

    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        popup = QApplication::activeModalWidget();
    if (!popup)
        focusTarget(*wrapper)->setFocus();
    else if (!wrapper->isMdiChild())
        (popup->focusWidget() ? popup->focusWidget() : popup)->setFocus();
}

/// A menu bar that a button is still held on opens the menu under the mouse as soon as it
/// moves, also once the menu bar cannot be seen. The press ends where the area goes.
void endPressOnMenus(QWidget &area)
{
    const QPointF nowhere(-1, -1);
    for (QMenuBar *bar : area.findChildren<QMenuBar *>()) {
        QMouseEvent release(QEvent::MouseButtonRelease, nowhere, bar->mapToGlobal(nowhere),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
}

} // namespace

void followHostFocus(QObject *wrapper, int gained)
{
    const QMutexLocker lock(&static_cast<CForeignWindowWrapper *>(wrapper)->focusMutex());
    QCoreApplication::postEvent(CAppServer::s_marshallDispatcher,
                                new TMarshallEvent(wrapper, handOverFocus, gained));
}

void releaseFocus(QWidget &area)
{
    // An open popup takes every key, and would stay open over a page that cannot be seen.
    closePopupsOf(area);
    endPressOnMenus(area);
    // Qt remembers a focus for every window, and forgets it when the widget goes only if the widget
    // is still in that window then. A widget that takes the focus while Qt moves it away, as a
    // field may on losing it, would be remembered for ever.
    for (int turn = 0; turn < kMostHandOvers; ++turn) {
        QWidget *focused = QApplication::focusWidget();
        if (!liesIn(focused, area))
            focused = area.window()->focusWidget();
        if (!liesIn(focused, area))
            return;
        focused->clearFocus();
    }
}
