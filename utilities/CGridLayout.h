#pragma once

#include "utilities/Export.h"

#include <QObject>
#include <QPoint>

class QWidget;

namespace NS_Utilities {

/// Builds a frame of equally spaced items in lines. A subclass makes the items. GUI thread only.
class CORVEX2_UTILITIES_EXPORT CGridLayout : public QObject
{
    Q_OBJECT

public:
    /// With `acrossFirst` a line runs from left to right, otherwise from top to bottom.
    CGridLayout(QWidget *parent, const QPoint &frameOrigin, int factoryArg, int count, int perLine,
                int xSpacing, int ySpacing, bool acrossFirst, const QPoint &firstItemPos);

    /// Builds the frame under `parent`, or under this object's own parent. When no line is
    /// complete, the frame has room for one more item.
    QWidget *createGroup(QWidget *parent = nullptr);

signals:
    /// Emitted for every item, also for a null one.
    void widgetCreated(QWidget *item);

protected:
    QWidget *createGroup(QWidget *parent, const QPoint &frameOrigin, int factoryArg, int count,
                         int perLine, int xSpacing, int ySpacing, bool acrossFirst,
                         const QPoint &firstItemPos);

    /// Makes item `number`, counted from 1, as a child of `frame` at `*position`. It may place
    /// the item elsewhere and say so in `*position`, or return null to leave the item out.
    virtual QWidget *createWidget(QWidget *frame, QPoint *position, int number, int factoryArg) = 0;

private:
    QPoint m_frameOrigin;
    int m_factoryArg;
    int m_count;
    int m_perLine;
    int m_xSpacing;
    int m_ySpacing;
    bool m_acrossFirst;
    QPoint m_firstItemPos;
};

} // namespace NS_Utilities
