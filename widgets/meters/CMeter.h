#pragma once

#include "widgets/Export.h"
#include "widgets/meters/CStreamMeter.h"
#include "widgets/meters/MeterScales.h"

#include <QPixmap>

/// The bar meter: a lit picture uncovered over a background by the level or the gain reduction,
/// with a segment for the peak that the console holds. GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CMeter : public CStreamMeter
{
    Q_OBJECT
    Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
    Q_PROPERTY(QPixmap meterBgndImage READ meterBgndImage WRITE setMeterBgndImage)
    Q_PROPERTY(EMeterSelector meterSelector READ meterSelector WRITE setMeterSelector)
    Q_PROPERTY(bool peakHoldEnabled READ peakHoldEnabled WRITE setPeakHoldEnabled)

public:
    /// The scale. The two offsets, like any value not listed, keep the scale that is in use.
    enum EMeterSelector : int {
        eMtr_Normal_Offset = 0,
        eMtr_Normal,
        eMtr_Sigma,
        eMtr_Layer,
        eMtr_SelCh,
        eMtr_CompOut,
        eMtr_Normal_Eff,
        eMtr_Oscillator,
        eMtr_CueSolo,
        eMtr_GR_Offset = 100,
        eMtr_GR,
        eMtr_CompGR,
        eMtr_GR_SelCh,
        eMtr_GR_Eff,
    };
    Q_ENUM(EMeterSelector)

    explicit CMeter(QWidget *parent = nullptr, const char *name = nullptr);
    ~CMeter() override;

    QPixmap meterImage() const { return m_image; }
    QPixmap meterBgndImage() const { return m_background; }
    EMeterSelector meterSelector() const { return m_selector; }
    bool peakHoldEnabled() const { return m_peakHold; }
    bool reductionMode() const { return m_selector > eMtr_GR_Offset; }

    const MeterScale &scale() const { return *m_scale; }
    /// The row of scale() that the bar shows.
    int value() const { return m_barIndex; }

    void repaintScreenPrimitive(QPainter &painter) override;

public slots:
    /// Also fixes the meter's size, and its orientation under the present selector.
    void setMeterImage(const QPixmap &image);
    void setMeterBgndImage(const QPixmap &image);
    void setMeterSelector(CMeter::EMeterSelector selector);
    void setPeakHoldEnabled(bool enabled);

protected:
    int meterLevelIndex(quint16 level) const { return m_scale->indexOf(level); }
    int available() const { return m_vertical ? height() : width(); }

    void showReading() override;
    void onlineStateChanged() override;

private:
    void setupMeterTable();
    void updateOpacity();
    bool showsPeak() const { return m_peakHold && !reductionMode(); }
    int restingIndex() const { return reductionMode() ? m_scale->lastIndex() : 0; }
    int scaled(int pixels) const;
    int barLength() const;
    QRect barRect() const;
    QRect peakRect() const;

    QPixmap m_image;
    QPixmap m_background;
    const MeterScale *m_scale = &MeterScales::s_meterLevels;
    EMeterSelector m_selector = eMtr_Normal;
    int m_barIndex = 0;
    int m_peakIndex = 0;
    bool m_vertical = true;
    bool m_peakHold = true;
};
