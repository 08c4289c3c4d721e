// Drag and drop of a CListWidge.

#include "interfaces/IPrefsQuery.h"
#include "widgets/lists/CListWidge.h"
#include "widgets/lists/CListWidgeDrag.h"
#include "widgets/lists/ListMessages.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The upper band lies above the viewport and the lower one inside it, in pixels. Both ends are
// excluded: with the viewport from 20 to 219, y from 6 to 19 scrolls up and 214 to 218 down.
constexpr int kScrollUpBand = 15;
constexpr int kScrollDownBand = 6;
constexpr int kScrollStep = 40;
constexpr int kScrollIntervalMs = 100;

QString replaceQuestion(CListWidgeItem &target, qsizetype dragged, qsizetype room)
{
    if (room < dragged)
        return u"Too many rows are selected. \nStore anyway?"_s;
    return dragged == 1 ? ListMessages::storeQuestion(target) : u"Store to multiple locations"_s;
}

bool areSeparated(const CListWidgeItem *upper, const CListWidgeItem *lower)
{
    return lower->slotNumber() != upper->slotNumber() + 1;
}

} // namespace

// Measures from the press position that viewportEvent stored. A shorter move is swallowed; other
// buttons and modifier keys stay with the base class.
void CListWidge::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // An unsteady click within a selection would otherwise drop it onto the clicked row.
    if ((event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
        startDrag(Qt::CopyAction | Qt::MoveAction);
}

// The contents are read now, so the drag carries the bytes from its start. Rows that cannot be
// read are left out of both lists, which must stay parallel for the CListWidgeDrag constructor.
void CListWidge::startDrag(Qt::DropActions)
{
    const Rows selected = selectedRows();
    setDragStartItem(nullptr);
    if (!std::ranges::all_of(selected, &CListWidgeItem::dragEnabled))
        return;

    Rows rows;
    QByteArrayList contents;
    for (CListWidgeItem *row : selected) {
        if (const std::optional<QByteArray> content = CListWidgeDrag::readContent(*row)) {
            rows.append(row);
            contents.append(*content);
        }
    }
    if (rows.isEmpty())
        return;

    const bool moves =
        m_dragMoveAllowed && std::ranges::all_of(selected, &CListWidgeItem::isWritable);
    setDragStartItem(selected.first());
    runDrag(std::make_unique<CListWidgeDrag>(this, rows, contents),
            moves ? Qt::MoveAction : Qt::CopyAction);
}

// QDrag takes ownership of the data, and Qt deletes the QDrag object after the drag. Other code
// can run before exec() returns.
void CListWidge::runDrag(std::unique_ptr<QMimeData> data, Qt::DropAction action)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(data.release());
    drag->exec(action);
}

bool CListWidge::accepts(const QDropEvent &event) const
{
    // A drag from another program has no source, but its contents can still replace slots.
    return event.mimeData()->hasFormat(CListWidgeDrag::format(m_contentType));
}

bool CListWidge::event(QEvent *event)
{
    // A drag over the header reaches the list itself, and a scroll area would drop these.
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent *>(event));
        return true;
    case QEvent::DragMove:
        event->ignore();
        scrollForDrag(static_cast<QDragMoveEvent *>(event)->position().toPoint());
        return true;
    case QEvent::DragLeave:
    case QEvent::Drop:
        // A null point is (0, 0), which is not right of the viewport's left edge, so scrollForDrag
        // stops the timer.
        scrollForDrag({});
        return true;
    default:
        return QTreeWidget::event(event);
    }
}

void CListWidge::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(accepts(*event));
}

