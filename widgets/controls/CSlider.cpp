/*
 * Turns mouse, wheel and keys into values and has the style draw the result. Three things describe
 * the handle: value() is the value in force, m_handleValue the one the handle shows, and
 * m_dragPosition its exact pixel during a drag. moveSlider() sets the last two and, with tracking,
 * passes the value on through setValue(); resetState() does so when a drag ends. valueChange()
 * brings the handle back to value() when the two differ. Virtual methods convert between positions
 * and values, so a subclass can bend the scale.
 */
#include "widgets/controls/CSlider.h"

#include "memapi/TMemProxy.h"
#include "widgets/binding/WidgetSupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// Applies between the first page step and the second; later ones follow at kRepeatMs.
constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 100;
constexpr int kPreferredLength = 84;
constexpr int kTickSpace = 5;

} // namespace

CSlider::CSlider(QWidget *parent, const char *name) : CSlider(Qt::Vertical, parent, name) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget *parent, const char *name)
    : CSlider(0, kDefaultMaximum, kDefaultPageStep, 0, orientation, parent, name)
{}

CSlider::CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation,
                 QWidget *parent, const char *name)
    : CRangeWidget(minValue, maxValue, pageStep, value, parent), m_orientation(orientation),
      m_handleValue(bound(value))
{
    setObjectName(QString::fromUtf8(name));
    setFocusPolicy(Qt::ClickFocus);
    applyDefaultSizePolicy();
}

void CSlider::setOrientation(Qt::Orientation orientation)
{
    if (std::exchange(m_orientation, orientation) == orientation)
        return;
    // A policy the caller has set is kept; only the default one turns with the slider.
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy))
        applyDefaultSizePolicy();
    updateGeometry();
    update();
}

void CSlider::setTickmarks(TickSetting setting)
{
    m_tickmarks = setting;
    updateGeometry();
    update();
}

void CSlider::setTickInterval(int interval)
{
    m_tickInterval = std::max(0, interval);
    update();
}

void CSlider::setSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical,
                            bool heightForWidth)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHeightForWidth(heightForWidth);
    setSizePolicy(policy);
}

