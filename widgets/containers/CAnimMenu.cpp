/*
 * Animates the panel with a timer and one row counter, m_position. startAnimation() puts the
 * direction into m_status, animProc() moves the counter until it leaves the panel's range, and
 * paintEvent() takes an active timer to mean that the panel is sliding. The timer is therefore
 * stopped before an end state is announced.
 */
#include "widgets/containers/CAnimMenu.h"

#include <QPainter>

#include <chrono>

namespace {
constexpr std::chrono::milliseconds kTick{20};
constexpr int kPixelsPerTick = 2;
} // namespace

CAnimMenu::CAnimMenu(QWidget *parent, const char * /*name*/) : QFrame(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CAnimMenu::animProc);
}

void CAnimMenu::setCloseImage(const QPixmap &image)
{
    setImage(m_closeImage, image);
}

void CAnimMenu::setMoveImage(const QPixmap &image)
{
    setImage(m_moveImage, image);
}

void CAnimMenu::setOpenImage(const QPixmap &image)
{
    setImage(m_openImage, image);
}

void CAnimMenu::setImage(QPixmap &member, const QPixmap &image)
{
    member = image;
    // A null image is stored but leaves the size alone, since it would shrink the panel to
    // nothing.
    if (!image.isNull())
        setFixedSize(image.size());
    update();
}

void CAnimMenu::startAnimation()
{
    m_timer.start(kTick);
    // Opening and Closing match neither branch, which is why a moving panel keeps its direction.
    if (m_status == Open) {
        emit showMenu(false);
        setAnimStatus(Closing);
    } else if (m_status == Closed) {
        setAnimStatus(Opening);
    }
}

void CAnimMenu::setOpen(bool open)
{
    m_timer.stop();
    m_position = open ? m_closeImage.height() : 0;
    update();
    setAnimStatus(open ? Open : Closed);
    emit showMenu(open);
}

void CAnimMenu::animProc()
{
    if (!m_timer.isActive())
        return;
    const bool opening = m_status == Opening;
    m_position += opening ? kPixelsPerTick : -kPixelsPerTick;
    update();
    // With a height of 40, opening runs through 2, 4 and so on to 40 and ends at 42, on the 21st
    // tick. Closing ends as soon as the counter reaches 0 or less.
    if (m_position > 0 && m_position <= height())
        return;

    m_timer.stop();
    // An odd height leaves -1 here, from where the next opening would start short.
    m_position = qMax(m_position, 0);
    setAnimStatus(opening ? Open : Closed);
    if (opening)
        emit showMenu(true);
}

void CAnimMenu::setAnimStatus(AnimWindowStatus status)
{
    m_status = status;
    emit stateChanged(status);
}

void CAnimMenu::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    if (!m_timer.isActive()) {
        painter.drawPixmap(0, 0, m_status == Open ? m_openImage : m_closeImage);
        return;
    }
    // The image's lower edge lies at m_position, so its bottom rows appear first.
    painter.drawPixmap(0, m_position - m_moveImage.height(), m_moveImage);
    // Limits the closed image to the rows that the moving image has not reached yet.
    painter.setClipRect(rect().adjusted(0, m_position, 0, 0));
    painter.drawPixmap(0, 0, m_closeImage);
}