void CListWidge::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint position = event->position().toPoint();
    CListWidgeItem *row = asRow(itemAt(position));
    const bool offered = accepts(*event);
    event->setAccepted(offered && row && row != m_dragStart && !row->getDummyItem());
    if (event->isAccepted()) {
        // A row 18 pixels high has zones of 6: with its top at 100, y 100 to 105 inserts above,
        // 112 to 117 inserts below and the rest replaces. A zone of 0 leaves only replacing.
        const int zone = isAllowInsert(event, row) ? row->height() / 3 : 0;
        const QRect area = visualItemRect(row);
        if (position.y() < area.top() + zone)
            setMarkers(row, CListWidgeItem::eInsertAbove);
        else if (position.y() > area.bottom() - zone)
            setMarkers(row, CListWidgeItem::eInsertBelow);
        else
            setMarkers(row, CListWidgeItem::eReplace);
    } else {
        setMarkers();
    }
    // Comes after the markers because it clears them while the pointer is in a scroll band; with
    // no target, a drop there is refused.
    scrollForDrag(offered ? viewport()->mapToParent(position) : QPoint());
}

void CListWidge::dragLeaveEvent(QDragLeaveEvent *)
{
    setMarkers();
    scrollForDrag({});
}

// Inserting needs a source that shares slots with this list, a move instead of a copy and a target
// that is not read-only.
bool CListWidge::isAllowInsert(QDragMoveEvent *event, CListWidgeItem *row) const
{
    return sharesSlotsWith(CListWidgeDrag::sourceOf(*event))
           && event->dropAction() != Qt::CopyAction && !row->isReadOnly();
}

// An insert line lies between two rows, so both are marked: above row 5 also means below row 4. An
// unchanged target and code return early, which spares repaints while the pointer stays in one
// zone.
void CListWidge::setMarkers(CListWidgeItem *target, Marker code)
{
    if (target && target == m_dropTarget && code == target->getDragLocation())
        return;
    // The old neighbour goes first. If it is the new target, clearing it later would wipe the mark
    // just set.
    UpdatePointers(m_dropNeighbour, nullptr, CListWidgeItem::eNoDrop);
    UpdatePointers(m_dropTarget, target, code);
    if (code == CListWidgeItem::eInsertAbove)
        UpdatePointers(m_dropNeighbour, neighbour(target, true), CListWidgeItem::eInsertBelow);
    else if (code == CListWidgeItem::eInsertBelow)
        UpdatePointers(m_dropNeighbour, neighbour(target, false), CListWidgeItem::eInsertAbove);
}

void CListWidge::UpdatePointers(RowPointer &marker, CListWidgeItem *row, Marker code)
{
    if (marker) {
        marker->setDragLocation(CListWidgeItem::eNoDrop);
        repaintItem_Polymorphic(marker);
    }
    marker = row;
    if (row) {
        row->setDragLocation(code);
        repaintItem_Polymorphic(row);
    }
}

// Takes a position in list coordinates, like the viewport's geometry, and chooses the step that
// scrollTimerDone adds.
void CListWidge::scrollForDrag(const QPoint &position)
{
    const auto between = [](int low, int value, int high) { return low < value && value < high; };
    const QRect view = viewport()->geometry();
    const bool up = between(view.top() - kScrollUpBand, position.y(), view.top());
    const bool down = between(view.bottom() - kScrollDownBand, position.y(), view.bottom());
    if (!(up || down) || !between(view.left(), position.x(), view.right())) {
        m_dragScrollTimer.stop();
        return;
    }
    m_dragScrollStep = up ? -kScrollStep : kScrollStep;
    setMarkers();
    // Restarting on every pointer move would keep putting off the next tick.
    if (!m_dragScrollTimer.isActive())
        m_dragScrollTimer.start(kScrollIntervalMs);
}

void CListWidge::scrollTimerDone()
{
    setContentsPos(horizontalScrollBar()->value(), verticalScrollBar()->value() + m_dragScrollStep);
}

