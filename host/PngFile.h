#pragma once

#include <QPixmap>

/// The PNG picture in that file; null when it cannot be read. Unlike Qt's own loading, this does
/// not load every image plug-in first to ask whether it reads PNG, which would slow the start.
QPixmap readPngFile(const QString &file);
