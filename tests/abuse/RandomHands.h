#pragma once

#include <QPoint>
#include <QPointer>
#include <QWindow>

class Chance;
class TestHost;

/// A mouse and a keyboard that are worked at random. The events enter at the top-level window, so
/// that Qt does the aiming, grabbing and focusing as it would for a user. GUI thread only.
class RandomHands
{
public:
    RandomHands(TestHost &host, Chance &chance) : m_host(host), m_chance(chance) {}

    /// A visible widget, mostly of the open popup or else of the active window.
    QWidget *someWidget();

    void click();
    void doubleClick();
    /// One piece of a drag, so that anything may happen before the next.
    void drag();
    void turnWheel();
    void pressKey();
    /// Ends the drag, if there is one.
    void letGo();

private:
    void aim();
    void press();
    void moveTo(QPoint position);
    Qt::KeyboardModifiers someModifiers();

    TestHost &m_host;
    Chance &m_chance;
    QPointer<QWindow> m_window;
    QPoint m_position;
    Qt::MouseButton m_held = Qt::NoButton;
};
