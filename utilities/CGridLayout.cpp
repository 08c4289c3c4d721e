/*
 * Places items one after another in a new frame and then fits the frame to them. The constructor
 * only keeps the parameters, which the public createGroup() passes on to the protected one. That
 * one asks createWidget() for each item, announces it with widgetCreated(), and steps on by the
 * item's actual size. One calculation serves both directions, because points are transposed when
 * lines run downwards.
 */
#include "utilities/CGridLayout.h"

#include <QFrame>

#include <optional>

namespace NS_Utilities {

CGridLayout::CGridLayout(QWidget *parent, const QPoint &frameOrigin, int factoryArg, int count,
                         int perLine, int xSpacing, int ySpacing, bool acrossFirst,
                         const QPoint &firstItemPos)
    : QObject(parent), m_frameOrigin(frameOrigin), m_factoryArg(factoryArg), m_count(count),
      m_perLine(perLine), m_xSpacing(xSpacing), m_ySpacing(ySpacing), m_acrossFirst(acrossFirst),
      m_firstItemPos(firstItemPos)
{}

QWidget *CGridLayout::createGroup(QWidget *parent)
{
    return createGroup(parent ? parent : qobject_cast<QWidget *>(this->parent()), m_frameOrigin,
                       m_factoryArg, m_count, m_perLine, m_xSpacing, m_ySpacing, m_acrossFirst,
                       m_firstItemPos);
}

QWidget *CGridLayout::createGroup(QWidget *parent, const QPoint &frameOrigin, int factoryArg,
                                  int count, int perLine, int xSpacing, int ySpacing,
                                  bool acrossFirst, const QPoint &firstItemPos)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(int(QFrame::NoFrame) | int(QFrame::Plain));
    frame->setLineWidth(0);

    // Turns a point so that x runs along a line and y from line to line, and back again.
    const auto turned = [acrossFirst](QPoint point) {
        return acrossFirst ? point : point.transposed();
    };
    // For example, with items of 20 by 10, spacing 5, two per line and the first at (0, 0), three
    // items running across land at (0, 0), (25, 0) and (0, 15). The frame becomes 45 by 25.
    const QPoint spacing = turned({xSpacing, ySpacing});

    QPoint position = firstItemPos;
    QPoint itemSize(-1, -1);
    std::optional<int> lineLength;
    for (int number = 1; number <= count; ++number) {
        QWidget *item = createWidget(frame, &position, number, factoryArg);
        emit widgetCreated(item);
        // A null item leaves the position as createWidget() left it, but its number still counts
        // towards the line.
        if (!item)
            continue;

        // Measured after the signal, so a directly connected slot may still resize the item.
        itemSize = turned({item->width(), item->height()});
        QPoint next = turned(position);
        if (perLine == 0 || number % perLine != 0) {
            next.rx() += itemSize.x() + spacing.x();
        } else {
            // The first line completed sets the frame's length; later lines are not measured.
            if (!lineLength)
                lineLength = next.x() + itemSize.x();
            // After the last item the position stays put, or the frame would gain an empty line.
            if (number != count)
                next = {turned(firstItemPos).x(), next.y() + itemSize.y() + spacing.y()};
        }
        position = turned(next);
    }

    const QPoint end = turned(position) + itemSize;
    const QPoint size = turned({lineLength.value_or(end.x()), end.y()});
    // Without items the size can come out negative, such as -1 by -1 for a start at (0, 0), and is
    // raised to zero.
    frame->setGeometry(QRect(frameOrigin, QSize(size.x(), size.y()).expandedTo({0, 0})));
    return frame;
}

} // namespace NS_Utilities
