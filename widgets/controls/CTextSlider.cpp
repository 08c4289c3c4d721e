/*
 * Turns drags, clicks, keys, the wheel and typed numbers into setValue() calls on the base range.
 * valueChange() then writes the parameter, renews the text and emits the stored value. In the
 * other direction process() takes range and value from the parameter, with a silent helper in
 * force. Painting uses only m_valueText, which refreshText() derives from the value, and m_press
 * holds the origin of a drag from press to release.
 */
#include "widgets/controls/CTextSlider.h"

#include "memapi/Truncation.h"
#include "utilities/CNumEdit.h"
#include "widgets/binding/NumberText.h"
#include "widgets/binding/SampleTime.h"
#include "widgets/binding/WidgetSupport.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

constexpr QSize kSize{33, 14};
constexpr int kPixelsPerStep = 2;
// 0.57 * 100 is a hair below 57, and must not be cut down to 56.
constexpr double kTypingTolerance = 1e-6;

/// How much one step of a drag is worth in a range of that width.
int coarseStep(qint64 span)
{
    if (span >= 1000)
        return 100;
    // A span of 126 still moves by 1, while 127 moves by 10.
    return span > 126 ? 10 : 1;
}

QCursor arrowCursor(Qt::ArrowType arrow)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({{7, 2}, {8, 2}, {12, 6}, {12, 7}, {3, 7}, {3, 6}}));
    }
    return QCursor(QPixmap::fromImage(image.mirrored(false, arrow == Qt::DownArrow)));
}

} // namespace

CTextSlider::CTextSlider(QWidget *parent, const char *, Qt::WindowFlags flags)
    : CRangeWidget(0, kDefaultMaximum, kDefaultPageStep, 0, parent, flags)
{
    setFocusPolicy(Qt::WheelFocus);
}

CTextSlider::CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget *parent,
                         const char *name)
    : CRangeWidget(minValue, maxValue, pageStep, value, parent)
{
    setObjectName(QString::fromUtf8(name));
    setFocusPolicy(Qt::WheelFocus);
}

CTextSlider::~CTextSlider()
{
    cutConnections();
}

void CTextSlider::connectMemAPI()
{
    observeParameter();
}

void CTextSlider::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess(this))
        return;
    adoptParameterRange(*this);
    const bool writes = operation == kOpDefault || operation == kOpPaste;
    // A named object lasts to the end of the function, so it is still in force while setValue()
    // runs. Operations other than default and paste are passed to it as plain notifications.
    const TMemSilentHelper silent(silentCount, writes ? operation : kOpNotify);
    setValue(valueForOperation(rawData, operation));
    // The first value may be the one that the field started with.
    refreshText();
}

void CTextSlider::forceUpdate()
{
    if (!isBound())
        return;
    process(nullptr, kOpNotify, 0);
    // refreshText() repaints only when the text differs, so the repaint is asked for separately.
    update();
}

void CTextSlider::valueChange()
{
    // After a successful write the parameter is read back, so listeners get what it holds rather
    // than what was asked for.
    const int stored = writeParameter(value()) ? readParameter() : value();
    refreshText();
    emit valueChanged(stored);
}

void CTextSlider::refreshText()
{
    // Starts from the present text because stringForValue() may leave it alone, as it does for an
    // unbound field without a lookup.
    QString text = m_valueText;
    stringForValue(value(), text);
    if (text != m_valueText) {
        m_valueText = text;
        update();
    }
}

// The first source that applies wins: lookup, match label, table, then format. The lookup comes
// before the binding test, so it serves unbound fields too.
void CTextSlider::stringForValue(int value, QString &text) const
{
    if (m_lookup) {
        m_lookup(text, value);
        return;
    }
    if (!isBound())
        return;

    if (!m_matchLabel.isEmpty() && value == m_matchValue) {
        text = m_matchLabel;
    } else if (m_useTableId) {
        text = memAPI->valueText(absoluteChannel(), m_tableId, value, false, element, index);
    } else {
        // With the default divisor of 10 a value of 125 is formatted as 12.5. A divisor of zero or
        // less, possible when the frequency is used, gives an empty text instead of a division.
        const int divisor = textDivisor();
        text = divisor > 0 ? formatNumber(m_formatLabel + m_valueLabel, double(value) / divisor)
                           : QString();
    }
}

void CTextSlider::acceptNum(double number)
{
    if (!isBound() || !std::isfinite(number))
        return;

    std::optional<int> raw;
    // Typed in the unit of the text, so that Return on the number shown keeps the value.
    const int factor = textDivisor();
    // Reverses stringForValue(): 12.5 typed at a divisor of 10 becomes 125. The tolerance takes
    // the sign of the number, so negative input is also pushed away from zero before the cut.
    if (m_useTableId)
        raw = valueForNumber(*memAPI, m_tableId, number);
    else if (factor > 0)
        raw = truncatedToInt(number * factor + std::copysign(kTypingTolerance, number));

    setFocus();
    if (raw)
        setValue(*raw);
}

