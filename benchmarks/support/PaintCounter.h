#pragma once

#include <QEvent>
#include <QObject>

/// Counts the paint events of the widgets on which it is installed as an event filter.
struct PaintCounter : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int count = 0;
};
