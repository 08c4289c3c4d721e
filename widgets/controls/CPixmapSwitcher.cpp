/*
 * Shows one row of an image strip on a label that is fixed to the size of one cell. The row is set
 * by index, stepped by toggleImage or, when tabbed, picked by the place of a click; all three go
 * through setCurrentImage, which repaints and emits indexChanged.
 */
#include "widgets/controls/CPixmapSwitcher.h"

#include "utilities/ImageHelpers.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

CPixmapSwitcher::CPixmapSwitcher(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(name);
}

void CPixmapSwitcher::setCombinedImage(const QPixmap &strip)
{
    m_strip = strip;
    update();
}

void CPixmapSwitcher::setnSubImages(int count)
{
    if (std::exchange(m_rows, count) != count)
        updateDimensions();
}

void CPixmapSwitcher::setnImageCategories(int count)
{
    if (std::exchange(m_categories, count) != count)
        updateDimensions();
}

void CPixmapSwitcher::setUsesPalleteBitmap(bool on)
{
    m_asBackground = on;
    updateDimensions();
}

int CPixmapSwitcher::setCurrentImage(int index)
{
    if (index < m_rows && index != m_current) {
        m_current = index;
        update();
        emit indexChanged(index);
    }
    return -1;
}

void CPixmapSwitcher::toggleImage()
{
    setCurrentImage(m_current + 1 < m_rows ? m_current + 1 : 0);
}

void CPixmapSwitcher::toggleVisible()
{
    setVisible(isHidden());
}

void CPixmapSwitcher::updateDimensions()
{
    if (!m_strip.isNull() && m_rows > 0 && m_categories > 0)
        setFixedSize(m_strip.width() / m_categories, m_strip.height() / m_rows);
}

bool CPixmapSwitcher::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        updateDimensions();
    return QLabel::event(event);
}

void CPixmapSwitcher::mousePressEvent(QMouseEvent *event)
{
    // The edges of the area are left out, so its width is not zero here. With the area's left at
    // 10, a width of 90 and 3 rows, a click at 55 gives 45 * 3 / 90 = 1.
    if (m_tabbed && m_rows > 0 && m_tabArea.contains(event->pos(), true))
        setCurrentImage((event->pos().x() - m_tabArea.left()) * m_rows / m_tabArea.width());
    event->ignore();
}

void CPixmapSwitcher::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end before QLabel::paintEvent opens its own on the same widget.
        QPainter painter(this);
        NS_Utilities::drawPartialPixmap(painter, {0, m_current}, m_strip, {1, m_rows}, nullptr);
    }
    if (m_asBackground)
        QLabel::paintEvent(event);
}
