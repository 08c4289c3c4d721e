/*
 * Keeps a radio button and one parameter in step in both directions. Values from memory enter
 * through process(), clicks through nextCheckState() and keyboard focus through focusInEvent().
 * All lead to setChecked(), whose toggled signal becomes stateChanged and ends in
 * handleStateChanged(), where the value is written. process() also sends stateChanged itself, to
 * refresh focus policy and check mark. face() picks the image from the check state and m_pressed.
 */
#include "widgets/controls/CRadioButton.h"

#include "widgets/binding/WidgetSupport.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace {

// The values are row indices into the strip, so their order must match the image; RowCount is 3.
enum Row { OnRow, OffRow, PressedRow, RowCount };

// Differs from Qt::Checked, 2, and Qt::Unchecked, 0, the only states a toggle sends, so
// handleStateChanged() can tell a match in memory from a switch.
constexpr int kMemoryHoldsOnValue = 1;

} // namespace

CRadioButton::CRadioButton(QWidget *parent, const char *) : QRadioButton(parent)
{
    setAutoExclusive(false);
    setFocusPolicy(Qt::NoFocus);
    TMemProxy::setNumDefaultKind(0);
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CRadioButton::clickDelayDone);
    connect(this, &QRadioButton::toggled, this,
            [this](bool on) { emit stateChanged(on ? Qt::Checked : Qt::Unchecked); });
    connect(this, &CRadioButton::stateChanged, this, &CRadioButton::handleStateChanged);
}

CRadioButton::~CRadioButton()
{
    cutConnections();
}

void CRadioButton::setOffState(const QPixmap &image)
{
    m_offImage = image;
    if (!image.isNull())
        setFixedSize(image.size());
}

void CRadioButton::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess(this))
        return;
    const bool matches = valueForOperation(rawData, operation) == m_onValue;
    // Receivers of the signals that choose() sets off may delete the button, so it is checked
    // before the last emit.
    const QPointer<CRadioButton> alive(this);
    if (matches && (operation == kOpDefault || operation == kOpPaste))
        choose();
    if (alive)
        emit stateChanged(matches ? kMemoryHoldsOnValue : Qt::Unchecked);
}

void CRadioButton::handleStateChanged(int state)
{
    if (state == Qt::Checked) {
        writeParameter(m_onValue);
        return;
    }
    if (!isBound())
        return;

    // The group switches this button off before the one that takes its place has written.
    const bool current =
        readParameter() == m_onValue && (state == kMemoryHoldsOnValue || !isDisplaced());
    // With an on value of 3, a parameter of 3 lets Tab reach the button and a parameter of 5 takes
    // it out of the Tab order, though its mark may stay on.
    setFocusPolicy(current ? Qt::StrongFocus : Qt::NoFocus);
    if (current) {
        const TMemSilentHelper silent(silentCount);
        setChecked(true);
    }
}

// Switching on writes through the toggled signal. A button that is already on sends no such
// signal, so the value is written here if the parameter has moved away.
void CRadioButton::choose()
{
    // Outside a group the button stays on when the parameter takes another value.
    if (!isChecked())
        setChecked(true);
    else if (readParameter() != m_onValue)
        writeParameter(m_onValue);
}

bool CRadioButton::isDisplaced() const
{
    const QButtonGroup *choice = group();
    return choice && choice->exclusive() && choice->checkedButton()
           && choice->checkedButton() != this;
}

void CRadioButton::nextCheckState()
{
    // A group switches its former choice off through this call too.
    if (isChecked() && isDisplaced())
        setChecked(false);
    else
        choose();
}

void CRadioButton::mousePressEvent(QMouseEvent *event)
{
    if (m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    QRadioButton::mousePressEvent(event);
}

void CRadioButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_trackingImage.isNull())
        clickDelayDone();
    else if (!m_clickTimer.isActive())
        m_clickTimer.start(m_clickDelay);

    const QPointer<CRadioButton> alive(this);
    if (isDown() && hitButton(event->pos())) {
        // The policy must change first: focusInEvent() takes this focus reason under NoFocus for a
        // mere return and would not switch the button on.
        setFocusPolicy(Qt::StrongFocus);
        setFocus(Qt::OtherFocusReason);
    }
    if (alive)
        QRadioButton::mouseReleaseEvent(event);
}

void CRadioButton::clickDelayDone()
{
    if (std::exchange(m_pressed, false))
        update();
}

void CRadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // Focus that only comes back, with the window or after a menu, is no choice of the user's.
    const Qt::FocusReason reason = event->reason();
    const bool returns = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
                         || (reason == Qt::OtherFocusReason && focusPolicy() == Qt::NoFocus);
    // Tab and shortcuts thus choose the button at once, while a mouse press waits for its release.
    if (reason != Qt::MouseFocusReason && !returns)
        setChecked(true);
}

void CRadioButton::focusOutEvent(QFocusEvent *event)
{
    m_pressed = false;
    QRadioButton::focusOutEvent(event);
}

QPixmap CRadioButton::face() const
{
    // A strip with fewer than three rows is passed over for the single images.
    if (!m_strip.isNull() && m_rows >= RowCount) {
        const int stateRow = isChecked() ? OnRow : OffRow;
        const QPoint cell(0, m_pressed ? PressedRow : stateRow);
        return (isEnabled() ? stripCell : greyStripCell)(m_strip, {1, m_rows}, cell);
    }
    if (m_pressed && !m_trackingImage.isNull())
        return m_trackingImage;
    return isChecked() ? m_onImage : m_offImage;
}

void CRadioButton::paintEvent(QPaintEvent *event)
{
    const QPixmap image = face();
    if (image.isNull()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
    if (hasFocus())
        drawFocusRect(painter, rect(), palette().color(foregroundRole()));
}
