// The selection of a CListWidge: focus, keys and the centred mode.

#include "widgets/lists/CListWidge.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

// Null counts as no slot, so loops over neighbours stop at the end of the list just as at a dummy
// row.
bool isSlot(const CListWidgeItem *row)
{
    return row && !row->getDummyItem();
}

// Used as a divisor, so never less than 1; a row's height can be 0.
int heightOf(const CListWidgeItem &row)
{
    return std::max(row.height(), 1);
}

} // namespace

// With single selection the overload that carries the row goes out first, and only if a row is
// selected. The plain signal follows in either case.
void CListWidge::announceSelection()
{
    if (m_selectingQuietly)
        return;
    if (selectionMode() == SingleSelection) {
        if (CListWidgeItem *row = selectedRows().value(0))
            emit selectionChanged(row);
    }
    emit selectionChanged();
}

void CListWidge::selectQuietly(CListWidgeItem *row, bool selected)
{
    // The rollback restores the earlier value rather than false, so a quiet step inside another
    // quiet one does not end the outer one.
    const QScopedValueRollback quiet(m_selectingQuietly, true);
    row->setSelected(selected && !row->getDummyItem());
}

void CListWidge::makeCurrent(CListWidgeItem *row)
{
    // Only the view's own setCurrentIndex() moves the anchor, and it asks selectionCommand().
    const QScopedValueRollback quiet(m_selectingQuietly, true);
    setCurrentIndex(indexFromItem(row));
}

QItemSelectionModel::SelectionFlags CListWidge::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    // With NoUpdate the current row and the anchor move while the selection stays as it is, which
    // is what makeCurrent() relies on.
    return m_selectingQuietly ? QItemSelectionModel::NoUpdate
                              : QTreeWidget::selectionCommand(index, event);
}

// Only single selection replaces what was selected. In the other modes the row is added, so a
// caller that wants it alone must clear first, as goToRow() does.
void CListWidge::selectRow(CListWidgeItem *row)
{
    if (selectionMode() == SingleSelection)
        setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        row->setSelected(true);
}

void CListWidge::clearSelection()
{
    QTreeWidget::clearSelection();
    // Otherwise the next focusInEvent() would bring the cleared rows back.
    m_savedSelection.clear();
}

void CListWidge::focusOutEvent(QFocusEvent *)
{
    shareFocusWithButtons();
    // The selection is put aside here and restored by focusInEvent(). The rows are deselected
    // quietly, so however many there are, receivers hear of one change, after the last.
    m_savedSelection = gatherSelection();
    for (CListWidgeItem *row : std::as_const(m_savedSelection)) {
        selectQuietly(row, false);
        repaintItem_Polymorphic(row);
    }
    emit selectionChanged();
    setDragStartItem(nullptr);
}

void CListWidge::focusInEvent(QFocusEvent *event)
{
    shareFocusWithButtons();
    // Emptying the member means that a second focus event in a row has nothing to restore.
    GuardedRows saved = std::exchange(m_savedSelection, {});
    // Rows deleted while the focus was away have become null.
    saved.removeAll(nullptr);
    // A row picked meanwhile is the newer choice: a press into an inactive window reaches the list
    // before the focus does.
    if (!selectedRows().isEmpty())
        saved.clear();
    // Scrolling now would move another row under the press that brings the focus.
    if (!saved.isEmpty() && event->reason() != Qt::MouseFocusReason)
        scrollToItem(saved.first());
    for (CListWidgeItem *row : std::as_const(saved)) {
        selectQuietly(row, true);
        repaintItem_Polymorphic(row);
    }
    emit selectionChanged();
}

void CListWidge::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // A single selection would move on to the next row: a slot that the user never chose, and
    // one that the focus would bring back as if it were.
    const QScopedValueRollback quiet(m_selectingQuietly, m_selectingQuietly || !hasFocus());
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

bool CListWidge::focusNextPrevChild(bool next)
{
    // Only forward Tab goes to the other list; backward steps follow Qt's usual order.
    if (!next || !m_otherList || !hasFocus())
        return QTreeWidget::focusNextPrevChild(next);
    m_otherList->setFocus(Qt::TabFocusReason);
    return true;
}

CListWidgeItem *CListWidge::neighbour(CListWidgeItem *row, bool above) const
{
    return row ? asRow(above ? itemAbove(row) : itemBelow(row)) : nullptr;
}

CListWidgeItem *CListWidge::pageFrom(CListWidgeItem *row, bool up) const
{
    if (!row)
        return nullptr;
    // A view of 200 pixels with rows of 20 gives 10 steps, or 5 when centred. The walk stops at
    // the last slot before a dummy row or the end, so paging never lands on padding.
    int steps = viewport()->height() / heightOf(*row) / (m_centred ? 2 : 1);
    for (; steps > 0 && isSlot(neighbour(row, up)); --steps)
        row = neighbour(row, up);
    return row;
}

void CListWidge::goToRow(CListWidgeItem *row)
{
    if (!row)
        return;
    if (selectionMode() != SingleSelection)
        clearSelection();
    selectRow(row);
    // With single selection the row is already current. In the other modes only this moves the
    // anchor, so that the next arrow or Shift selection starts here.
    makeCurrent(row);
    scrollToItem(row);
}

