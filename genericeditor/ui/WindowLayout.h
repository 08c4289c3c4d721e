#pragma once

// The stream form of the workspace's arrangement: four variants a window, from back to front, and
// four invalid variants at the end, in the serialisation of the stream's version. Any thread.

#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

class QDataStream;

struct SavedWindow
{
    /// The text of a WindowKey.
    QString key;
    /// The frame's position with the editor's size. Null when the stream holds nothing usable.
    QRect geometry;
    /// Numbers, texts, bytes, points, sizes, rectangles, characters, identifiers, and lists and
    /// maps of them. Anything else, and what the stream's version has no type for, such as
    /// identifiers before Qt 5 and characters before Qt 4, is saved as an invalid variant.
    QVariant privateData;
    /// The frame's Qt::WindowStates.
    uint state = 0;
};

using WindowLayout = QList<SavedWindow>;

void writeLayout(QDataStream &stream, const WindowLayout &layout);

/// A stream that is cut or damaged gives the windows before the damage, and is left in error.
WindowLayout readLayout(QDataStream &stream);
