#include "console/GestureWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Console {

namespace {

bool startsOrEndsGesture(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool isModifier = key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_Alt;
    return !isModifier && !key->isAutoRepeat();
}

} // namespace

void GestureWatcher::start()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void GestureWatcher::endSoon()
{
    if (m_endPosted.exchange(true))
        return;
    const auto end = [this] {
        m_endPosted = false;
        if (!m_held)
            emit ended();
    };
    QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
}

bool GestureWatcher::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        begin(event);
        break;
    case QEvent::KeyPress:
        if (startsOrEndsGesture(event))
            begin(event);
        break;
    case QEvent::KeyRelease:
        if (startsOrEndsGesture(event))
            release();
        break;
    case QEvent::MouseButtonRelease:
        release();
        break;
    case QEvent::Wheel:
        m_held = false;
        emit ended();
        break;
    default:
        break;
    }
    return false;
}

void GestureWatcher::begin(const QEvent *press)
{
    // One press passes here for its window, its widget and each parent that it is handed on to.
    // A different one while something seems held means that a release went astray.
    const quint64 time = static_cast<const QInputEvent *>(press)->timestamp();
    if (!m_held || time != m_pressTime)
        emit ended();
    m_held = true;
    m_pressTime = time;
}

void GestureWatcher::release()
{
    // Not at once: a click writes only when the widget gets this very event.
    m_held = false;
    endSoon();
}

} // namespace Console