void CListWidge::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    CListWidgeItem *selected = selectedRows().value(0);
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End: {
        const Rows rows = slotRows();
        // In a list without slots both indexes, 0 and -1, give null, which goToRow() ignores.
        goToRow(rows.value(key == Qt::Key_Home ? 0 : rows.size() - 1));
        return;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        goToRow(pageFrom(selected, key == Qt::Key_PageUp));
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A dummy neighbour swallows the key, so the selection cannot walk into the padding. At
        // the very end there is no neighbour and Qt handles the key.
        if (const auto *next = neighbour(selected, key == Qt::Key_Up); next && !isSlot(next))
            return;
        QTreeWidget::keyPressEvent(event);
        // Without its automatic scrolling, the view does not follow the current row.
        scrollToItem(currentItem());
        return;
    case Qt::Key_Space:
        // Ignoring the event passes it on to the parent and keeps Qt from changing the selection.
        event->ignore();
        return;
    default:
        QTreeWidget::keyPressEvent(event);
    }
}

// The disconnect calls drop every receiver of the signal, not just this list's own slot. Choose
// the mode before others connect, and before CPairedListWidge::setPair(), whose mirroring uses the
// plain signal. The unique connections make repeated calls harmless.
void CListWidge::setDoCentreSel(bool on)
{
    m_centred = on;
    const auto anyChange = qOverload<>(&CListWidge::selectionChanged);
    const auto rowChosen = qOverload<QTreeWidgetItem *>(&CListWidge::selectionChanged);
    if (on) {
        disconnect(this, anyChange, nullptr, nullptr);
        connect(this, rowChosen, this,
                qOverload<QTreeWidgetItem *>(&CListWidge::slotSelectionChanged),
                Qt::UniqueConnection);
    } else {
        disconnect(this, rowChosen, nullptr, nullptr);
        connect(this, anyChange, this, qOverload<>(&CListWidge::slotSelectionChanged),
                Qt::UniqueConnection);
    }
}

void CListWidge::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    if (!m_centred)
        return;
    // The padding comes first, since it moves the rows.
    showDummyRows();
    if (CListWidgeItem *row = selectedRows().value(0))
        centreRow(row);
}

void CListWidge::showDummyRows()
{
    const CListWidgeItem *first = visibleRows().value(0);
    if (!first)
        return;
    // Half a view of padding lets the first and last slots reach the middle. A view of 200 pixels
    // with rows of 20 shows 5 dummy rows at each end and hides any beyond them.
    const int padding = viewport()->height() / heightOf(*first) / 2;
    int top = 0;
    int bottom = 0;
    for (CListWidgeItem *row : rowsWhere(&CListWidgeItem::getDummyItem)) {
        if (row->slotNumber() == CListWidgeItem::kTopDummy)
            row->setHidden(++top > padding);
        else if (row->slotNumber() == CListWidgeItem::kBottomDummy)
            row->setHidden(++bottom > padding);
    }
}

void CListWidge::centreRow(CListWidgeItem *row)
{
    const int height = heightOf(*row);
    // With a view of 200, rows of 20 and the row's top at 160, this gives (160 - 100) / 20 = 3
    // rows, so the bar moves by 60 and the top ends at 100. Division drops the remainder, so the
    // view moves by whole rows.
    const int rows = (visualItemRect(row).top() - viewport()->height() / 2) / height;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + rows * height);
}

void CListWidge::scrollToNextNotDummy(QTreeWidgetItem *item)
{
    // One for all lists, because the selection of one may drive that of another.
    static bool running = false;
    CListWidgeItem *row = asRow(item);
    if (!m_centred || running || !row)
        return;
    // Selecting a row below can signal and lead back here; the guard ends that at once.
    const QScopedValueRollback guard(running, true);

    if (row->getDummyItem()) {
        clearSelection();
        // From the top padding the search goes down, from any other dummy row up, towards the
        // slots.
        const bool upwards = row->slotNumber() != CListWidgeItem::kTopDummy;
        while (row && row->getDummyItem())
            row = neighbour(row, upwards);
        if (!row)
            return;
        selectRow(row);
    }
    centreRow(row);
}

// A positive count moves up. A move that would leave the slots is dropped as a whole, not cut
// short: three steps up from the second slot change nothing. Without a selection nothing happens
// either.
void CListWidge::scrollByItems(int count)
{
    CListWidgeItem *start = selectedRows().value(0);
    CListWidgeItem *row = start;
    for (int steps = qAbs(count); steps > 0 && isSlot(row); --steps)
        row = neighbour(row, count > 0);
    if (!isSlot(row) || row == start)
        return;
    // The old row goes quietly, so that only the new choice is announced.
    selectQuietly(start, false);
    selectRow(row);
}

void CListWidge::wheelEvent(QWheelEvent *event)
{
    // In centred mode each event moves one row, however large its delta. A purely horizontal turn
    // has a vertical delta of 0 and is ignored.
    if (!m_centred)
        QTreeWidget::wheelEvent(event);
    else if (const int delta = event->angleDelta().y(); delta != 0)
        scrollByItems(delta > 0 ? 1 : -1);
}

void CListWidge::setContentsPos(int x, int y)
{
    if (m_centred) {
        // Only the direction of y counts here: at or beyond the present value moves one row down,
        // before it one row up, and x is not used.
        scrollByItems(y >= verticalScrollBar()->value() ? -1 : 1);
        return;
    }
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void CListWidge::scrollBarMoved()
{
    // The bar has its new position but not yet its new value, so the move can be taken back.
    QScrollBar *bar = verticalScrollBar();
    const int wanted = bar->sliderPosition();
    // An unchanged position must stop here, because setContentsPos() would take it for a step
    // down.
    if (!m_centred || wanted == bar->value())
        return;
    bar->setSliderPosition(bar->value());
    setContentsPos(horizontalScrollBar()->value(), wanted);
}

void CListWidge::slotContentsMoving(int, int y)
{
    if (const CListWidgeItem *row = selectedRows().value(0); row && m_centred)
        scrollByItems(-(y - verticalScrollBar()->value() / 2) / heightOf(*row));
}
