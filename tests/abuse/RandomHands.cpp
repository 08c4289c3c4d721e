/*
 * Works a mouse and a keyboard with random events. A mouse action first aims, which ends an open
 * drag, picks a visible widget and moves the pointer there; a press then stays held over later
 * calls until letGo(). Window, position and held button are kept between calls, and since an event
 * may close the window or start a nested event loop that works the same hands, the window is
 * checked again and the button noted before the events go out.
 */
#include "tests/abuse/RandomHands.h"

#include "tests/abuse/Chance.h"
#include "tests/support/host/TestHost.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

QWidget *RandomHands::someWidget()
{
    QWidget *root = QApplication::activePopupWidget();
    if (!root || m_chance.oneIn(8))
        m_host.services()->activeEditor(&root);
    if (!root || m_chance.oneIn(12))
        root = &m_host.window();
    QList<QWidget *> widgets = root->findChildren<QWidget *>() << root;
    // The root may drop out here too. If nothing is left, both draws below come back empty and the
    // main window is returned.
    widgets.removeIf(
        [](const QWidget *widget) { return !widget->isVisible() || widget->size().isEmpty(); });

    // The kind first, or a window's one grid would be lost among its hundred labels.
    QMap<QByteArray, QList<QWidget *>> kinds;
    for (QWidget *widget : std::as_const(widgets))
        kinds[widget->metaObject()->className()].append(widget);
    const QList<QWidget *> kind = m_chance.among(kinds).value_or(QList<QWidget *>());
    return m_chance.among(kind).value_or(&m_host.window());
}

void RandomHands::click()
{
    press();
    letGo();
}

void RandomHands::doubleClick()
{
    aim();
    if (m_window)
        QTest::mouseDClick(m_window, Qt::LeftButton, someModifiers(), m_position);
}

void RandomHands::drag()
{
    // With a button held, the drag goes on from the last position instead of aiming anew.
    if (m_held == Qt::NoButton)
        press();
    // The longest reach can pull far beyond the pressed widget, until moveTo() stops it at the
    // window's edge.
    const int reach = m_chance.among(std::array{3, 30, 600});
    moveTo(m_position + QPoint{m_chance.between(-reach, reach), m_chance.between(-reach, reach)});
}

void RandomHands::turnWheel()
{
    if (m_held == Qt::NoButton)
        aim();
    if (!m_window)
        return;
    // In Qt's units 120 is one notch of a wheel, so 15 is an eighth of one and 12,000 a hundred at
    // once.
    const QPoint angle(0, m_chance.among(std::array{120, -120, 15, -15, 12'000, -12'000}));
    QWheelEvent event(m_position, m_window->mapToGlobal(m_position), {},
                      m_chance.oneIn(8) ? angle.transposed() : angle, m_held, someModifiers(),
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &event);
}

void RandomHands::pressKey()
{
    constexpr Qt::Key kKeys[] = {
        Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,    Qt::Key_Tab,   Qt::Key_Backtab,
        Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
        Qt::Key_Delete,   Qt::Key_Menu,  Qt::Key_Alt,    Qt::Key_Shift, Qt::Key_F2};

    const bool isCommand = m_chance.oneIn(2);
    const QChar letter =
        m_chance.among(QStringView(u"0123456789.-+ekacvxzywsno&%<\u00E9\u97F3")).value();
    // Qt's codes for Latin letters are those of the capitals: "e" goes out as Key_E with the text
    // "e".
    const Qt::Key key = isCommand ? m_chance.among(kKeys) : Qt::Key(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, m_host.window().windowHandle(), key,
                        isCommand ? QString() : QString(letter), someModifiers());
}

void RandomHands::letGo()
{
    // Cleared before the events are sent: the release may open a dialog, and a letGo() from within
    // its loop must find nothing held.
    const Qt::MouseButton button = std::exchange(m_held, Qt::NoButton);
    if (button == Qt::NoButton)
        return;
    // The pressed window is gone, but Qt still has to see the button come up, so the main window
    // gets the release.
    if (!m_window) {
        m_window = m_host.window().windowHandle();
        m_position = {};
    }
    moveTo(m_position);
    if (m_window)
        QTest::mouseRelease(m_window, button, someModifiers(), m_position);
}

void RandomHands::aim()
{
    letGo();
    const QWidget *widget = someWidget();
    m_window = widget->window()->windowHandle();
    const QPoint point{m_chance.below(widget->width()), m_chance.below(widget->height())};
    moveTo(widget->mapTo(widget->window(), point));
}

void RandomHands::press()
{
    aim();
    if (!m_window)
        return;
    // Set before the press is sent, so that a loop started by the press already finds the button
    // held.
    m_held = m_chance.oneIn(6) ? m_chance.among(std::array{Qt::RightButton, Qt::MiddleButton})
                               : Qt::LeftButton;
    QTest::mousePress(m_window, m_held, someModifiers(), m_position);
}

// The inner max() keeps the bounds in order for a window without size, as std::clamp requires.
void RandomHands::moveTo(QPoint position)
{
    if (!m_window)
        return;
    // QTest warns of a position outside the window.
    m_position = {std::clamp(position.x(), 0, std::max(0, m_window->width() - 1)),
                  std::clamp(position.y(), 0, std::max(0, m_window->height() - 1))};
    QTest::mouseMove(m_window, m_position);
}

Qt::KeyboardModifiers RandomHands::someModifiers()
{
    Qt::KeyboardModifiers modifiers;
    // Each modifier is drawn on its own, so about 73 events in 100 carry none.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        modifiers.setFlag(modifier, m_chance.oneIn(10));
    return modifiers;
}
