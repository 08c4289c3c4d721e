#include "widgets/controls/CFader.h"

#include "utilities/ImageHelpers.h"
#include "widgets/binding/NumberText.h"
#include "widgets/binding/WidgetSupport.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr int kStartMaximum = 1023;
constexpr int kFrameCountMask = 0x1F;
constexpr int kThumbsPerLength = 4;

} // namespace

CFader::CFader(QWidget *parent, const char *)
    : CSlider(0, kStartMaximum, kDefaultPageStep, 0, Qt::Vertical, parent)
{
    setFocusPolicy(Qt::WheelFocus);
}

CFader::~CFader()
{
    cutConnections();
}

void CFader::connectMemAPI()
{
    // The first notification may bring the value that the fader has, and so no text.
    if (connected && observeParameter())
        emit_textualValueChange();
}

void CFader::process(const quint8 *rawData, int operation, quint32)
{
    if (!connected || !beginProcess(this))
        return;
    adoptParameterRange(*this);
    const TMemSilentHelper silent(silentCount, operation == kOpCopy ? kOpNotify : operation);
    setValue(valueForOperation(rawData, operation, AltDefault::Use));
}

void CFader::valueChange()
{
    CSlider::valueChange();
    if (!isBound())
        return;
    writeParameter(value());
    if (signalsBlocked())
        QTimer::singleShot(kBlockedSignalRetryMs, this, &CFader::emit_textualValueChange);
    else
        emit_textualValueChange();
}

void CFader::emit_textualValueChange()
{
    emit textualValueChange(isBound() ? memAPI->valueText(absoluteChannel(), m_tableId, value())
                                      : QString::number(value()));
}

void CFader::acceptNum(double number)
{
    if (const std::optional<int> raw = beginNumberEntry(*this, m_tableId, number))
        setValue(*raw);
}

void CFader::setnSubImages(int count)
{
    m_thumbFrames = count & kFrameCountMask;
}

void CFader::setPixmap(const QPixmap &background)
{
    m_background = background;
    update();
}

void CFader::useDisabledImage(bool on)
{
    if (std::exchange(m_disabledImageForced, on) != on)
        update();
}

int CFader::applyFlipedTransformation(int value, int low, int high) const
{
    if (!m_flipValues)
        return value;
    if (high > 0)
        return low >= 0 ? high - value : -value;
    return -value - std::abs(high - low);
}

int CFader::positionFromValue(int value) const
{
    const int length = available();
    int io = length;
    if (isConnected() && memAPI->MAPI_faderPositionFromValue(&io, element, index, value) == S_OK)
        return applyFlipedTransformation(io, 0, length);
    return CSlider::positionFromValue(applyFlipedTransformation(value, minValue(), maxValue()));
}

int CFader::valueFromPosition(int position) const
{
    int io = available();
    const int lawPosition = applyFlipedTransformation(position, 0, io);
    if (isConnected()
        && memAPI->MAPI_faderValueFromPosition(&io, element, index, lawPosition) == S_OK) {
        return io;
    }
    return applyFlipedTransformation(CSlider::valueFromPosition(position), minValue(), maxValue());
}

QSize CFader::thumbSize() const
{
    return stripCellSize(m_thumb, {1, m_thumbFrames});
}

QPoint CFader::thumbCorner() const
{
    return isHorizontal() ? QPoint(sliderStart(), 0) : QPoint(0, sliderStart());
}

QRect CFader::sliderRect() const
{
    return thumbSize().isEmpty() ? CSlider::sliderRect() : QRect(thumbCorner(), thumbSize());
}

int CFader::available() const
{
    return along(size()) - getSlideLength();
}

int CFader::getSlideLength() const
{
    return thumbSize().isEmpty() ? CSlider::getSlideLength() : along(thumbSize());
}

int CFader::getSlideThickness() const
{
    return thumbSize().isEmpty() ? CSlider::getSlideThickness() : along(thumbSize().transposed());
}

QSize CFader::sizeHint() const
{
    ensurePolished();
    return isHorizontal() ? QSize(kThumbsPerLength * m_thumb.width(), m_thumb.height())
                          : QSize(m_thumb.width(), kThumbsPerLength * m_thumb.height());
}

void CFader::repaintScreenPrimitive(QPainter &painter)
{
    // Without a picture of its own, the parent shows through.
    painter.drawPixmap(0, 0, m_background);
    const int frame = !isEnabled() || m_disabledImageForced ? m_thumbFrames - 1 : 0;
    const QPoint corner = thumbCorner();
    NS_Utilities::drawPartialPixmap(painter, {0, frame}, m_thumb, {1, m_thumbFrames}, &corner);
}

void CFader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

bool CFader::event(QEvent *event)
{
    const bool handled = CSlider::event(event);
    if (event->type() == QEvent::Polish)
        emit_textualValueChange();
    return handled;
}