void CSlider::applyDefaultSizePolicy()
{
    const QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(isHorizontal() ? policy : policy.transposed());
    // setSizePolicy() marks the policy as the caller's own. Taking the mark back lets
    // setOrientation() replace it later.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

QSize CSlider::sizeHint() const
{
    ensurePolished();
    const int tickedSides = ((m_tickmarks & Above) ? 1 : 0) + ((m_tickmarks & Below) ? 1 : 0);
    const QSize size(kPreferredLength,
                     styleMetric(QStyle::PM_SliderThickness) + tickedSides * kTickSpace);
    const QStyleOptionSlider option = styleOption();
    return style()->sizeFromContents(QStyle::CT_Slider, &option,
                                     isHorizontal() ? size : size.transposed(), this);
}

QSize CSlider::minimumSizeHint() const
{
    const QSize size = sizeHint();
    return isHorizontal() ? QSize(getSlideLength(), size.height())
                          : QSize(size.width(), getSlideLength());
}

int CSlider::sliderStart() const
{
    return m_dragPosition ? *m_dragPosition : positionFromValue(m_handleValue);
}

QRect CSlider::sliderRect() const
{
    const QStyleOptionSlider option = handleOption();
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int CSlider::positionFromValue(int value) const
{
    return QStyle::sliderPositionFromValue(minValue(), maxValue(), bound(value), available(),
                                           isMirrored());
}

// Rounds when there are fewer pixels than values: with 0 to 1000 over 100 pixels, value 503 lies
// at pixel 50, which reads back as 500.
int CSlider::valueFromPosition(int position) const
{
    return QStyle::sliderValueFromPosition(minValue(), maxValue(), position, available(),
                                           isMirrored());
}

int CSlider::available() const
{
    return styleMetric(QStyle::PM_SliderSpaceAvailable);
}

int CSlider::getSlideLength() const
{
    return styleMetric(QStyle::PM_SliderLength);
}

int CSlider::getSlideThickness() const
{
    return styleMetric(QStyle::PM_SliderThickness);
}

// Must not call available() or another metric: styleMetric() builds its option here, so the two
// would call each other without end.
QStyleOptionSlider CSlider::styleOption() const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.state.setFlag(QStyle::State_Horizontal, isHorizontal());
    option.orientation = m_orientation;
    // Mirroring is done once, by upsideDown.
    option.direction = Qt::LeftToRight;
    option.upsideDown = isMirrored();
    option.minimum = minValue();
    option.maximum = maxValue();
    option.sliderPosition = m_handleValue;
    option.sliderValue = value();
    option.singleStep = lineStep();
    option.pageStep = pageStep();
    option.tickPosition = QSlider::TickPosition(m_tickmarks);
    option.tickInterval = m_tickInterval;
    return option;
}

// In pixels, because a subclass need not map values to positions in a straight line.
QStyleOptionSlider CSlider::handleOption() const
{
    QStyleOptionSlider option = styleOption();
    // sliderStart() is mirrored already, and with a range equal to the travel in pixels the style
    // uses the position as it is.
    option.upsideDown = false;
    option.minimum = 0;
    option.maximum = std::max(0, available());
    option.sliderPosition = sliderStart();
    option.subControls = QStyle::SC_SliderHandle;
    if (m_state == Dragging) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

int CSlider::styleMetric(QStyle::PixelMetric metric) const
{
    const QStyleOptionSlider option = styleOption();
    return style()->pixelMetric(metric, &option, this);
}

bool CSlider::styleHint(QStyle::StyleHint hint) const
{
    return style()->styleHint(hint, nullptr, this) != 0;
}

void CSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider option = styleOption();
    option.subControls = QStyle::SC_SliderGroove;
    painter.drawComplexControl(QStyle::CC_Slider, option);
    if (m_tickmarks != NoMarks) {
        // The style darkens the window colour for its marks, which a dark panel would swallow.
        option.palette.setColor(QPalette::Window, option.palette.color(QPalette::WindowText));
        option.subControls = QStyle::SC_SliderTickmarks;
        painter.drawComplexControl(QStyle::CC_Slider, option);
    }
    painter.drawComplexControl(QStyle::CC_Slider, handleOption());
}

void CSlider::valueChange()
{
    // In a tracked drag the two already agree, so the exact pixel survives. A change from
    // elsewhere moves the handle and drops the pixel. The signal goes out either way.
    if (m_handleValue != value()) {
        m_handleValue = value();
        m_dragPosition.reset();
        update();
    }
    emit valueChanged(value());
}

bool CSlider::isProxy() const
{
    return dynamic_cast<const TMemProxy *>(this) != nullptr;
}

void CSlider::mousePressEvent(QMouseEvent *event)
{
    resetState();
    m_startValue = m_handleValue;
    if (event->button() == Qt::RightButton)
        return;

    emit alternativeDisplayBegin();
    valueChange();

    const int pressed = along(event->pos());
    if (sliderRect().contains(event->pos())) {
        m_state = Dragging;
        m_clickOffset = pressed - sliderStart();
        emit sliderPressed();
    } else if (event->button() == Qt::MiddleButton) {
        m_state = Dragging;
        // Centres the handle on the pointer: with a handle 20 pixels long, a press at 70 puts its
        // start at 60.
        m_clickOffset = getSlideLength() / 2;
        moveSlider(pressed - m_clickOffset);
    } else if (event->button() == Qt::LeftButton && !isProxy()) {
        // A press level with the handle but beside its thickness lies in neither range and does
        // nothing. When mirrored, positions run against the values, so a press beyond the handle
        // pages down.
        const int beyondStart = pressed - sliderStart();
        if (beyondStart < 0 || beyondStart >= getSlideLength())
            startPaging((beyondStart > 0) != isMirrored());
    }
    update();
}

void CSlider::startPaging(bool up)
{
    if (!m_repeatTimer) {
        m_repeatTimer = new QTimer(this);
        connect(m_repeatTimer, &QTimer::timeout, this, &CSlider::repeatTimeout);
    }
    m_state = up ? RepeatingUp : RepeatingDown;
    m_repeatTimer->start(kFirstRepeatMs);
    stepBy(up ? pageStep() : -pageStep());
}

void CSlider::repeatTimeout()
{
    m_repeatTimer->start(kRepeatMs);
    stepBy(m_state == RepeatingUp ? pageStep() : -pageStep());
}

bool CSlider::hasStrayed(const QPoint &point) const
{
    const int reach = styleMetric(QStyle::PM_MaximumDragDistance);
    if (reach < 0 || isProxy())
        return false;
    // A reach of 20 gives 13 pixels above or to the left and 47 below or to the right, besides 20
    // at each end of the slider.
    const int before = 2 * reach / 3;
    const int after = 3 * reach - before;
    const QMargins margins = isHorizontal() ? QMargins(reach, before, reach, after)
                                            : QMargins(before, reach, after, reach);
    return !rect().marginsAdded(margins).contains(point);
}

void CSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_state != Dragging)
        return;
    // Straying does not end the drag: the handle goes back to where the press found it and follows
    // again once the pointer is within reach.
    moveSlider(hasStrayed(event->pos()) ? positionFromValue(m_startValue)
                                        : along(event->pos()) - m_clickOffset);
}

