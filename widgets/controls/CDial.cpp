#include "widgets/controls/CDial.h"

#include "memapi/Truncation.h"
#include "utilities/BasicHelpers.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/NumberText.h"
#include "widgets/binding/SampleTime.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/controls/CDialTip.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// No parameter has this range, so the first real one always changes the value and emits it.
constexpr int kStartMinimum = int(0xDEADBEAF);
constexpr int kStartMaximum = 0x7EADBEEF;
constexpr int kPageStep = 10;
constexpr int kCategoryMask = 0x7;
constexpr QSize kSizeWithoutStrip{40, 30};
// A straight drag of this many pixels crosses a wide range.
constexpr int kStraightDragLength = 128;

// This table has a second set of texts, for a knob with this maximum.
constexpr int kTwoFormTable = -3;
constexpr int kSecondFormMaximum = 5;

bool verticalMode = false;

} // namespace

CDial::CDial(QWidget *parent, const char *name) : QDial(parent)
{
    setObjectName(QString::fromUtf8(name));
    setRange(kStartMinimum, kStartMaximum);
    setPageStep(kPageStep);
    setValue(kStartMinimum);
    setFocusPolicy(Qt::WheelFocus);
}

CDial::~CDial()
{
    cutConnections();
    delete m_tip;
}

void CDial::setVerticalMode(bool on)
{
    verticalMode = on;
}

void CDial::connectMemAPI()
{
    if (observeParameter())
        process(nullptr, kOpNotify, 0);
}

void CDial::process(const quint8 *rawData, int operation, quint32 extra)
{
    // A posted notification arrives without its extra argument.
    if (extra == kEmitValue && operation == kOpNotify && isBound())
        m_emissionRequested = true;
    if (!beginProcess(this))
        return;
    adoptParameterRange(*this);
    const int newValue = valueForOperation(rawData, operation, AltDefault::Use);

    const TMemSilentHelper silent(silentCount, operation == kOpCopy ? kOpNotify : operation);
    const bool refresh = std::exchange(m_refreshRequested, false) || m_fxValueTransform;
    if (newValue != value()) {
        setValue(newValue);
    } else if (refresh) {
        emitValueChanges(true);
        emit valueChanged(newValue);
    }
    if (m_emissionRequested.exchange(false) || extra == kEmitValue)
        emitValueChanges(false);
}

void CDial::sliderChange(SliderChange change)
{
    // A value that a new range has moved is not the user's doing.
    if (change == SliderRangeChange)
        m_clamping = value() < minimum() || value() > maximum();
    else if (change == SliderValueChange)
        triggerEmitValueChanged(!std::exchange(m_clamping, false));
    QDial::sliderChange(change);
}

int CDial::changeMemApiValue()
{
    writeParameter(value());
    return readParameter();
}

void CDial::triggerEmitValueChanged(bool writeBack)
{
    if (NS_Utilities::mainThreadRunning())
        emitValueChanges(writeBack);
}

void CDial::emitValueChanges(bool writeBack)
{
    if (!isBound())
        return;
    const int stored = writeBack && silentCount == 0 ? changeMemApiValue() : value();
    if (signalsBlocked()) {
        retryEmission();
        return;
    }
    emit memoryAPIValueChange(stored);
    emitText(stored);
    emit altAddressMode(stored == minimum());
    update();
}

void CDial::emitText(int value)
{
    QString text;
    QPixmap picture;
    if (m_altAddressMode) {
        text = QDial::value() == minimum() ? QStringLiteral("OFF") : QStringLiteral("ON");
    } else {
        const bool secondForm = m_tableId == kTwoFormTable && maximum() == kSecondFormMaximum;
        memAPI->MAPI_valueToText(short(absoluteChannel()), m_tableId, &text, &picture,
                                 value - tableOrigin(), secondForm, element, index);
    }

    if (!picture.isNull()) {
        emit pixmapValueChange(picture);
        return;
    }
    emit textualValueChange(text);
    if (m_tip)
        m_tip->setValueText(text);
}

