/*
 * Keeps a copy of a compressor's settings, refreshed on each notification, from which the base
 * class draws the curve. Painting therefore uses the stored settings and reads no parameters for
 * the curve.
 */
#include "widgets/graphs/CCompCurve.h"

#include "memapi/IMemAPI.h"

namespace {

constexpr int kTypeIndex = 3;
constexpr int kRatioIndex = 6;
constexpr int kGainIndex = 7;
constexpr int kKneeIndex = 8;

} // namespace

CCompCurve::CCompCurve(QWidget *parent, const char *) : CDynamicsCurve(parent) {}

CCompCurve::~CCompCurve()
{
    cutConnections();
}

std::vector<TSingleBaseAddress> CCompCurve::observedAddresses() const
{
    return {address(), withIndex(kGainIndex), withIndex(kKneeIndex), withIndex(kRatioIndex),
            withIndex(kTypeIndex)};
}

void CCompCurve::perform(const quint8 *, int operation)
{
    if (operation != kOpNotify)
        return;
    // The bound parameter is the threshold, the one value held within its range here; the others
    // are only narrowed to 16 bits.
    const Dynamics::Compressor settings = {
        .type = qint16(valueAt(kTypeIndex)),
        .threshold = limitedValueAt(index),
        .ratio = qint16(valueAt(kRatioIndex)),
        .knee = qint16(valueAt(kKneeIndex)),
        .gain = qint16(valueAt(kGainIndex)),
        .maximumGain = qint16(memAPI->readMaximum(withIndex(kGainIndex))),
    };
    // Several parameters are observed, so a notification may bring nothing new; equal settings
    // would plot the same curve.
    if (settings == m_settings)
        return;
    m_settings = settings;
    update();
}
