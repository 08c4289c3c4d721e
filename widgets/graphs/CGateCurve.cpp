/*
 * Keeps a gate's settings for the base class to draw, and replaces them as a whole on each
 * notification.
 */
#include "widgets/graphs/CGateCurve.h"

namespace {

constexpr int kTypeIndex = 7;
constexpr int kRangeIndex = 9;

} // namespace

CGateCurve::CGateCurve(QWidget *parent, const char *) : CDynamicsCurve(parent) {}

CGateCurve::~CGateCurve()
{
    cutConnections();
}

std::vector<TSingleBaseAddress> CGateCurve::observedAddresses() const
{
    return {address(), withIndex(kRangeIndex), withIndex(kTypeIndex)};
}

void CGateCurve::perform(const quint8 *, int operation)
{
    if (operation != kOpNotify)
        return;
    // Any type other than 0 counts as ducking. Threshold and range are both held within their
    // parameters' limits before they are stored.
    m_settings = {.ducks = valueAt(kTypeIndex) != 0,
                  .threshold = limitedValueAt(index),
                  .range = limitedValueAt(kRangeIndex)};
    update();
}
