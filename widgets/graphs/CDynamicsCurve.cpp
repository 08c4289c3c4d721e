/*
 * Paints a dynamics curve in two layers, the background and then the pixels that the subclass
 * supplies through curvePixels(), and gives subclasses a range-limited read of a parameter.
 */
#include "widgets/graphs/CDynamicsCurve.h"

#include "memapi/IMemAPI.h"
#include "widgets/graphs/GraphPainting.h"

#include <QPainter>

#include <algorithm>

CDynamicsCurve::CDynamicsCurve(QWidget *parent) : CGraph(parent)
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

void CDynamicsCurve::repaintScreenPrimitive(QPainter &painter)
{
    drawBackground(painter, *this, backgroundPicture());
    painter.setPen(kCurveColor);
    painter.drawPoints(curvePixels());
}

qint16 CDynamicsCurve::limitedValueAt(int parameter) const
{
    const TSingleBaseAddress at = withIndex(parameter);
    // The minimum is applied last, so it wins if the limits are ever in the wrong order. In a
    // range of -54 to 0, a value of 10 becomes 0.
    return qint16(
        std::max(memAPI->readMinimum(at), std::min(valueAt(parameter), memAPI->readMaximum(at))));
}

void CDynamicsCurve::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}
