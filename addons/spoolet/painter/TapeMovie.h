#pragma once

#include <QImage>
#include <QList>

inline constexpr int kTapeFramesPerSecond = 30;

/// One seamless loop of a tape that runs from the left reel, past the heads, to the right one.
QList<QImage> tapeMovie(const QColor &tape, const QColor &reel);
