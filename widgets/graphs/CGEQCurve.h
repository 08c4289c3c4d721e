#pragma once

#include "widgets/graphs/CGraph.h"
#include "widgets/graphs/GraphicEqResponse.h"

/// The response of a graphic EQ, bound by the gain of its first band. It is drawn as bars in the
/// foreground colour, blended over the texture of the background brush, which must have the
/// widget's size. Black bars are invisible. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CGEQCurve : public CGraph
{
    Q_OBJECT

public:
    explicit CGEQCurve(QWidget *parent = nullptr, const char *name = nullptr);
    ~CGEQCurve() override;

    /// Makes the curve from the bands' gains, within limits in gain units.
    void lcd_GEQGrfGainDataAdd(short maximum, short minimum);
    /// In a \a mode above 2 there are only cuts, which hang from the top edge.
    void lcd_GEQGraphDraw(ushort mode, QPainter &painter);

protected:
    std::vector<TSingleBaseAddress> observedAddresses() const override;
    void perform(const quint8 *rawData, int operation) override;

    void paintEvent(QPaintEvent *event) override;

private:
    QImage bars(bool cutsOnly) const;

    Eq::GraphicCurve m_curve{};
};
