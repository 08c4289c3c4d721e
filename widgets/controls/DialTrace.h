#pragma once

#include <QPointF>

/// Follows a drag around a knob's centre and turns the knob's pointer with it, by the angle that
/// the mouse sweeps, so that a press never makes the value jump. A plain value; any thread.
///
/// Angles are in degrees, clockwise from twelve o'clock.
class DialTrace
{
public:
    static constexpr double kEndAngle = 135;
    static constexpr double kArc = 2 * kEndAngle;

    DialTrace() = default;
    DialTrace(const QPointF &centre, double pointerAngle, const QPointF &press);

    /// The pointer's angle once the mouse has moved to \a point.
    double moveTo(const QPointF &point);

private:
    QPointF m_centre;
    QPointF m_reference; ///< Relative to the centre.
    double m_angle = 0;
};
