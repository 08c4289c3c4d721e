/*
 * Draws the rounded frame with the palette's text colour and the frame's line width, and leaves
 * the drawing to QFrame when both roundness values are 0. Setters repaint only on a real change.
 */
#include "widgets/containers/CFrame.h"

#include <QPainter>

namespace {
constexpr uint kMaxRoundness = 99;
}

CFrame::CFrame(QWidget *parent, const char *name) : QFrame(parent)
{
    setObjectName(name);
}

void CFrame::setxRnd(uint roundness)
{
    setRoundness(m_xRnd, roundness);
}

void CFrame::setyRnd(uint roundness)
{
    setRoundness(m_yRnd, roundness);
}

void CFrame::setRoundness(uint &member, uint roundness)
{
    // The parameter is unsigned, so a negative number passed by a caller arrives as a huge one and
    // is ignored as well.
    if (roundness == member || roundness > kMaxRoundness)
        return;
    member = roundness;
    update();
}

void CFrame::setinsideColor(const QColor &color)
{
    if (color == m_insideColor)
        return;
    m_insideColor = color;
    update();
}

void CFrame::paintEvent(QPaintEvent *event)
{
    if (m_xRnd == 0 && m_yRnd == 0) {
        QFrame::paintEvent(event);
        return;
    }

    const QPen pen(palette().windowText(), qMax(lineWidth(), 1));
    // The pen is centred on the path, so half its width would fall outside frameRect(). A pen 3
    // wide moves the path in by 1.5.
    const qreal inset = pen.widthF() / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    // Without this the painter keeps its default of no brush.
    if (m_insideColor.isValid())
        painter.setBrush(m_insideColor);
    painter.drawRoundedRect(QRectF(frameRect()).adjusted(inset, inset, -inset, -inset), m_xRnd,
                            m_yRnd, Qt::RelativeSize);
}
