/*
 * Paints the tabs and turns left clicks into selected(). Tab width and colours are read from the
 * tab widget at the moment of use, so the tab widget only has to call update() here when they
 * change. titleField() and drawTab() compute their places from the same constants and must stay in
 * step. A click does not change m_current; that happens when the owner calls setCurrentTab().
 */
#include "widgets/containers/CHVTabBar.h"

#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

constexpr int kTitlePixelSize = 11;
constexpr int kSmallestPixelSize = 9;
constexpr int kGap = 3; // Between a tab's outline and either end of its place.
constexpr int kChamfer = 3;
constexpr int kCurrentTop = 1;
constexpr int kOtherTop = 5;
// Clears the outline: the pen is 2 wide, so it reaches one pixel inside the gap's edge, and one
// more stays free.
constexpr int kTitleInset = kGap + 2;

// One font for the whole row: the largest in which every title fits its tab.
QFont titleFont(const QStringList &titles, int room)
{
    const auto fits = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        return std::all_of(titles.begin(), titles.end(), [&](const QString &title) {
            return metrics.horizontalAdvance(title) <= room;
        });
    };
    // Tries the medium face at 11, then the condensed one at 11, 10 and 9. The last is returned
    // even if a title is still too wide; drawTab() shortens that title.
    QFont font = Theme::font(Theme::Face::Medium, kTitlePixelSize);
    for (int size = kTitlePixelSize; size >= kSmallestPixelSize && !fits(font); --size)
        font = Theme::font(Theme::Face::Condensed, size);
    return font;
}

} // namespace

// The tab widget creates the bar from its own initializer list, before its other members exist.
// Only the pointer may be kept here; nothing may be read through it yet.
CHVTabBar::CHVTabBar(CHVTabWidget *tabWidget) : QWidget(tabWidget), m_tabWidget(tabWidget) {}

QPen CHVTabBar::outlinePen()
{
    return {Theme::kOutline, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
}

void CHVTabBar::setTitles(const QStringList &titles)
{
    m_titles = titles;
    // Falls back to the first tab when the current one is gone, and to 0 for an empty list.
    if (m_current >= m_titles.size())
        m_current = 0;
    update();
}

void CHVTabBar::setCurrentTab(int index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_current = index;
    update();
}

void CHVTabBar::mousePressEvent(QMouseEvent *event)
{
    const int tabWidth = m_tabWidget->tabWidth();
    // A zero width would divide by zero below. An ignored press goes on to the parent widget.
    if (event->button() != Qt::LeftButton || tabWidth <= 0) {
        event->ignore();
        return;
    }
    // With tabs 130 wide, x = 259 is tab 1 and x = 260 is tab 2. A press to the right of the last
    // tab emits nothing.
    if (const int index = event->pos().x() / tabWidth; index < m_titles.size())
        emit selected(index);
}

void CHVTabBar::paintEvent(QPaintEvent * /*event*/)
{
    // The tab widget shows through, with its background and the top edge of its frame.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The field's width is the same for every index, so tab 0 stands for all.
    painter.setFont(titleFont(m_titles, titleField(0).width()));
    for (int index = 0; index < m_titles.size(); ++index)
        drawTab(painter, index);
}

QRect CHVTabBar::titleField(int index) const
{
    const int tabWidth = m_tabWidget->tabWidth();
    const int top = (index == m_current ? kCurrentTop + kChamfer : kOtherTop + 1);
    // For tab 0 at width 130 the outline runs from x = 3 to 128 and the field covers 5 up to 126,
    // so both are centred on 65.5.
    return {index * tabWidth + kTitleInset, top, tabWidth + 1 - 2 * kTitleInset,
            kBaseline - 1 - top};
}

void CHVTabBar::drawTab(QPainter &painter, int index) const
{
    const bool current = index == m_current;
    const int left = index * m_tabWidget->tabWidth() + kGap;
    const int right = left + m_tabWidget->tabWidth() + 1 - 2 * kGap;
    const int top = current ? kCurrentTop : kOtherTop;
    // The current tab covers the frame's edge, and so opens into its page.
    const int bottom = current ? kHeight : kBaseline - 1;
    const QPolygon outline{{left, bottom},          {left, top + kChamfer},  {left + kChamfer, top},
                           {right - kChamfer, top}, {right, top + kChamfer}, {right, bottom}};

    // Fill and outline are separate because a polygon's pen would also draw the bottom edge; the
    // polyline leaves it open.
    painter.setPen(Qt::NoPen);
    painter.setBrush(current ? m_tabWidget->palette().window() : QBrush(Theme::kIdleTab));
    painter.drawPolygon(outline);
    // Drawn before the outline, whose chamfers then cover the ends of the stripe.
    if (current)
        painter.fillRect(left + 2, top + 1, right - left - 4, 2, Theme::kAccent);
    painter.setPen(outlinePen());
    painter.drawPolyline(outline);

    const QRect field = titleField(index);
    // Taken from the painter, so the title is measured in the font that paintEvent() chose.
    const QFontMetrics metrics = painter.fontMetrics();
    const QString title = metrics.elidedText(m_titles[index], Qt::ElideRight, field.width() + 1);
    painter.setPen(current ? m_tabWidget->enblFontColor() : m_tabWidget->disablFontColor());
    painter.drawText(field.left() + (field.width() - metrics.horizontalAdvance(title)) / 2,
                     Theme::centredBaseline(painter.font(), field), title);
}
