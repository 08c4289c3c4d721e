/*
 * Sets up a tree view as a flat list whose rows paint themselves, and keeps the look of the rows
 * and the layout of the columns. The setters for row colours and row height store their value for
 * rows that are inserted later, and hand it at once to the present ones. Column titles and sizes
 * arrive as two texts in either order, and each change rebuilds all columns from both. The
 * expanded sub-columns are remembered apart from these texts, and the widths follow from the two
 * together.
 */
#include "widgets/lists/CListWidge.h"

#include "utilities/CNumEdit.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"
#include "widgets/lists/CSorrelStyle.h"
#include "widgets/lists/ColumnFormat.h"
#include "widgets/lists/ListWidgeViewportEventFilter.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr QColor kTitleColour{197, 198, 254};
/// Room for a main title over a caption.
constexpr int kHeaderHeight = 30;

} // namespace

/// Leaves painting and height to the rows.
class CListWidge::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(CListWidge *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        CListWidgeItem *row = asRow(m_list->itemFromIndex(index));
        // An item that is not one of the list's own row type gets the standard look.
        if (!row) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        // The row paints from the cell's own corner at 0, 0. Intersecting keeps any clip that the
        // view has set, and stops long contents from running into the next cell.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->translate(option.rect.topLeft());
        painter->setFont(option.font);
        row->paintCell(painter, index.column(), option.rect.width());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const CListWidgeItem *row = asRow(m_list->itemFromIndex(index));
        // The width can stay 0, since the columns are sized from the size entries and never from
        // their contents.
        return row ? QSize(0, row->height()) : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    CListWidge *m_list;
};

CListWidge::CListWidge(QWidget *parent, const char *name)
    : QTreeWidget(parent), m_headerStyle(new CSorrelStyle(this, kTitleColour, Qt::black, Qt::white))
{
    setObjectName(name);
    setColumnCount(0);
    // The view does not take ownership of a delegate; the list deletes it as its parent.
    setItemDelegate(new Delegate(this));
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    // Scrolling during a drag comes from the list's own timer, connected below, so the view's
    // automatic scrolling is off.
    setAutoScroll(false);
    setDropIndicatorShown(false);
    viewport()->installEventFilter(new ListWidgeViewportEventFilter(this));

    header()->setStyle(m_headerStyle);
    // The user cannot drag the sections, so a column keeps the width that its size entry and
    // expanded state give it.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // The default minimum would make a narrow column wider than its size entry says.
    header()->setMinimumSectionSize(0);
    header()->setFixedHeight(kHeaderHeight);

    connect(this, &QTreeWidget::itemSelectionChanged, this, &CListWidge::announceSelection);
    // The tree's signal carries no position, so the stored one is passed on with the item.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        clickedSlot(item, m_clickPosition, column);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int column) {
        if (!m_centred)
            doubleClickedSlot(item, m_clickPosition, column);
    });
    // This signal follows actions on the bar, not values that code sets, so the list's own
    // scrolling does not come back through it.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CListWidge::scrollBarMoved);
    connect(&m_dragScrollTimer, &QTimer::timeout, this, &CListWidge::scrollTimerDone);
    setDoCentreSel(false);
}

CListWidge::~CListWidge()
{
    // The base classes still move the focus and delete the rows, which makes these emit.
    for (QObject *sender :
         std::initializer_list<QObject *>{this, m_nameEditor, m_numberEditor, m_popup}) {
        if (sender)
            sender->disconnect(this);
    }
}

CListWidge::Rows CListWidge::rowsWhere(const RowTest &test) const
{
    // The result is a copy in list order. A caller can therefore change the selection or hide rows
    // while it goes through them.
    Rows rows;
    for (int position = 0; position < topLevelItemCount(); ++position) {
        if (CListWidgeItem *row = asRow(topLevelItem(position)); row && test(*row))
            rows.append(row);
    }
    return rows;
}

