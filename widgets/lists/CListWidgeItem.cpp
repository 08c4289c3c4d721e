/*
 * Paints one list row, cell by cell, and holds the state that painting reads. paintCell() lays
 * down background and grid lines while it walks the sub-columns from left to right, and hands each
 * cell to paintContent(), which asks the subclass for text or a picture by real column number. The
 * drop marker comes last, so it lies over the content. Most setters only store their value, and a
 * repaint is up to the caller; setHeight() reports a change to the view itself.
 */
#include "widgets/lists/CListWidgeItem.h"

#include "widgets/lists/CListWidge.h"
#include "widgets/lists/ColumnFormat.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTextIndent = 4;
constexpr int kMarkerSize = 5;

} // namespace

CListWidgeItem::CListWidgeItem(int number, CListWidge *list)
    : QTreeWidgetItem(list), m_self(this, [](CListWidgeItem *) {}), m_list(list), m_number(number),
      m_height(list ? list->getRowHeight() : 0)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
}

CListWidgeItem::~CListWidgeItem() = default;

void CListWidgeItem::setSelectedCol(const QColor &text, const QColor &background)
{
    m_selected = {text, background};
}

void CListWidgeItem::setHeight(int pixels)
{
    // std::exchange() stores the new height and returns the old one, so setting the same height
    // again causes no repaint.
    if (std::exchange(m_height, pixels) != pixels)
        emitDataChanged();
}

void CListWidgeItem::setDummyItem(bool dummy)
{
    m_dummy = dummy;
    setFlags(flags().setFlag(Qt::ItemIsSelectable, !dummy));
}

void CListWidgeItem::setExpanded(int column, int sub, bool expanded)
{
    if (expanded)
        m_expanded.insert({column, sub});
    else
        m_expanded.remove({column, sub});
}

bool CListWidgeItem::operator<(const QTreeWidgetItem &other) const
{
    // Ascending is passed for either sort order, because Qt swaps the operands for a descending
    // sort.
    return compare(&other, treeWidget() ? treeWidget()->sortColumn() : 0, true) < 0;
}

bool CListWidgeItem::doubleClicked(int, const QPoint &)
{
    return false;
}

bool CListWidgeItem::clicked(int, const QPoint &)
{
    return false;
}

void CListWidgeItem::paintCell(QPainter *painter, int column, int width)
{
    const Colours &colours = isSelected() ? m_selected : m_normal;
    painter->fillRect(0, 0, width, m_height, colours.background);
    painter->setPen(colours.text);

    const QList<SubColumn> subs = subColumns(m_list ? m_list->getSubWidths(column) : QString());
    if (subs.isEmpty())
        return;

    int left = 0;
    for (int sub = 0; sub < subs.size(); ++sub) {
        const QRect cell(left, 0, subs[sub].width(getExpanded(column, sub)), m_height);
        // Advancing first puts the vertical line inside the cell's right edge: with widths 40 and
        // 30 and a thickness of 1, it is drawn at x = 39 and the next cell starts at 40.
        left += cell.width();
        if (!noGridLines) {
            painter->fillRect(left - m_lineThickness, 0, m_lineThickness, m_height, m_verticalLine);
            painter->fillRect(cell.x(), m_height - m_lineThickness, cell.width(), m_lineThickness,
                              m_horizontalLine);
        }
        if (!m_dummy)
            paintContent(*painter, cell, column, sub);
    }
    paintDropMarker(*painter, column, width);
}

void CListWidgeItem::paintContent(QPainter &painter, const QRect &cell, int column, int sub)
{
    const int realColumn = m_list->getRealColumn(column, sub);
    if (!isTextCell(realColumn, false)) {
        const QPixmap picture = cellPixmap(realColumn, isSelected());
        // Half the spare room on each side centres the picture: 16x16 in a 40x20 cell leaves 24x4
        // and is drawn 12 right and 2 down. The device independent size keeps this right on scaled
        // screens.
        const QSize room = cell.size() - picture.deviceIndependentSize().toSize();
        painter.drawPixmap(cell.x() + room.width() / 2, room.height() / 2, picture);
        return;
    }
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    const QString text = cellText(realColumn, false);
    if (m_list->TitleCentred(column, sub))
        painter.drawText(cell, flags | Qt::AlignHCenter, text);
    else
        painter.drawText(cell.translated(kTextIndent, 0), flags, text);
}

void CListWidgeItem::paintDropMarker(QPainter &painter, int column, int width) const
{
    const QColor colour = m_selected.background;
    const int bottom = m_height - 1;
    // A triangle pointing right: for width 100 and height 20 its corners are (94, 4), (98, 9) and
    // (94, 15).
    if (m_dragLocation == eReplace && column == 0) {
        const int right = width - 1;
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygon({{right - kMarkerSize, kTextIndent},
                                      {right - 1, bottom / 2},
                                      {right - kMarkerSize, bottom - kTextIndent}}));
    } else if (m_dragLocation == eInsertAbove || m_dragLocation == eInsertBelow) {
        const bool above = m_dragLocation == eInsertAbove;
        const int y = above ? 0 : std::min(m_height - m_lineThickness + 1, bottom);
        painter.setPen(QPen(colour, column == 0 ? 2 : 1));
        // The first column draws a short slanted stroke that meets the level line of the other
        // columns at its right edge.
        if (column == 0)
            painter.drawLine(width - kMarkerSize, y + (above ? kMarkerSize : -kMarkerSize), width,
                             y);
        else
            painter.drawLine(0, y, width, y);
    }
}
