#pragma once

#include "widgets/Export.h"
#include "widgets/binding/CRangeWidget.h"

#include <QStyle>

#include <optional>

class QStyleOptionSlider;
class QTimer;

/// A slider drawn by the style, with its minimum at the top or at the left. It is bound to nothing
/// itself; a subclass that is a TMemProxy neither pages on a click beside the handle nor snaps back
/// when the mouse strays. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CSlider : public CRangeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    Q_PROPERTY(bool horDir READ horDir WRITE setHorDir)

public:
    enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
    Q_ENUM(TickSetting)
    enum State { Idle, Dragging, RepeatingUp, RepeatingDown };

    explicit CSlider(QWidget *parent = nullptr, const char *name = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget *parent = nullptr,
                     const char *name = nullptr);
    CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation,
            QWidget *parent = nullptr, const char *name = nullptr);

    bool tracking() const { return m_tracking; }
    /// Without tracking a drag takes effect only at the release.
    void setTracking(bool on) { m_tracking = on; }
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    TickSetting tickmarks() const { return m_tickmarks; }
    void setTickmarks(TickSetting setting);
    int tickInterval() const { return m_tickInterval; }
    void setTickInterval(int interval);
    bool horDir() const { return m_horDir; }
    /// Reverses the wheel, and exchanges the keys Home and End.
    void setHorDir(bool on) { m_horDir = on; }

    State tracking_state() const { return m_state; }
    /// Where the handle starts, in pixels along the slider.
    int sliderStart() const;
    virtual QRect sliderRect() const;

    virtual int applyFlipedTransformation(int value, int low, int high) const = 0;
    virtual int tableId() const = 0;

    using QWidget::setSizePolicy;
    void setSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical,
                       bool heightForWidth);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void addStep() { stepBy(pageStep()); }
    void subtractStep() { stepBy(-pageStep()); }

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    /// While the slider is held, a label may show its value in place of the usual text.
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();

protected:
    virtual int positionFromValue(int value) const;
    virtual int valueFromPosition(int position) const;
    /// How far the handle can travel.
    virtual int available() const;
    virtual int getSlideLength() const;
    virtual int getSlideThickness() const;
    /// The coordinate or extent in the slider's direction.
    int along(const QPoint &point) const { return isHorizontal() ? point.x() : point.y(); }
    int along(const QSize &size) const { return isHorizontal() ? size.width() : size.height(); }
    bool isHorizontal() const { return m_orientation == Qt::Horizontal; }

    void valueChange() override;
    void rangeChange() override { update(); }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void repeatTimeout();

private:
    bool isProxy() const;
    bool isMirrored() const { return isHorizontal() && isRightToLeft(); }
    bool hasStrayed(const QPoint &point) const;
    QStyleOptionSlider styleOption() const;
    QStyleOptionSlider handleOption() const;
    int styleMetric(QStyle::PixelMetric metric) const;
    bool styleHint(QStyle::StyleHint hint) const;
    void applyDefaultSizePolicy();
    void startPaging(bool up);
    void moveSlider(int position);
    void resetState();

    Qt::Orientation m_orientation;
    TickSetting m_tickmarks = NoMarks;
    int m_tickInterval = 0;
    bool m_tracking = true;
    bool m_horDir = false;

    State m_state = Idle;
    int m_handleValue; ///< Runs ahead of value() in a drag without tracking.
    std::optional<int> m_dragPosition;
    int m_startValue = 0;
    int m_clickOffset = 0;
    QTimer *m_repeatTimer = nullptr;
};