CListWidge::Rows CListWidge::allRows() const
{
    return rowsWhere([](CListWidgeItem &) { return true; });
}

CListWidge::Rows CListWidge::visibleRows() const
{
    return rowsWhere([](CListWidgeItem &row) { return !row.isHidden(); });
}

CListWidge::Rows CListWidge::selectedRows() const
{
    return rowsWhere(&CListWidgeItem::isSelected);
}

CListWidge::Rows CListWidge::slotRows() const
{
    return rowsWhere([](CListWidgeItem &row) { return !row.getDummyItem() && !row.isHidden(); });
}

void CListWidge::insertItem(CListWidgeItem *row)
{
    if (!row)
        return;
    row->setVertColour(m_verticalLines);
    row->setHorizColour(m_horizontalLines);
    row->setHeight(m_rowHeight);
    row->setNorm(m_normalText, palette().color(backgroundRole()));
    row->setSelectedCol(m_selectedText, m_selectedBackground);
    // A row that is already in a tree is only given the current look again, and keeps its place.
    if (!row->treeWidget()) {
        row->setParent(this);
        addTopLevelItem(row);
    }
}

void CListWidge::repaintItem(QTreeWidgetItem *item) const
{
    // The rectangle has a meaning only for an item of this very tree, so null and items of other
    // lists are passed over.
    if (item && item->treeWidget() == this)
        viewport()->update(visualItemRect(item));
}

void CListWidge::repaintItem_Polymorphic(QTreeWidgetItem *item) const
{
    repaintItem(item);
}

void CListWidge::announceChange(CListWidgeItem *row)
{
    // The repaint goes through the virtual method, so a derived list can extend it. Without a row,
    // only the signal is sent.
    if (row)
        repaintItem_Polymorphic(row);
    emit selectionChanged();
}

void CListWidge::restyleRows(const RowAction &restyle)
{
    // Hidden rows are included, so they have the right look when they are shown again. One update
    // of the viewport then serves for all rows.
    for (CListWidgeItem *row : allRows())
        restyle(*row);
    viewport()->update();
}

QColor CListWidge::getColTitle() const
{
    return m_headerStyle->titleColour();
}

QColor CListWidge::getcolTitleBorder() const
{
    return m_headerStyle->borderColour();
}

QColor CListWidge::getColourTitleTxt() const
{
    return m_headerStyle->titleTextColour();
}

void CListWidge::setColTitle(const QColor &colour)
{
    m_headerStyle->setTitleColour(colour);
    header()->viewport()->update();
}

void CListWidge::setcolTitleBorder(const QColor &colour)
{
    m_headerStyle->setBorderColour(colour);
    header()->viewport()->update();
}

void CListWidge::setColourTitleTxt(const QColor &colour)
{
    m_headerStyle->setTitleTextColour(colour);
}

void CListWidge::setColNormText(const QColor &colour)
{
    m_normalText = colour;
    // The rows take the normal text colour and the background in one call, so the present
    // background goes along.
    const QColor background = viewport()->palette().color(viewport()->backgroundRole());
    restyleRows([&](CListWidgeItem &row) { row.setNorm(colour, background); });
}

void CListWidge::setColSelectBack(const QColor &colour)
{
    m_selectedBackground = colour;
    restyleRows([&](CListWidgeItem &row) { row.setSelectedCol(m_selectedText, colour); });
}

void CListWidge::setColSelectText(const QColor &colour)
{
    m_selectedText = colour;
    restyleRows([&](CListWidgeItem &row) { row.setSelectedCol(colour, m_selectedBackground); });
}

void CListWidge::setVertLines(const QColor &colour)
{
    m_verticalLines = colour;
    restyleRows([&](CListWidgeItem &row) { row.setVertColour(colour); });
}

void CListWidge::setHoriLines(const QColor &colour)
{
    m_horizontalLines = colour;
    restyleRows([&](CListWidgeItem &row) { row.setHorizColour(colour); });
}

