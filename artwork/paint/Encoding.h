#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace Art {

/// Empty for a null image.
QByteArray encodePng(const QImage &image);

/// A movie that repeats for ever. Qt reads this format but cannot write it. Empty without frames.
QByteArray encodeMng(const QList<QImage> &frames, int framesPerSecond);

} // namespace Art
