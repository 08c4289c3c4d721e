#pragma once

#include "widgets/graphs/CDynamicsCurve.h"
#include "widgets/graphs/Dynamics.h"

/// The curve of a compressor, expander or compander, stretched over the widget and drawn on the
/// texture of its background brush. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CCompCurve : public CDynamicsCurve
{
    Q_OBJECT

public:
    explicit CCompCurve(QWidget *parent = nullptr, const char *name = nullptr);
    ~CCompCurve() override;

protected:
    std::vector<TSingleBaseAddress> observedAddresses() const override;
    void perform(const quint8 *rawData, int operation) override;
    QPolygon curvePixels() const override { return m_settings.plot(size()); }

private:
    Dynamics::Compressor m_settings;
};
