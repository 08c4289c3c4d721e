#include "widgets/controls/DialTrace.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRayLength = 999.9;
// More than this in one move is a jump of the mouse, not a turn.
constexpr double kLongestSweep = 135;

QPointF direction(double angle)
{
    const double radians = qDegreesToRadians(angle);
    return {std::sin(radians), -std::cos(radians)};
}

/// Positive when \a to lies anticlockwise of \a from on the screen.
double turn(const QPointF &from, const QPointF &to)
{
    return from.y() * to.x() - from.x() * to.y();
}

} // namespace

DialTrace::DialTrace(const QPointF &centre, double pointerAngle, const QPointF &press)
    : m_centre(centre), m_reference(press - centre), m_angle(pointerAngle)
{}

double DialTrace::moveTo(const QPointF &point)
{
    const QPointF mouse = point - m_centre;
    const double movement = turn(m_reference, mouse);
    const bool anticlockwise = movement >= 0;

    // While the mouse is behind the pointer, as it is beyond an end stop, the pointer waits for it.
    if (turn(direction(m_angle), mouse) * movement < 0) {
        const double stop = anticlockwise ? -kEndAngle : kEndAngle;
        const QLineF ray({}, direction(stop + 180) * kRayLength);
        QPointF crossing;
        const bool crossed =
            ray.intersects({m_reference, mouse}, &crossing) == QLineF::BoundedIntersection;
        m_reference = crossed ? crossing : mouse;
        return m_angle;
    }

    const double swept =
        qRadiansToDegrees(std::atan2(std::abs(movement), QPointF::dotProduct(m_reference, mouse)));
    m_reference = mouse;
    if (swept <= kLongestSweep)
        m_angle = std::clamp(m_angle + (anticlockwise ? -swept : swept), -kEndAngle, kEndAngle);
    return m_angle;
}
