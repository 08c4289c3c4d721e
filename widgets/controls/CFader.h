#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/controls/CSlider.h"

#include <QPixmap>

/// A channel fader bound to one parameter: a thumb over a background picture, placed by the model's
/// fader law where it has one. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CFader : public CSlider, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    explicit CFader(QWidget *parent = nullptr, const char *name = nullptr);
    ~CFader() override;

    int nSubImages() const { return m_thumbFrames; }
    QPixmap thumbImage() const { return m_thumb; }
    bool flipValues() const { return m_flipValues; }
    int tableId() const override { return m_tableId; }
    QColor focusColor() const { return {}; }
    bool numberToolTip() const { return m_numberToolTip; }
    QPixmap pixmap() const { return m_background; }

    int applyFlipedTransformation(int value, int low, int high) const override;
    QRect sliderRect() const override;
    QSize sizeHint() const override;
    void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }
    void valueChange_bridge() { valueChange(); }

    void connectMemAPI() override;

public slots:
    /// The thumb's frames, one below the other; the last one is its disabled look.
    void setThumbImage(const QPixmap &strip) { m_thumb = strip; }
    void setnSubImages(int count);
    void setPixmap(const QPixmap &background);
    /// Shows the disabled thumb on a fader that still works.
    void useDisabledImage(bool on);
    /// Puts the maximum at the top or at the left.
    void setFlipValues(bool on) { m_flipValues = on; }
    void setTableId(int id) { m_tableId = id; }
    void setFocusColor(const QColor &) {}
    void setNumberToolTip(bool on) { m_numberToolTip = on; }

    void emit_textualValueChange();
    /// Sets the value from a number in the unit of its text.
    void acceptNum(double number);

signals:
    void textualValueChange(const QString &text);

protected:
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;
    int available() const override;
    int getSlideLength() const override;
    int getSlideThickness() const override;
    void valueChange() override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *) override {}

private:
    bool isConnected() const { return connected && isBound(); }
    QSize thumbSize() const;
    QPoint thumbCorner() const;

    QPixmap m_thumb;
    QPixmap m_background;
    int m_thumbFrames = 1;
    int m_tableId = 5;
    bool m_flipValues = false;
    bool m_disabledImageForced = false;
    bool m_numberToolTip = false;
};