void CListWidge::setLineThick(int pixels)
{
    m_lineThickness = pixels;
    restyleRows([&](CListWidgeItem &row) { row.setLineThick(pixels); });
}

void CListWidge::setRowHeight(int pixels)
{
    m_rowHeight = pixels;
    // With a layout pending, the view does not measure itself again for each row.
    scheduleDelayedItemsLayout();
    restyleRows([&](CListWidgeItem &row) { row.setHeight(pixels); });
}

void CListWidge::setColSizes(const QString &sizes)
{
    m_sizes = sizes;
    rebuildColumns();
}

void CListWidge::setColTitles(const QString &titles)
{
    m_titles = titles;
    rebuildColumns();
}

void CListWidge::rebuildColumns()
{
    const QStringList titles = columnEntries(m_titles);
    const QStringList sizes = columnEntries(m_sizes);
    setColumnCount(int(std::max(titles.size(), sizes.size())));
    for (int column = 0; column < columnCount(); ++column) {
        headerItem()->setText(column, titles.value(column, QStringLiteral("New Column")));
        if (column < sizes.size()) {
            // The entry must be stored first, because the width is worked out from it.
            m_sizeEntries[column] = sizes[column];
            applyColumnWidth(column);
        } else {
            setColumnWidth(column, 0);
        }
    }
    viewport()->update();
    header()->viewport()->update();
}

void CListWidge::applyColumnWidth(int column)
{
    const QList<SubColumn> subs = subColumns(getSubWidths(column));
    int width = 0;
    // For the entry "120:60.3?90" the column is 120 + 60 = 180 pixels wide, and 120 + 90 = 210
    // once its second sub-column is expanded.
    for (int sub = 0; sub < subs.size(); ++sub)
        width += subs[sub].width(getExpanded(column, sub));
    setColumnWidth(column, width);
}

void CListWidge::setExpanded(int column, int sub, bool expanded)
{
    if (expanded)
        m_expanded.insert({column, sub});
    else
        m_expanded.remove({column, sub});
    // The set must be up to date by now, since the new width is computed from it. The rows are
    // told separately, as they keep their own state.
    applyColumnWidth(column);
    restyleRows([&](CListWidgeItem &row) { row.setExpanded(column, sub, expanded); });
    header()->viewport()->update();
}

int CListWidge::getTitleWidth(int column) const
{
    // This is the first sub-column's collapsed width, even while it is expanded. With no
    // sub-columns, a default one answers.
    return subColumns(getSubWidths(column)).value(0).collapsedWidth;
}

bool CListWidge::TitleCentred(int column, int sub) const
{
    const QList<SubColumn> subs = subColumns(getSubWidths(column));
    // A sub-column past the end takes the setting of the first one.
    return subs.value(sub, subs.value(0)).centred;
}

bool CListWidge::ColumnDivide(int column) const
{
    return subColumns(getSubWidths(column)).value(0).divided;
}

QString CListWidge::getColumnText(int column, int sub, bool second) const
{
    return subColumnText(columnEntries(m_titles).value(column), sub, second,
                         getExpanded(column, sub));
}

int CListWidge::getRealColumn(int column, int sub)
{
    // Each offset counts the extra sub-columns in the columns before it. For "40.1;120:60.3?90;30"
    // the offsets are 0, 0 and 1, so column 1 with sub-column 1 is place 2, and column 2 is place
    // 3. The filled list is kept, so later sizes do not change the places.
    if (m_subColumnOffsets.isEmpty()) {
        int offset = 0;
        for (const QString &entry : columnEntries(m_sizes)) {
            m_subColumnOffsets.append(offset);
            offset += int(subColumns(entry).size()) - 1;
        }
    }
    // A column without a size entry has no offset of its own and counts with 0.
    return column + m_subColumnOffsets.value(column) + sub;
}
