/*
 * Keeps the value in range by passing each new one through bound(). The subclass hooks run after
 * the fields are updated, and only on a real change.
 */
#include "widgets/binding/CRangeWidget.h"

#include <algorithm>
#include <utility>

// bound() reads both limits, so they must stay declared before the value.
CRangeWidget::CRangeWidget(int minimum, int maximum, int pageStep, int value, QWidget *parent,
                           Qt::WindowFlags flags)
    : QWidget(parent, flags), m_minimum(minimum), m_maximum(std::max(minimum, maximum)),
      m_pageStep(qAbs(pageStep)), m_value(bound(value))
{}

void CRangeWidget::setMinValue(int minimum)
{
    setRange(minimum, m_maximum);
}

void CRangeWidget::setMaxValue(int maximum)
{
    setRange(std::min(m_minimum, maximum), maximum);
}

void CRangeWidget::setRange(int minimum, int maximum)
{
    maximum = std::max(minimum, maximum);
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    // With a value of 80, lowering the maximum to 50 gives 50, and both hooks run.
    const int previous = std::exchange(m_value, bound(m_value));
    rangeChange();
    if (m_value != previous)
        valueChange();
}

void CRangeWidget::setValue(int value)
{
    value = bound(value);
    if (std::exchange(m_value, value) != value)
        valueChange();
}

int CRangeWidget::bound(qint64 value) const
{
    return int(std::clamp<qint64>(value, m_minimum, m_maximum));
}