// Sends the drop to dropOnto or dropBeside by the mark on the target row. Without a marked row,
// the right format and undamaged records it is refused, but the markers are still cleared.
void CListWidge::dropEvent(QDropEvent *event)
{
    scrollForDrag({});
    const QByteArrayList records = CListWidgeDrag::splitRecords(
        event->mimeData()->data(CListWidgeDrag::format(m_contentType)));
    event->setAccepted(m_dropTarget && accepts(*event) && !records.isEmpty());

    if (event->isAccepted()) {
        const QPointer<CListWidge> alive(this);
        const QWidget *source = CListWidgeDrag::sourceOf(*event);
        setFocus();
        if (m_dropTarget && m_dropTarget->getDragLocation() == CListWidgeItem::eReplace)
            dropOnto(source, m_dropTarget, records);
        else if (m_dropTarget)
            dropBeside(source, m_dropTarget, records);
        // A question asked during the drop runs an event loop in which the list can be destroyed.
        if (!alive)
            return;
        QTimer::singleShot(0, this, qOverload<>(&QWidget::setFocus));
    }
    // Has to wait until here, since dropBeside reads the drag location from the target.
    setMarkers();
    setDragStartItem(nullptr);
    emit selectionChanged();
}

CListWidgeItem *CListWidge::ownRow(CListWidgeItem *row) const
{
    return row && row->treeWidget() == this ? row : nullptr;
}

// Looks up the header's positions in the source list. One position without a row of this list
// empties the result, so callers get every dragged row in header order or none.
CListWidge::Rows CListWidge::draggedRows(const QWidget *source, const QByteArrayList &records) const
{
    if (!source || !sharesSlotsWith(source))
        return {};
    Rows rows;
    for (const int position : CListWidgeDrag::positions(records.value(0)))
        rows.append(ownRow(asRow(static_cast<const CListWidge *>(source)->topLevelItem(position))));
    return rows.contains(nullptr) ? Rows() : rows;
}

bool CListWidge::checkDropLocation(const QWidget *source, CListWidgeItem *,
                                   const QByteArrayList &records) const
{
    if (source != this)
        return true;
    const Rows rows = draggedRows(source, records);
    return !rows.isEmpty() && rows.first()->slotNumber() >= 0 && rows.last()->slotNumber() >= 0;
}

void CListWidge::dropOnto(const QWidget *source, CListWidgeItem *target,
                          const QByteArrayList &records)
{
    const QByteArrayList contents = records.mid(1);
    const Rows all = slotRows();
    if (!all.contains(target))
        return;
    // mid() stops at the end of the list: four contents dropped on index 8 of 10 rows cover two,
    // and the last two contents are not stored.
    const Rows covered = all.mid(all.indexOf(target), contents.size());
    const GuardedRows targets(covered.begin(), covered.end());
    const auto allWritable = [&] {
        const auto locked = std::ranges::find_if(
            targets, [](const RowPointer &row) { return row && !row->isWritable(); });
        if (locked != targets.end())
            ListMessages::showNotWritable(this, **locked);
        return locked == targets.end();
    };
    if (!allWritable() || !checkDropLocation(source, target, records))
        return;

    const QPointer<CListWidge> alive(this);
    if (ListMessages::wantsConfirmation(*target, ePrefStoreConfirmation)
        && !ListMessages::confirm(this,
                                  replaceQuestion(*target, contents.size(), targets.size()))) {
        return;
    }
    // The console may have protected a slot while the question was open.
    if (!alive || (m_copyDropAllowed && !m_copyDropAllowed->allowed()) || !alive || !allWritable())
        return;
    goClearAllUndo(true);
    fillRows(targets, contents);
}

