#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QPixmap>
#include <QRadioButton>
#include <QTimer>

/// A radio button drawn from images, which stands for one value of a parameter: it comes on when
/// the parameter takes that value, and choosing it writes the value. Only an exclusive
/// `QButtonGroup` switches it off. GUI thread only, except for `process`.
class CORVEX2_WIDGETS_EXPORT CRadioButton : public QRadioButton, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    explicit CRadioButton(QWidget *parent = nullptr, const char *name = nullptr);
    ~CRadioButton() override;

    QPixmap offState() const { return m_offImage; }
    QPixmap trackingState() const { return m_trackingImage; }
    QPixmap onState() const { return m_onImage; }
    /// With the rows on, off and pressed, it takes the place of the three images.
    QPixmap combinedImage() const { return m_strip; }
    int nSubImages() const { return m_rows; }
    int onValue() const { return m_onValue; }
    /// How many milliseconds the tracking image stays after the release.
    int clickDelay() const { return m_clickDelay; }

    void connectMemAPI() override { observeParameter(); }

public slots:
    /// Also fixes the button's size.
    void setOffState(const QPixmap &image);
    void setTrackingState(const QPixmap &image) { m_trackingImage = image; }
    void setOnState(const QPixmap &image) { m_onImage = image; }
    void setOnValue(int value) { m_onValue = value; }
    void setClickDelay(int milliseconds) { m_clickDelay = milliseconds; }
    void setCombinedImage(const QPixmap &strip) { m_strip = strip; }
    void setnSubImages(int count) { m_rows = count; }
    void handleStateChanged(int state);

signals:
    /// With 2 when switched on and 0 when switched off; for each value from memory, with 1 when
    /// it is the on value and 0 otherwise.
    void stateChanged(int state);

protected slots:
    void clickDelayDone();

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
    void nextCheckState() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void choose();
    bool isDisplaced() const;
    QPixmap face() const;

    QPixmap m_offImage;
    QPixmap m_trackingImage;
    QPixmap m_onImage;
    QPixmap m_strip;
    QTimer m_clickTimer;
    int m_rows = 0;
    int m_onValue = 0;
    int m_clickDelay = 100;
    bool m_pressed = false;
};