void CSlider::moveSlider(int position)
{
    // The inner max keeps the bounds in order, as std::clamp requires, when the widget is shorter
    // than its handle.
    position = std::clamp(position, 0, std::max(0, available()));
    // A pixel stands for several values: a handle that has not moved keeps the one it has.
    if (position == sliderStart())
        return;

    const int newValue = bound(valueFromPosition(position));
    m_dragPosition =
        styleHint(QStyle::SH_Slider_SnapToValue) ? positionFromValue(newValue) : position;
    update();
    // m_handleValue must be set before setValue(), or valueChange() would find a difference and
    // discard the pixel.
    if (std::exchange(m_handleValue, newValue) != newValue)
        emit sliderMoved(newValue);
    if (m_tracking)
        setValue(newValue);
}

void CSlider::mouseReleaseEvent(QMouseEvent *)
{
    resetState();
    emit alternativeDisplayEnd();
}

void CSlider::resetState()
{
    if (m_repeatTimer)
        m_repeatTimer->stop();
    m_dragPosition.reset();
    update();
    // The state is Idle before the value is set, so code reached from the signals finds the drag
    // over. Without tracking this is where the value takes effect; after paging there is nothing
    // to commit.
    if (std::exchange(m_state, Idle) == Dragging) {
        setValue(m_handleValue);
        emit sliderReleased();
    }
}

void CSlider::wheelEvent(QWheelEvent *event)
{
    if (!rect().contains(event->position().toPoint()))
        return;
    const auto flipped = [this](int v) {
        return applyFlipedTransformation(v, minValue(), maxValue());
    };
    // With a line step of 1 and a page step of 10, a notch of 120 gives 10, a finer turn of 15
    // gives 1, and one of 5 gives 0 and changes nothing.
    const int step = std::max(lineStep(), pageStep()) * event->angleDelta().y()
                     / QWheelEvent::DefaultDeltasPerStep;
    // The step is added on the flipped scale and the sum is turned back, which needs
    // applyFlipedTransformation() to be its own inverse.
    if (step != 0)
        setValue(flipped(flipped(value()) + (m_horDir ? step : -step)));
    focusEditorWindow(this);
}

void CSlider::keyPressEvent(QKeyEvent *event)
{
    // Receivers of the value's signals see Dragging through tracking_state() during a key press;
    // the former state returns on every way out.
    const QScopedValueRollback<State> dragging(m_state, Dragging);
    const int key = event->key();
    const bool sloppy = styleHint(QStyle::SH_Slider_SloppyKeyEvents);

    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
        // Without horDir, Home gives the maximum and End the minimum.
        return setValue((key == Qt::Key_Home) != m_horDir ? maxValue() : minValue());
    case Qt::Key_Left:
    case Qt::Key_Right:
        // An arrow across the slider's direction steps only if the style takes sloppy keys, but it
        // is consumed in either case.
        if (sloppy || isHorizontal())
            stepBy(key == Qt::Key_Right ? lineStep() : -lineStep());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (sloppy || !isHorizontal())
            stepBy(key == Qt::Key_Up ? lineStep() : -lineStep());
        return;
    case Qt::Key_PageUp:
        return addStep();
    case Qt::Key_PageDown:
        return subtractStep();
    default:
        return event->ignore();
    }
}
