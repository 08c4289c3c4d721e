#pragma once

#include <QStackedWidget>
#include <QStringList>

/// The tabs of `window` that are showing and hold nothing.
inline QStringList emptyPages(const QWidget &window)
{
    QStringList names;
    for (const auto *stack : window.findChildren<QStackedWidget *>()) {
        if (stack->parentWidget()->inherits("CHVTabWidget")
            && !stack->currentWidget()->findChild<QWidget *>())
            names.append(stack->currentWidget()->objectName());
    }
    return names;
}
