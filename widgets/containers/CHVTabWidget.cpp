/*
 * Holds the current tab, lets receivers veto a change, and sizes the bar and the page stack. A
 * click travels from the bar's selected() to changeTab(), which announces the change, stores it,
 * moves the bar and then emits tabChanged(). The widget paints the background and frame, and the
 * bar above draws its tabs over the frame's top edge. Both use the bar's outline pen and baseline,
 * so the lines meet.
 */
#include "widgets/containers/CHVTabWidget.h"

#include "artwork/theme/Theme.h"
#include "widgets/containers/CHVTabBar.h"

#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QStackedWidget>

#include <utility>

namespace {

constexpr int kBarInset = 5;

// Leaves the widget's position alone and puts its far edges the margins inside `area`.
void stretchWithin(QWidget &widget, QSize area, int marginRight, int marginBottom)
{
    // Example: in an area of 800 x 600, a widget at (10, 30) with margins of 10 becomes 780 x 560.
    // Where margins and position use up the area, the size stops at 0.
    const QSize size = area - QSize(marginRight + widget.x(), marginBottom + widget.y());
    widget.resize(size.expandedTo({0, 0}));
}

} // namespace

CHVTabWidget::CHVTabWidget(QWidget *parent, const char *name)
    : QWidget(parent), m_bar(new CHVTabBar(this)), m_enblFontColor(Theme::kTabText),
      m_disablFontColor(Theme::kTabTextInactive), m_tabBGColour(Theme::kWindow)
{
    setObjectName(name);
    // Qt then does not clear the background, so paintEvent() must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bar->setGeometry(kBarInset, 0, width(), CHVTabBar::kHeight);
    // Qualified because virtual dispatch does not reach a subclass's override during construction.
    CHVTabWidget::setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"));
    connect(m_bar, &CHVTabBar::selected, this, &CHVTabWidget::changeTab);
}

void CHVTabWidget::changeTab(int index)
{
    if (index == m_tabId)
        return;

    // A receiver may ask a question, and the window may close while it is open.
    const QPointer guard(this);
    // Set just before the signal, so a cancelAboutToShow() from an earlier moment has no effect on
    // this change.
    m_changeAccepted = true;
    emit aboutToShow(index);
    // The guard is tested first, because m_changeAccepted must not be touched once the widget is
    // deleted. A refusal leaves the tab and the bar as they were.
    if (!guard || !std::exchange(m_changeAccepted, true))
        return;

    // Stored before tabChanged(), so that receivers already read the new index from tabId().
    m_tabId = index;
    m_bar->setCurrentTab(index);
    emit tabChanged(index);
}

void CHVTabWidget::setTitleString(const QString &titles)
{
    m_titleString = titles;
    // Empty titles take no index: "A;;B" makes tabs 0 and 1.
    m_bar->setTitles(titles.split(u';', Qt::SkipEmptyParts));
    // Restores the bar's tab if it exists again. With tab 4 current, three titles move the bar to
    // tab 0 while tabId() stays 4; five titles bring the bar back to 4.
    m_bar->setCurrentTab(m_tabId);
}

void CHVTabWidget::setTabWidth(int width)
{
    m_tabWidth = width;
    m_bar->update();
}

void CHVTabWidget::setEnblFontColor(const QColor &color)
{
    m_enblFontColor = color;
    m_bar->update();
}

void CHVTabWidget::setDisablFontColor(const QColor &color)
{
    m_disablFontColor = color;
    m_bar->update();
}

void CHVTabWidget::setTabBGColour(const QColor &color)
{
    m_tabBGColour = color;
    // The whole widget is repainted, as this colour lies around the frame as well as behind the
    // bar.
    update();
}

void CHVTabWidget::setAnchor(bool anchor)
{
    m_anchor = anchor;
    resizeToAncher();
}

void CHVTabWidget::setAnchorMarginRight(int margin)
{
    m_anchorMarginRight = margin;
    resizeToAncher();
}

void CHVTabWidget::setAnchorMarginBottom(int margin)
{
    m_anchorMarginBottom = margin;
    resizeToAncher();
}

void CHVTabWidget::resizeToAncher()
{
    // Uses the parent's size at the time of the call; without a parent nothing happens.
    if (const QWidget *parent = parentWidget())
        stretchWithin(*this, parent->size(), m_anchorMarginRight, m_anchorMarginBottom);
}

void CHVTabWidget::setWidgetStackAnchor(bool anchor)
{
    m_widgetStackAnchor = anchor;
    layOutChildren();
}

void CHVTabWidget::setWidgetStackMarginRight(int margin)
{
    m_widgetStackMarginRight = margin;
    layOutChildren();
}

void CHVTabWidget::setWidgetStackMarginBottom(int margin)
{
    m_widgetStackMarginBottom = margin;
    layOutChildren();
}

void CHVTabWidget::layOutChildren()
{
    stretchWithin(*m_bar, {width(), CHVTabBar::kHeight}, kBarInset, 0);
    // Direct children only, so that stacks inside the pages keep their own size. It is looked up
    // on each layout, because the stack may be added after construction.
    if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stretchWithin(*stack, size(), m_widgetStackMarginRight, m_widgetStackMarginBottom);
}

void CHVTabWidget::resizeEvent(QResizeEvent *event)
{
    layOutChildren();
    QWidget::resizeEvent(event);
}

void CHVTabWidget::paintEvent(QPaintEvent * /*event*/)
{
    constexpr int kTop = CHVTabBar::kBaseline;
    const int w = width() - 1;
    const int h = height() - 1;
    // The points lie one pixel inside the edges, so that the pen, 2 wide, is not cut off.
    const QPolygon frame{{3, kTop},      {w - 3, kTop}, {w - 1, kTop + 2}, {w - 1, h - 3},
                         {w - 3, h - 1}, {3, h - 1},    {1, h - 3},        {1, kTop + 2}};

    QPainter painter(this);
    painter.fillRect(rect(), m_tabBGColour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(CHVTabBar::outlinePen());
    painter.setBrush(palette().window());
    painter.drawPolygon(frame, Qt::WindingFill);
}
