#pragma once

#include <QPoint>

class QWidget;

/// Where the window that `opener` opens has its top left corner, on the screen.
QPoint popupCorner(const QWidget &opener);

/// Gives `opener` the release of the mouse button, which the window it opened has taken from it.
void sendLeftRelease(QWidget &opener);