int CDial::tableOrigin() const
{
    return m_tableId >= 0 ? std::min(minimum(), 0) : 0;
}

void CDial::retryEmission()
{
    if (std::exchange(m_retryPending, true))
        return;
    QTimer::singleShot(kBlockedSignalRetryMs, this, [this] {
        m_retryPending = false;
        emitValueChanges(false);
    });
}

void CDial::acceptNum(double number)
{
    if (const std::optional<int> raw = beginNumberEntry(*this, m_tableId, number))
        setBoundedValue(qint64(*raw) + tableOrigin());
}

void CDial::changeAltAddressMode(bool on)
{
    if (std::exchange(m_altAddressMode, on) != on)
        m_refreshRequested = true;
}

void CDial::handle_changeAltNamedValue(int)
{
    emitValueChanges(false);
    update();
}

void CDial::setBoundedValue(qint64 value)
{
    setValue(int(std::clamp<qint64>(value, minimum(), maximum())));
}

void CDial::stepBy(int step)
{
    if (m_tableId == kSampleTimeTable && memAPI)
        setBoundedValue(stepSampleTime(value(), step, memAPI->MAPI_samplingFrequency()));
    else
        setBoundedValue(qint64(value()) + step);
}

void CDial::setCombinedImage(const QPixmap &strip)
{
    m_strip = strip;
    updateMask();
    update();
}

void CDial::setnSubImages(int count)
{
    m_grid.setHeight(count);
    updateMask();
    update();
}

void CDial::setnImageCategories(int count)
{
    m_grid.setWidth(count & kCategoryMask);
    updateMask();
    update();
}

void CDial::setCurrentImage(int category)
{
    if (category < 0 || category >= nImageCategories())
        return;
    m_category = category;
    update();
}

void CDial::setTransparent(bool on)
{
    m_transparent = on;
    updateMask();
}

void CDial::updateMask()
{
    const QSize frame = stripCellSize(m_strip, m_grid);
    if (m_transparent && !frame.isEmpty())
        setMask(m_strip.copy({{}, frame}).createHeuristicMask());
    else
        clearMask();
}

void CDial::setNumberToolTip(bool on)
{
    if (!on) {
        delete m_tip;
    } else if (!m_tip) {
        m_tip = new CDialTip(*this);
        emitValueChanges(false);
    }
}

int CDial::currentIndex() const
{
    const int first = m_disabledRow == 0 ? 1 : 0;
    const int count = nSubImages() - (m_disabledRow >= 0 ? 1 : 0);
    if (count <= 0)
        return 0;
    const qint64 step = span() == 0 ? 0 : (qint64(value()) - minimum()) * count / span();
    const int frame = int(std::clamp<qint64>(step, 0, count - 1));
    return first + (m_inverted ? count - 1 - frame : frame);
}

int CDial::getAttKnobIndex(int level) const
{
    constexpr int kKnee = -300;
    constexpr int kKneeFrame = 15;
    constexpr int kUnityFrame = 24;
    constexpr int kLastFrame = 30;

    const double aboveMinimum = double(level) - minimum();
    if (level < kKnee)
        return truncatedToInt(aboveMinimum / ((double(kKnee) - minimum()) / (kKneeFrame + 1)));
    if (level == kKnee)
        return kKneeFrame;
    if (level < 0)
        return truncatedToInt((aboveMinimum - 660) / 30 + kKneeFrame);
    if (level == 0)
        return kUnityFrame;
    if (level >= maximum())
        return kLastFrame;
    return kUnityFrame + level / std::max(1, maximum() / (kLastFrame - kUnityFrame));
}

QSize CDial::sizeHint() const
{
    return m_strip.size().isEmpty() ? kSizeWithoutStrip : m_strip.size();
}

