#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/controls/DialTrace.h"

#include <QDial>
#include <QPixmap>
#include <QPointer>

#include <atomic>

class CDialTip;

/// A knob bound to one parameter. It is drawn from a strip whose rows run from the minimum to the
/// maximum, and whose columns are alternative looks. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CDial : public QDial, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(int disabledImageIndex READ disabledImageIndex WRITE setdisabledImageIndex)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted)

public:
    /// The extra argument of process() that asks for the value signals even without a change.
    static constexpr quint32 kEmitValue = 1;

    explicit CDial(QWidget *parent = nullptr, const char *name = nullptr);
    ~CDial() override;

    /// Makes every knob follow straight drags, up or to the right, instead of circular ones.
    static void setVerticalMode(bool on);

    QPixmap combinedImage() const { return m_strip; }
    int tableId() const { return m_tableId; }
    int nSubImages() const { return m_grid.height(); }
    int nImageCategories() const { return m_grid.width(); }
    bool disableAutoHide() const override { return m_disableAutoHide; }
    QColor focusColor() const { return {}; }
    bool numberToolTip() const { return !m_tip.isNull(); }
    int disabledImageIndex() const { return m_disabledRow; }
    bool transparent() const { return m_transparent; }
    bool inverted() const { return m_inverted; }

    /// The row of the strip that stands for the value.
    int currentIndex() const;
    QSize sizeHint() const override;
    void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }

    /// Emits the value with its text or picture; with \a writeBack it writes the value first,
    /// unless it came from memory.
    void emitValueChanges(bool writeBack);
    /// The same, but harmless on other threads.
    void triggerEmitValueChanged(bool writeBack);

    void mousePressEventInternal(QMouseEvent *event);
    void mouseMoveEventInternal(QMouseEvent *event);
    void mouseReleaseEventInternal(QMouseEvent *event);

    void connectMemAPI() override;

public slots:
    void addLine() { stepBy(singleStep()); }
    void subtractLine() { stepBy(-singleStep()); }
    void addPage() { stepBy(pageStep()); }
    void subtractPage() { stepBy(-pageStep()); }
    /// Sets the value from a number in the unit of its text.
    void acceptNum(double number);

    void setCombinedImage(const QPixmap &strip);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    /// Chooses the column of the strip.
    void setCurrentImage(int category);
    void setdisabledImageIndex(int row) { m_disabledRow = row; }
    void setInverted(bool on) { m_inverted = on; }
    void setTransparent(bool on);
    void setFocusColor(const QColor &) {}
    void setNumberToolTip(bool on);
    void setTableId(int id) { m_tableId = id; }
    void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
    /// Makes every notification emit, for texts that depend on more than the value.
    void setfxValueTransform(bool on) { m_fxValueTransform = on; }
    /// In this mode the text is "OFF" at the minimum and "ON" anywhere else.
    void changeAltAddressMode(bool on);
    void handle_changeAltNamedValue(int);

signals:
    void memoryAPIValueChange(int value);
    void textualValueChange(const QString &text);
    void pixmapValueChange(const QPixmap &picture);
    void altAddressMode(bool atMinimum);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

protected:
    /// Writes the knob's value, and returns what memory has made of it.
    virtual int changeMemApiValue();
    /// The frame of a 31-frame attenuator strip for \a level in tenths of a decibel.
    int getAttKnobIndex(int level) const;

    bool event(QEvent *event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag { None, Pressed, Tracking };

    qint64 span() const { return qint64(maximum()) - minimum(); }
    /// The value for which the text table has its entry 0.
    int tableOrigin() const;
    void setBoundedValue(qint64 value);
    void stepBy(int step);
    void followAngle(const QMouseEvent &event);
    void followStraight(const QMouseEvent &event);
    void emitText(int value);
    void retryEmission();
    void updateMask();

    QPixmap m_strip;
    QSize m_grid{1, 1};
    int m_category = 0;
    int m_disabledRow = -1;
    int m_tableId = 0;
    bool m_inverted = false;
    bool m_transparent = false;
    bool m_disableAutoHide = false;
    bool m_fxValueTransform = false;
    bool m_altAddressMode = false;
    bool m_refreshRequested = false;
    bool m_clamping = false;
    bool m_retryPending = false;
    std::atomic<bool> m_emissionRequested = false;

    Drag m_drag = Drag::None;
    DialTrace m_trace;
    QPoint m_lastPoint;
    QPointer<CDialTip> m_tip;
};
