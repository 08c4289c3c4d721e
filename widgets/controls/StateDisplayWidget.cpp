/*
 * Shows one parameter as a frame of an image strip. A notification enters through process(), which
 * reads the parameter and hands it to setValue(); a changed value drops any temporary background
 * and schedules a repaint, and paintEvent() then draws the frame that pixmapId() picks. Clicks
 * take no part in this path: they only emit a signal with the channel.
 */
#include "widgets/controls/StateDisplayWidget.h"

#include "utilities/BasicHelpers.h"
#include "utilities/ImageHelpers.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

StateDisplayWidget::StateDisplayWidget(QWidget *parent, const char *) : QFrame(parent)
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
    setFocusPolicy(Qt::ClickFocus);
}

StateDisplayWidget::~StateDisplayWidget()
{
    cutConnections();
}

void StateDisplayWidget::connectMemAPI()
{
    // Feeds one notification by hand, so that the current value shows without waiting for the next
    // change.
    if (observeParameter())
        process(nullptr, kOpNotify, 0);
}

void StateDisplayWidget::process(const quint8 *, int operation, quint32)
{
    if (operation == kOpNotify && beginProcess())
        setValue(readParameter());
}

void StateDisplayWidget::setValue(int value)
{
    // The thread test comes first, so a call from another thread leaves m_value untouched. An
    // equal value keeps a temporary background in place.
    if (NS_Utilities::mainThreadRunning() && std::exchange(m_value, value) != value)
        updateErasePixmap();
}

void StateDisplayWidget::setValueFromData(int value)
{
    writeParameter(value);
}

int StateDisplayWidget::pixmapId(int value) const
{
    if (m_booleanLogic)
        value = value == m_cmpValue ? 1 : 0;
    // With 4 rows, value 9 gives frame 3, and kNoValue gives frame 0. With no rows the upper limit
    // is -1, and the outer max still returns 0.
    return std::max(std::min(value, m_rows - 1), 0);
}

bool StateDisplayWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // The row test also guards the division: a strip 80 pixels high with 4 rows gives a height
        // of 20.
        if (m_rows > 0 && !m_strip.isNull())
            setFixedSize(m_strip.width(), m_strip.height() / m_rows);
        updateErasePixmap();
    }
    return QFrame::event(event);
}

void StateDisplayWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void StateDisplayWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false))
        emit clicked(absoluteChannel());
}

void StateDisplayWidget::repaintScreenPrimitive(QPainter &painter)
{
    NS_Utilities::drawPartialPixmap(painter, {0, pixmapId(m_value)}, m_strip, {1, m_rows}, nullptr);
}

void StateDisplayWidget::updateErasePixmap(QPixmap *background)
{
    m_background = background ? *background : QPixmap();
    update();
}

void StateDisplayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        repaintScreenPrimitive(painter);
    else
        painter.drawTiledPixmap(rect(), m_background);
}
