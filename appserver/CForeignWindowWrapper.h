#pragma once

#include "appserver/Export.h"

#include <QMainWindow>
#include <QMutex>
#include <QPointer>

#include <atomic>

/// A main window that is shown inside a window of the host, as its child, and reports when that
/// window gains or loses the keyboard. GUI thread, except where a member says otherwise.
class CORVEX2_QTOPTSERVER_EXPORT CForeignWindowWrapper : public QMainWindow
{
    Q_OBJECT

public:
    using FocusCallback = void (*)(QObject *wrapper, int gained);

    /// The wrapper starts hidden. Position, size and callback may be null.
    CForeignWindowWrapper(QWidget *hostWindow, const QPoint *position, const QSize *size,
                          FocusCallback focusCallback);

    /// Moves the wrapper into a host window, or with null out of the one it is in.
    void mySetParent(QWidget *hostWindow, const QPoint *position, const QSize *size, bool showIt);

    /// Stops reporting the focus, because the host's window is about to go. Any thread.
    void myRemoveParent();

    /// The host window that the wrapper is in; null when detached.
    QWidget *attachedWindow() const { return parentWidget(); }
    QWidget *creationWindow() const { return m_creationWindow; }
    /// Whether the creation window is a `QMdiSubWindow`, or lies inside one.
    bool isMdiChild() const { return m_mdiChild; }

    /// For the focus callback to hold while it posts. Any thread.
    QMutex &focusMutex() { return m_focusMutex; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QPointer<QWidget> m_creationWindow;
    const bool m_mdiChild;
    const FocusCallback m_focusCallback;
    QMutex m_focusMutex;
    std::atomic<bool> m_reportsFocus = false;
};
