/*
 * Steps a value by one between two inclusive limits, which come from the parameter on connection
 * or from setRange().
 */
#include "memapi/CValueRangeProxy.h"

#include <algorithm>

CValueRangeProxy::~CValueRangeProxy()
{
    cutConnections();
}

int CValueRangeProxy::clipWithinRange(int value) const
{
    // The minimum wins when the range is empty: setRange(0, 0) leaves limits 0 and -1, and every
    // value clips to 0.
    return std::max(m_minimum, std::min(value, m_maximum));
}

void CValueRangeProxy::connectMemAPI()
{
    CSimpleNotifier::connectMemAPI();
    if (isBound() && !m_rangeSet) {
        // The limits are read from channel 0, whichever channel is bound.
        m_minimum = memAPI->readMinimum(withChannel(0));
        m_maximum = memAPI->readMaximum(withChannel(0));
    }
}

void CValueRangeProxy::incValue()
{
    const int value = valueToStepFrom();
    if (value < m_maximum)
        setValue(value + 1);
    else if (m_loop)
        setValue(m_minimum);
}

void CValueRangeProxy::decValue()
{
    const int value = valueToStepFrom();
    if (value > m_minimum)
        setValue(value - 1);
    else if (m_loop)
        setValue(m_maximum);
}

void CValueRangeProxy::setRange(int first, int end)
{
    m_minimum = first;
    m_maximum = end - 1;
    m_rangeSet = true;
}

int CValueRangeProxy::valueToStepFrom() const
{
    if (cachedValue() != kNoValue)
        return cachedValue();
    // With nothing cached, an inactive or unbound proxy steps from its minimum, so the first
    // incValue() gives the minimum plus one if the range allows.
    return m_activeMode && isBound() ? readParameter() : m_minimum;
}
