#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QFrame>
#include <QPixmap>

/// Shows the value of one parameter as a frame of an image strip, and reports clicks. Its size is
/// fixed to one frame when it is polished. GUI thread only, except for `process`.
class CORVEX2_WIDGETS_EXPORT StateDisplayWidget : public QFrame, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(bool booleanLogic READ booleanLogic WRITE setBooleanLogic)
    Q_PROPERTY(int cmpValue READ cmpValue WRITE setCmpValue)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    /// The value until the first one arrives.
    static constexpr int kNoValue = -2147483647;

    explicit StateDisplayWidget(QWidget *parent = nullptr, const char *name = nullptr);
    ~StateDisplayWidget() override;

    int value() const { return m_value; }
    /// Whether frame 1 is shown for `cmpValue`, and frame 0 for any other value.
    bool booleanLogic() const { return m_booleanLogic; }
    int cmpValue() const { return m_cmpValue; }
    QPixmap combinedImage() const { return m_strip; }
    int nSubImages() const { return m_rows; }

    void repaintScreenPrimitive(QPainter &painter);
    /// Shows `background` in place of the frame until the value changes; null shows the frame.
    void updateErasePixmap(QPixmap *background = nullptr);

    void connectMemAPI() override;

public slots:
    /// Only shows the value. Ignored on other threads.
    void setValue(int value);
    /// Only writes the value; it is shown when the model reports it.
    void setValueFromData(int value);
    void setBooleanLogic(bool on) { m_booleanLogic = on; }
    void setCmpValue(int value) { m_cmpValue = value; }
    void setCombinedImage(const QPixmap &strip) { m_strip = strip; }
    void setnSubImages(int count) { m_rows = quint8(count); }

signals:
    void clicked(int channel);

protected:
    int pixmapId(int value) const;

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_strip;
    QPixmap m_background;
    int m_value = kNoValue;
    int m_cmpValue = 0;
    quint8 m_rows = 1;
    bool m_booleanLogic = false;
    bool m_pressed = false;
};