void CDial::repaintScreenPrimitive(QPainter &painter)
{
    if (isEnabled())
        NS_Utilities::drawPartialPixmap(painter, {m_category, currentIndex()}, m_strip, m_grid);
    else if (m_disabledRow >= 0)
        NS_Utilities::drawPartialPixmap(painter, {m_category, m_disabledRow}, m_strip, m_grid);
    else
        painter.drawPixmap(0, 0, greyStripCell(m_strip, m_grid, {0, currentIndex()}));
}

void CDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

bool CDial::event(QEvent *event)
{
    const bool handled = QDial::event(event);
    if (event->type() == QEvent::Polish) {
        if (const QSize frame = stripCellSize(m_strip, m_grid); !frame.isEmpty())
            setFixedSize(frame);
    } else if (event->type() == QEvent::Enter && m_tip) {
        m_tip->showUnderDial();
    } else if ((event->type() == QEvent::Leave || event->type() == QEvent::Hide) && m_tip) {
        m_tip->hide();
    }
    return handled;
}

void CDial::showEvent(QShowEvent *event)
{
    const TMemSilentHelper silent(silentCount);
    emitValueChanges(false);
    QDial::showEvent(event);
}

void CDial::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return subtractLine();
    case Qt::Key_Right:
    case Qt::Key_Up:
        return addLine();
    case Qt::Key_PageUp:
        return addPage();
    case Qt::Key_PageDown:
        return subtractPage();
    default:
        return QDial::keyPressEvent(event);
    }
}

void CDial::wheelEvent(QWheelEvent *event)
{
    if (!rect().contains(event->position().toPoint()))
        return;
    setBoundedValue(qint64(value()) + wheelNotches(*event));
    focusEditorWindow(this);
}

void CDial::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release may have been lost, to a popup or while the knob was disabled.
    m_drag = Drag::None;
    if (event->modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier))
        return;
    const double share = span() == 0 ? 0 : (double(value()) - minimum()) / double(span());
    m_trace = DialTrace(mapToGlobal(QPoint(width() / 2, height() / 2)),
                        share * DialTrace::kArc - DialTrace::kEndAngle, event->globalPosition());
    m_drag = Drag::Pressed;
    emit dialPressed();
}

void CDial::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == Drag::Pressed) {
        m_drag = Drag::None;
        mousePressEventInternal(event);
    } else {
        mouseMoveEventInternal(event);
    }
}

void CDial::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag == Drag::Pressed) {
        m_drag = Drag::None;
        emit dialReleased();
    } else {
        mouseReleaseEventInternal(event);
    }
}

void CDial::mousePressEventInternal(QMouseEvent *event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    m_drag = Drag::Tracking;
    if (verticalMode)
        m_lastPoint = event->pos();
    else
        followAngle(*event);
    emit dialPressed();
}

void CDial::mouseMoveEventInternal(QMouseEvent *event)
{
    if (m_drag != Drag::Tracking || !event->buttons().testFlag(Qt::LeftButton))
        return;
    if (verticalMode)
        followStraight(*event);
    else
        followAngle(*event);
    emit dialMoved(value());
}

void CDial::mouseReleaseEventInternal(QMouseEvent *event)
{
    if (m_drag != Drag::Tracking || !(event->buttons() | event->button()).testFlag(Qt::LeftButton))
        return;
    m_drag = Drag::None;
    emit dialReleased();
}

void CDial::followAngle(const QMouseEvent &event)
{
    const double angle = m_trace.moveTo(event.globalPosition());
    const double share = (angle + DialTrace::kEndAngle) / DialTrace::kArc;
    setBoundedValue(minimum() + qRound64(double(span()) * share));
}

void CDial::followStraight(const QMouseEvent &event)
{
    const QPoint moved = event.pos() - std::exchange(m_lastPoint, event.pos());
    const qint64 pixels = moved.x() - moved.y();
    setBoundedValue(
        value() + (span() <= kStraightDragLength ? pixels : span() * pixels / kStraightDragLength));
}
