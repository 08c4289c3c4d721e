#pragma once

#include "addons/common/assign/AssignLayout.h"

#include <QColor>
#include <QString>

#include <functional>

class QPainter;

namespace Art {
class Pictures;
}

namespace Assign {

/// All in which the pictures of one group window differ from the other's.
struct Look
{
    /// The kind of group, as in "MUTE".
    QString kind;
    QColor tint;
    /// Over the controls beside the rows.
    QString controlCaption;
    /// Draws the rest of a section's row head.
    std::function<void(QPainter &, const Section &)> finishRowHead;
};

/// Adds every picture that the window's layout names.
void paintWindow(Art::Pictures &pictures, const Window &window, const Look &look);

} // namespace Assign