int CTextSlider::textDivisor() const
{
    // Below 1 this needs memAPI, so callers test isBound() first.
    return m_rangeDiv >= 1 ? m_rangeDiv : memAPI->MAPI_samplingFrequency();
}

double CTextSlider::samplesPerMillisecond() const
{
    // Kept as a double because 44100 Hz gives 44.1 samples, which an integer would cut.
    return memAPI->MAPI_samplingFrequency() / 1000.0;
}

void CTextSlider::pageBy(int step)
{
    if (isBound())
        setValue(bound(stepSampleTime(value(), step, samplesPerMillisecond())));
    else
        stepBy(step);
}

void CTextSlider::setClickStepping(bool on)
{
    m_clickStepping = on;
    // Without Qt's mouse tracking, moves arrive only while a button is down, and the arrow could
    // not follow a hovering mouse.
    if (on)
        setMouseTracking(true);
    else
        showArrow(Qt::NoArrow);
}

void CTextSlider::showArrow(Qt::ArrowType arrow)
{
    // Returning early spares drawing a new cursor on every mouse move.
    if (std::exchange(m_arrow, arrow) == arrow)
        return;
    if (arrow == Qt::NoArrow)
        unsetCursor();
    else
        setCursor(arrowCursor(arrow));
}

QSize CTextSlider::sizeHint() const
{
    return kSize;
}

void CTextSlider::repaintScreenPrimitive(QPainter &painter)
{
    // Only greyOnDisable changes the look of a disabled field.
    const QColor foreground = palette().color(QPalette::Active, foregroundRole());
    painter.fillRect(rect(), palette().brush(QPalette::Active, backgroundRole()));
    painter.setPen(!isEnabled() && m_greyOnDisable ? kGreyedText : foreground);
    drawCentredText(painter, rect(), m_valueText);
    if (m_enableFocusRect && hasFocus())
        drawFocusRect(painter, rect(), foreground);
}

void CTextSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

void CTextSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        return setValue(minValue());
    case Qt::Key_End:
        return setValue(maxValue());
    case Qt::Key_Up:
        return addLine();
    case Qt::Key_Down:
        return subtractLine();
    case Qt::Key_PageUp:
        return addPage();
    case Qt::Key_PageDown:
        return subtractPage();
    default:
        // An ignored key goes on to the parent widget.
        return event->ignore();
    }
}

void CTextSlider::wheelEvent(QWheelEvent *event)
{
    stepBy(wheelNotches(*event));
    focusEditorWindow(this);
}

// Counts from the press, not from the last move, so rounding does not add up over a drag. Pressed
// at y 50 with value 20 in a range of 0 to 127, a move to y 43 makes 7 / 2 = 3 steps of 10 and
// gives 50, or 23 if Shift was held at the press. The 64-bit span cannot overflow for extreme
// limits.
int CTextSlider::valueAt(const Press &press, int y) const
{
    const qint64 steps = (press.y - y) / kPixelsPerStep;
    const int step = press.fine ? 1 : coarseStep(qint64(maxValue()) - minValue());
    return bound(press.value + steps * step);
}

void CTextSlider::mousePressEvent(QMouseEvent *event)
{
    const int y = event->pos().y();
    // With no other button down this is a new drag, even if a popup took the last one's release.
    if (m_press && event->buttons() != event->button()) {
        // A further button leaves the origin of the running drag as it is.
        m_press->lastY = y;
        return;
    }
    m_press = {.value = value(),
               .y = y,
               .lastY = y,
               .fine = event->modifiers().testFlag(Qt::ShiftModifier)};
    emit dialPressed();
}

void CTextSlider::mouseMoveEvent(QMouseEvent *event)
{
    const int y = event->pos().y();
    if (!m_press) {
        if (m_clickStepping)
            showArrow(y > height() / 2 ? Qt::DownArrow : Qt::UpArrow);
        return;
    }
    if (!m_tracking || !event->buttons().testFlag(Qt::LeftButton))
        return;
    if (m_clickStepping)
        showArrow(y > std::exchange(m_press->lastY, y) ? Qt::DownArrow : Qt::UpArrow);
    setValue(valueAt(*m_press, y));
    emit dialMoved(value());
}

void CTextSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before any signal goes out, so slots find no drag in progress. The release after a
    // double click finds no press and does nothing, as the double click records none.
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press)
        return;
    const int y = event->pos().y();
    setValue(valueAt(*press, y));
    emit dialReleased();
    // Ending at the height of the press counts as a click; valueAt() has just restored the
    // starting value, and one line step is added to it.
    if (m_clickStepping && y == press->y)
        stepBy(y > height() / 2 ? -lineStep() : lineStep());
}

void CTextSlider::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!m_editable)
        return;
    // Made and connected once, on first use; as a child it is deleted with the field.
    if (!m_numberEditor) {
        m_numberEditor = new NS_Utilities::CNumEdit(this);
        connect(m_numberEditor, &NS_Utilities::CNumEdit::numberProposed, this,
                &CTextSlider::acceptNum);
    }
    openNumberEditor(*m_numberEditor, m_valueText, m_editFormat);
}
