#pragma once

#include "widgets/graphs/CGraph.h"

#include <QBitmap>
#include <QPixmap>

class EqElement;
struct T_EQ_DATASET;

/// The frequency response of a channel's parametric EQ, bound by any parameter of its element. Each
/// band has a handle, which is dragged to set its frequency and gain. Copy, paste and reset cover
/// all bands. The curve has one point to the pixel, and is left out above 572 pixels of width.
///
/// Gains are in hundredths of a decibel; frequencies are twice the console's parameter. No setter
/// repaints. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CEqCurve : public CGraph
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QPixmap handleImage READ handleImage WRITE setHandleImage)
    Q_PROPERTY(int nHandleImages READ nHandleImages WRITE setnHandleImages)
    Q_PROPERTY(double blendFactor READ blendFactor WRITE setBlendFactor)
    Q_PROPERTY(int minGain READ minGain WRITE setMinGain)
    Q_PROPERTY(int maxGain READ maxGain WRITE setMaxGain)
    Q_PROPERTY(int minFrequency READ minFrequency WRITE setMinFrequency)
    Q_PROPERTY(int maxFrequency READ maxFrequency WRITE setMaxFrequency)

public:
    explicit CEqCurve(QWidget *parent = nullptr, const char *name = nullptr);
    ~CEqCurve() override;

    QPixmap pixmap() const { return m_pixmap; }
    QPixmap handleImage() const { return m_handleImage; }
    int nHandleImages() const { return m_handleCount; }
    double blendFactor() const { return m_blendFactor; }
    int minGain() const { return m_minGain; }
    int maxGain() const { return m_maxGain; }
    int minFrequency() const { return m_minFrequency; }
    int maxFrequency() const { return m_maxFrequency; }

    int XPosToFreqMem(int x) const;
    int YPosToGainMem(int y) const;
    int FreqMemToXPos(int frequency) const;
    int GainMemToYPos(int gain) const;

public slots:
    void setPixmap(const QPixmap &background) { m_pixmap = background; }
    /// One cell for each band, from the top down. The input high-pass filter takes the last.
    void setHandleImage(const QPixmap &strip) { m_handleImage = strip; }
    void setnHandleImages(int count) { m_handleCount = count; }
    /// The opacity of the area under the curve. Below 1 the area needs a background picture.
    void setBlendFactor(double opacity) { m_blendFactor = qBound(0.0, opacity, 1.0); }
    void setMinGain(int gain) { m_minGain = gain; }
    void setMaxGain(int gain) { m_maxGain = gain; }
    void setMinFrequency(int frequency) { m_minFrequency = quint16(frequency); }
    void setMaxFrequency(int frequency) { m_maxFrequency = quint16(frequency); }

protected:
    /// A mask that hides the pixels of \a colour.
    static QBitmap createMaskColor(const QPixmap &picture, const QColor &colour);
    /// A mask that hides the colour found at \a x, \a y; black if that lies outside.
    static QBitmap createMask(const QPixmap &picture, int x, int y);

    std::vector<TSingleBaseAddress> observedAddresses() const override;
    void perform(const quint8 *rawData, int operation) override;
    QPixmap backgroundPicture() const override { return m_pixmap; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr int kNoBand = -1;

    /// The graph must be bound.
    EqElement equaliser() const;
    T_EQ_DATASET dataset() const;
    int pointCount() const { return width() - 1; }
    bool hasPlot() const;
    QPolygon pointCalculation(const T_EQ_DATASET &dataset) const;
    QPolygon handlePoints(const T_EQ_DATASET &dataset) const;

    void drawGraph(QPainter &painter) const;
    void drawArea(QPainter &painter, const QPolygon &curve) const;
    void drawHandles(QPainter &painter, const QPolygon &points) const;

    QPixmap m_pixmap;
    QPixmap m_handleImage;
    int m_handleCount = 1;
    double m_blendFactor = 1;
    int m_minGain = -2500;
    int m_maxGain = 2500;
    quint16 m_minFrequency = 0;
    quint16 m_maxFrequency = 254;
    int m_draggedBand = kNoBand;
};
