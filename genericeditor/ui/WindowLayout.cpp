/*
 * Turns a window arrangement into a flat run of variants and back. Each window is key, geometry,
 * private data and state, in that order on both sides, so writeLayout and readLayout must change
 * together. Geometry is checked only on reading, where the stream may hold any numbers.
 */
#include "genericeditor/ui/WindowLayout.h"

#include "genericeditor/StoredVariant.h"

#include <QDataStream>

#include <algorithm>

namespace {

constexpr int kLargestExtent = 16384;
constexpr int kHeightOfFlatWindow = 100;

QRect usableGeometry(QRect geometry)
{
    // The corners first: the size of a wild rectangle overflows.
    const auto inRange = [](int value) {
        return value > -kLargestExtent && value < kLargestExtent;
    };
    // The bounds are exclusive: corners reach 16383 either way, so a width is at most 32767 and
    // cannot overflow.
    if (!std::ranges::all_of(std::initializer_list<int>{geometry.left(), geometry.top(),
                                                        geometry.right(), geometry.bottom()},
                             inRange)
        || !geometry.isValid())
        return {};
    // QRect's bottom is top + height - 1, so equal edges mean a height of 1: 300 x 1 becomes 300 x
    // 100.
    if (geometry.top() == geometry.bottom())
        geometry.setHeight(kHeightOfFlatWindow);
    return geometry;
}

} // namespace

void writeLayout(QDataStream &stream, const WindowLayout &layout)
{
    for (const SavedWindow &window : layout) {
        // Private data that could not be read back is replaced, not left out, since a missing
        // variant would shift all that follow.
        stream << QVariant(window.key) << QVariant(window.geometry)
               << (canBeReadBack(window.privateData, stream.version()) ? window.privateData
                                                                       : QVariant())
               << QVariant(window.state);
    }
    stream << QVariant() << QVariant() << QVariant() << QVariant();
}

WindowLayout readLayout(QDataStream &stream)
{
    WindowLayout layout;
    while (true) {
        const QVariant key = readVariant(stream);
        const QVariant geometry = readVariant(stream);
        const QVariant privateData = readVariant(stream);
        const QVariant state = readVariant(stream);
        // A null text ends it as an invalid value does: old streams tell the two apart no other
        // way.
        const bool ends =
            !key.isValid() || (key.typeId() == QMetaType::QString && key.toString().isNull());
        // Checked after all four are read, so the end marker is consumed whole and a window cut
        // off halfway is dropped.
        if (stream.status() != QDataStream::Ok || ends)
            return layout;
        layout.append({.key = key.toString(),
                       .geometry = usableGeometry(geometry.toRect()),
                       .privateData = privateData,
                       .state = state.toUInt()});
    }
}
