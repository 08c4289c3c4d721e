#pragma once

#include "widgets/graphs/CGraph.h"

/// Output level over input level of a dynamics processor, bound by its threshold. It never writes.
/// GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CDynamicsCurve : public CGraph
{
    Q_OBJECT

public:
    void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }

protected:
    explicit CDynamicsCurve(QWidget *parent);

    virtual QPolygon curvePixels() const = 0;
    /// A parameter's value, held within its range. The curve must be bound.
    qint16 limitedValueAt(int parameter) const;

    void paintEvent(QPaintEvent *event) override;
};