// Moves the dragged block to the insert line: the rows between shift by the block's size, then the
// block's contents fill the gap. Only rows with consecutive slot numbers qualify.
void CListWidge::dropBeside(const QWidget *source, CListWidgeItem *target,
                            const QByteArrayList &records)
{
    const Rows dragged = draggedRows(source, records);
    if (dragged.isEmpty() || !checkDropLocation(source, target, records))
        return;
    if (std::ranges::adjacent_find(dragged, areSeparated) != dragged.end()) {
        ListMessages::showError(this,
                                u"Unsupported Operation: Separated rows cannot be inserted."_s);
        return;
    }

    const Rows rows = slotRows();
    const int count = int(dragged.size());
    const qsizetype block = rows.indexOf(dragged.first());
    // Counts the rows above the insert position. With rows 2 and 3 dragged below row 6 (all
    // indexes), block is 2, count is 2 and line is 7.
    const qsizetype line =
        rows.indexOf(target) + (target->getDragLocation() == CListWidgeItem::eInsertBelow ? 1 : 0);
    if (!rows.contains(target) || block < 0 || rows.mid(block, count) != dragged
        || (line >= block && line <= block + count)) {
        return;
    }

    // The predicate may ask the user, and anything can happen meanwhile.
    const QPointer<CListWidge> alive(this);
    if (m_moveDropAllowed && (!m_moveDropAllowed->allowed() || !alive || slotRows() != rows))
        return;

    const bool downwards = line > block;
    const Rows landing = rows.mid(downwards ? line - count : line, count);
    const GuardedRows targets(landing.begin(), landing.end());
    if (downwards ? moveItemsUp(dragged.first(), rows[line - 1], count)
                  : moveItemsDown(dragged.last(), rows.value(line - 1), count)) {
        // The shift can overwrite the dragged rows, so their contents come from the drag's
        // records.
        fillRows(targets, records.mid(1));
    }
}

// Takes the first row of the block and the last row that moves. For rows 2 and 3 going below row
// 6, moved is 6 + 1 - 2 - 2 = 3, and rows 4 to 6 go to 2 to 4. A missing last row makes moved
// negative, which refuses the call.
bool CListWidge::moveItemsUp(CListWidgeItem *first, CListWidgeItem *last, int count)
{
    const Rows rows = slotRows();
    const qsizetype top = rows.indexOf(ownRow(first));
    const qsizetype moved = rows.indexOf(ownRow(last)) + 1 - top - count;
    return top >= 0 && count > 0 && moved > 0
           && shiftContents(rows.mid(top + count, moved), rows.mid(top, moved));
}

bool CListWidge::moveItemsDown(CListWidgeItem *first, CListWidgeItem *last, int count)
{
    const Rows rows = slotRows();
    const qsizetype top = rows.indexOf(ownRow(last)) + 1;
    const qsizetype moved = rows.indexOf(ownRow(first)) + 1 - top - count;
    return count > 0 && moved > 0
           && shiftContents(rows.mid(top, moved), rows.mid(top + count, moved));
}

// Copies contents between two sets of rows of equal length. The sets can overlap, so everything is
// read before the first write, and a read-only or unreadable row stops it with nothing changed.
bool CListWidge::shiftContents(const Rows &from, const Rows &to)
{
    for (const CListWidgeItem *row : from + to) {
        if (row->isReadOnly()) {
            ListMessages::showNotWritable(this, *row);
            return false;
        }
    }
    QByteArrayList contents;
    for (CListWidgeItem *row : from) {
        const std::optional<QByteArray> content = CListWidgeDrag::readContent(*row);
        if (!content) {
            ListMessages::showError(this, u"(%1) Cannot be read"_s.arg(row->slotNumber()));
            return false;
        }
        contents.append(*content);
    }

    const GuardedRows targets(to.begin(), to.end());
    goClearAllUndo(true);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const RowPointer &row = targets[i];
        if (!row)
            continue;
        repaintItem_Polymorphic(row);
        if (!CListWidgeDrag::isEmptyContent(contents[i]))
            row->contentFromBytes(contents[i]);
        else if (row->hasContent())
            row->clearContent();
    }
    return true;
}

// Expects at least one target and a content for each. Rows that receive content end up selected,
// emptied ones do not.
void CListWidge::fillRows(const GuardedRows &targets, const QByteArrayList &contents)
{
    clearSelection();
    makeCurrent(targets.first());
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const RowPointer &row = targets[i];
        if (!row)
            continue;
        repaintItem_Polymorphic(row);
        if (CListWidgeDrag::isEmptyContent(contents[i])) {
            row->clearContent();
            continue;
        }
        row->contentFromBytes(contents[i]);
        // Writing and toggling may each delete the row, hence the two tests.
        if (row && row->isProtected())
            row->toggleProtection();
        if (row)
            selectRow(row);
    }
}
