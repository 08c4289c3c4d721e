/*
 * Keeps two lists in step, row by row, so that they behave as one. setPair() records which visible
 * row belongs to which, and partnerOf() is the lookup through which selection, repainting and drag
 * markers reach the other list. Calls into the pair are mostly made on the CListWidge version,
 * which keeps them from bouncing back. Both lists need setPair() for the mirroring to work each
 * way, and again whenever their visible rows change.
 */
#include "widgets/lists/CPairedListWidge.h"

CPairedListWidge::CPairedListWidge(QWidget *parent, const char *name) : CListWidge(parent, name)
{
    connect(this, &QTreeWidget::itemClicked, this, &CPairedListWidge::slotClicked);
}

CPairedListWidge::~CPairedListWidge()
{
    // The pair's guard would let go only after the base classes are gone.
    if (m_pair && m_pair->m_pair == this)
        m_pair->setPair(nullptr);
}

void CPairedListWidge::setPair(CPairedListWidge *other)
{
    disconnect(m_mirroring);
    m_partners.clear();
    m_pair = other;
    if (!other)
        return;

    const Rows own = visibleRows();
    const Rows others = other->visibleRows();
    // Rows are matched by position. If this list shows five and the other three, the last two get
    // null and have no partner.
    for (qsizetype i = 0; i < own.size(); ++i)
        m_partners.insert(own[i], {own[i], others.value(i)});
    m_mirroring = connect(this, qOverload<>(&CListWidge::selectionChanged), other,
                          &CPairedListWidge::slotSelectionChanged);
}

CListWidgeItem *CPairedListWidge::partnerOf(const QTreeWidgetItem *item) const
{
    // The map is keyed by address, which a new row may share with a deleted one. The guarded `own`
    // is null in that case, so the stale entry is not used.
    const Partners partners = m_partners.value(item);
    return m_pair && partners.own ? partners.other.get() : nullptr;
}

void CPairedListWidge::slotSelectionChanged()
{
    for (CListWidgeItem *row : visibleRows()) {
        const CListWidgeItem *partner = partnerOf(row);
        // Changing only rows that differ, and quietly, keeps the mirrored selection from being
        // signalled back.
        if (partner && partner->isSelected() != row->isSelected())
            selectQuietly(row, partner->isSelected());
    }
    CListWidge::slotSelectionChanged();
}

void CPairedListWidge::slotClicked(QTreeWidgetItem *item)
{
    if (CListWidgeItem *partner = partnerOf(item))
        m_pair->makeCurrent(partner);
}

void CPairedListWidge::focusInEvent(QFocusEvent *event)
{
    if (!m_pair || m_pair->hasFocus())
        return;
    CListWidge::focusInEvent(event);
    m_pair->CListWidge::focusInEvent(event);
}

void CPairedListWidge::focusOutEvent(QFocusEvent *event)
{
    // When the focus passes to the pair, both selections stay. Only leaving the two lists
    // altogether puts them aside.
    if (!m_pair || m_pair->hasFocus())
        return;
    CListWidge::focusOutEvent(event);
    m_pair->CListWidge::focusOutEvent(event);
}

void CPairedListWidge::clearSelection()
{
    if (m_pair)
        m_pair->CListWidge::clearSelection();
    CListWidge::clearSelection();
}

void CPairedListWidge::setEditing(bool on)
{
    CListWidge::setEditing(on);
    if (m_pair)
        m_pair->CListWidge::setEditing(on);
}

void CPairedListWidge::setDragStartItem(CListWidgeItem *row)
{
    CListWidge::setDragStartItem(row);
    // A null row has no partner, so clearing the start here clears it in the pair as well.
    if (m_pair)
        m_pair->CListWidge::setDragStartItem(partnerOf(row));
}

void CPairedListWidge::repaintItem_Polymorphic(QTreeWidgetItem *item) const
{
    repaintItem(item);
    if (CListWidgeItem *partner = partnerOf(item))
        m_pair->repaintItem(partner);
}

void CPairedListWidge::UpdatePointers(RowPointer &marker, CListWidgeItem *row, Marker code)
{
    // The old partner is looked up before the base class gets `marker` by reference, and cleared
    // before the new one is marked, as both may be the same row.
    if (CListWidgeItem *partner = partnerOf(marker))
        partner->setDragLocation(CListWidgeItem::eNoDrop);
    if (CListWidgeItem *partner = partnerOf(row))
        partner->setDragLocation(code);
    CListWidge::UpdatePointers(marker, row, code);
}

CListWidgeItem *CPairedListWidge::ownRow(CListWidgeItem *row) const
{
    // A row of the pair is translated through the pair's own map; other rows, and null, go on
    // unchanged.
    const bool ofPair = row && m_pair && row->treeWidget() == m_pair;
    return CListWidge::ownRow(ofPair ? m_pair->partnerOf(row) : row);
}

bool CPairedListWidge::sharesSlotsWith(const QWidget *source) const
{
    return source == this || (m_pair && source == m_pair);
}

bool CPairedListWidge::checkDropLocation(const QWidget *source, CListWidgeItem *target,
                                         const QByteArrayList &records, bool replace) const
{
    if (!sharesSlotsWith(source))
        return true;
    const Rows rows = draggedRows(source, records);
    if (rows.isEmpty())
        return false;
    const int first = rows.first()->slotNumber();
    const int last = rows.last()->slotNumber();
    // With slots 3 to 5 dragged, inserting at slot 4 is refused but replacing there is allowed. No
    // target counts as outside the range.
    const bool within = target && target->slotNumber() >= first && target->slotNumber() <= last;
    return first >= 0 && last >= 0 && (replace || !within);
}
