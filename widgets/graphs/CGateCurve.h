#pragma once

#include "widgets/graphs/CDynamicsCurve.h"
#include "widgets/graphs/Dynamics.h"

#include <QPixmap>

/// The curve of a gate or ducker, at one pixel to the decibel. GUI thread only, except for
/// process().
class CORVEX2_WIDGETS_EXPORT CGateCurve : public CDynamicsCurve
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    explicit CGateCurve(QWidget *parent = nullptr, const char *name = nullptr);
    ~CGateCurve() override;

    QPixmap pixmap() const { return m_pixmap; }

public slots:
    void setPixmap(const QPixmap &background) { m_pixmap = background; }

protected:
    std::vector<TSingleBaseAddress> observedAddresses() const override;
    void perform(const quint8 *rawData, int operation) override;
    QPixmap backgroundPicture() const override { return m_pixmap; }
    QPolygon curvePixels() const override { return m_settings.plot(size()); }

private:
    Dynamics::Gate m_settings;
    QPixmap m_pixmap;
};
