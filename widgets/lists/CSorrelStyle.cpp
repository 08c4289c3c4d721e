/*
 * Paints the sections and labels of a list's header and passes every other control element to
 * QProxyStyle. A section gets its fill and border lines, a label its main title and then the
 * sub-column captions. Only the colours are kept here; texts, widths and dividers are asked of the
 * list at each paint, so a change in the list needs no call to the style.
 */
#include "widgets/lists/CSorrelStyle.h"

#include "widgets/lists/CListWidge.h"
#include "widgets/lists/ColumnFormat.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

constexpr int kBorderWidth = 1;
constexpr int kFillOverhang = 3;

} // namespace

CSorrelStyle::CSorrelStyle(CListWidge *list, const QColor &title, const QColor &border,
                           const QColor &titleText)
    : m_list(list), m_title(title), m_border(border), m_titleText(titleText)
{
    // QWidget::setStyle takes no ownership, so it is this parent that gets the style deleted.
    setParent(list);
    blockSignals(true);
}

void CSorrelStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    // The cast gives null for an option of another type, which sends even a header element to the
    // base style.
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (header && element == CE_HeaderSection)
        drawSection(*header, *painter);
    else if (header && element == CE_HeaderLabel)
        drawLabel(*header, *painter);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void CSorrelStyle::drawSection(const QStyleOptionHeader &option, QPainter &painter) const
{
    const QRect &area = option.rect;
    // The fill comes first because it runs past the section, 83 pixels wide for a section of 80,
    // and would cover border lines drawn before it.
    painter.fillRect(area.adjusted(0, 0, kFillOverhang, kFillOverhang), m_title);
    if (m_list->ColumnDivide(option.section))
        painter.fillRect(area.adjusted(area.width() - kBorderWidth, 0, 0, 0), m_border);
    painter.fillRect(area.adjusted(0, area.height() - kBorderWidth, 0, 0), m_border);
}

void CSorrelStyle::drawLabel(const QStyleOptionHeader &option, QPainter &painter) const
{
    const int column = option.section;
    // Every pixel of the height is needed for two lines.
    QRect area = option.rect;
    area.setTop(kBorderWidth);
    // QRect's bottom is inclusive: a header 30 high gives rows 1 to 27, clear of the border in row
    // 29.
    area.setBottom(m_list->header()->height() - 1 - 2 * kBorderWidth);

    painter.setPen(m_titleText);
    const bool centred = m_list->TitleCentred(column, column + 1);
    painter.drawText(area, Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft),
                     m_list->getColumnText(column, 0, false));

    const QList<SubColumn> subs = subColumns(m_list->getSubWidths(column));
    for (int sub = 0; sub < subs.size(); ++sub) {
        painter.drawText(area, Qt::AlignBottom, m_list->getColumnText(column, sub, true));
        // Each caption starts where the widths before it end: with widths 60 and 40, the second is
        // drawn 60 pixels further right.
        area.translate(subs[sub].collapsedWidth, 0);
    }
}
