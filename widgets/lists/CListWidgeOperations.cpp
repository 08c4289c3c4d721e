// The library operations of a CListWidge, and their buttons.

#include "interfaces/IPrefsQuery.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/lists/CListWidge.h"
#include "widgets/lists/ListMessages.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The holder owns the predicate. Handing in the one it already holds must do nothing, because
// reset() would delete it and keep the dangling pointer. Null removes the predicate.
template<typename Predicate>
void adopt(std::unique_ptr<Predicate> &holder, Predicate *predicate)
{
    if (holder.get() != predicate)
        holder.reset(predicate);
}

void offer(COnOffButton &button, bool enabled, bool on = false)
{
    button.setEnabled(enabled);
    button.setChecked(on);
}

bool isClearable(const CListWidgeItem &row)
{
    return row.hasContent() && row.isWritable();
}

// A protected row counts too, since it can still be released; isClearable() turns it away.
bool isProtectable(const CListWidgeItem &row)
{
    return row.hasContent() && !row.isReadOnly();
}

// The dialog has no parent, so the caller must delete it. The window hints leave a title bar
// without a close button.
QProgressDialog *createProgressDialog(int steps)
{
    auto *dialog = new QProgressDialog({}, u"Stop"_s, 0, steps, nullptr,
                                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setModal(true);
    // Or it would show itself after a while, even over a question.
    dialog->reset();
    return dialog;
}

} // namespace

// The guarded pointers become null when their rows are deleted, so the result can be kept across
// code that runs the event loop, where a plain list of rows could dangle.
CListWidge::GuardedRows CListWidge::gatherSelection() const
{
    const Rows rows = selectedRows();
    return {rows.begin(), rows.end()};
}

/// Reports progress unless `label` is empty, and gives the list the focus at the end.
void CListWidge::runOnRows(const GuardedRows &rows, const QString &label, const RowAction &action,
                           const RowTest &agreed)
{
    const QPointer<CListWidge> alive(this);
    // The maximum is one more than the number of rows, because a progress dialog resets itself on
    // reaching its maximum. Three rows give a maximum of 4 and the values 1, 2 and 3, so it stays
    // up while the last row is handled.
    const QPointer<QProgressDialog> progress = createProgressDialog(int(rows.size()) + 1);
    const auto running = [&] { return alive && progress && !progress->wasCanceled(); };

    int done = 0;
    for (const RowPointer &row : rows) {
        ++done;
        // After a stop the loop runs on but skips the remaining rows. The question comes before
        // the progress text, so a row that the user declines is never reported as being worked on.
        if (!running() || !row || (agreed && !agreed(*row)))
            continue;
        if (running() && row && !label.isEmpty()) {
            progress->setLabelText(label.arg(row->slotNumber()));
            progress->setValue(done);
        }
        // Both the question and the progress run the event loop.
        if (running() && row)
            action(*row);
    }
    // Deleting null is harmless here if the dialog has already gone. The list needs its own check,
    // because an action may have ended it.
    delete progress;
    if (alive)
        setFocus();
}

// The predicate sees the whole selection once, before anything is asked. After that runOnRows()
// takes each row through `agreed` and then `store`, both of which refer to this function's locals
// and are used only until it returns.
void CListWidge::Store()
{
    const QPointer<CListWidge> alive(this);
    const GuardedRows rows = gatherSelection();
    QList<QTreeWidgetItem *> selected(rows.begin(), rows.end());
    if ((m_storeAllowed && !m_storeAllowed->allowed(selected)) || !alive)
        return;

    // The rows are repainted once at the end, unless the user is asked about them.
    setUpdatesEnabled(false);
    bool asked = false;
    const auto agreed = [&](CListWidgeItem &row) {
        // A row that cannot be written skips the question and goes on to `store`, which tells the
        // user why nothing happens.
        if (!row.isWritable() || !ListMessages::wantsConfirmation(row, ePrefStoreConfirmation))
            return true;
        // Updates are switched back on once, before the first question, so that the list is
        // painted properly behind it.
        if (!std::exchange(asked, true))
            setUpdatesEnabled(true);
        return ListMessages::confirm(this, ListMessages::storeQuestion(row));
    };
    bool undoCleared = false;
    const auto store = [&](CListWidgeItem &target) {
        if (!target.isWritable()) {
            ListMessages::showNotWritable(this, target);
            return;
        }
        // Undo is dropped just before the first real store, so a run in which every row is
        // declined or not writable leaves it intact.
        if (!std::exchange(undoCleared, true))
            goClearAllUndo(true);
        // The rows end with the list, so this guards both.
        const RowPointer row = &target;
        emit storing(row);
        // A receiver of storing() may delete the row. The error is then empty and the row null, so
        // neither branch below runs.
        const QString error = row ? row->storeContent() : QString();
        if (alive && !error.isEmpty()) {
            ListMessages::showError(this, error);
        } else if (row) {
            announceChange(row);
            // Checked again, as announcing the change may also have cost the row. After an error
            // neither the change nor stored() is announced.
            if (row)
                emit stored(row);
        }
    };
    runOnRows(rows, u"Storing library slot #%1"_s, store, agreed);
    if (alive)
        setUpdatesEnabled(true);
}

void CListWidge::Recall()
{
    // Recall works on one row, the first selected. With no selection value(0) gives null, so
    // nothing is asked and the check below returns.
    const RowPointer row = selectedRows().value(0);
    if (row && ListMessages::wantsConfirmation(*row, ePrefRecallConfirmation)
        && !ListMessages::confirm(this, ListMessages::recallQuestion(*row))) {
        return;
    }
    // The row may have gone while the question was open, so it is tested again before use.
    if (!row)
        return;

    const QPointer<CListWidge> alive(this);
    goClearAllUndo(true);
    const QString error = row->recallContent();
    if (alive && error.isEmpty())
        announceChange(row);
    else if (alive)
        ListMessages::showError(this, error, u"CORVEX2"_s);
}

void CListWidge::Clear()
{
    const QPointer<CListWidge> alive(this);
    // The rows are fixed before the question, so what gets cleared is what was selected when the
    // user asked for it.
    const GuardedRows rows = gatherSelection();
    if ((m_clearAllowed && !m_clearAllowed->allowed()) || !alive)
        return;
    // One question covers the whole selection, so runOnRows() gets no test for single rows.
    if (!ListMessages::confirm(this, u"Are you sure you want to clear selection?"_s)) {
        if (alive)
            setFocus();
        return;
    }

    goClearAllUndo(true);
    // A single row passes an empty label and so shows no progress.
    runOnRows(rows, rows.size() > 1 ? u"Clearing library slot #%1"_s : QString(),
              [&](CListWidgeItem &target) {
                  if (!isClearable(target))
                      return;
                  const RowPointer row = &target;
                  row->clearContent();
                  if (alive)
                      announceChange(row);
              });
}

// Works through the slots whatever is selected. Unlike Clear() it asks nothing, consults no
// predicate, keeps the undo state and announces no change, so a caller that needs these must see
// to them.
void CListWidge::ClearAll()
{
    const Rows rows = slotRows();
    for (const RowPointer &row : GuardedRows(rows.begin(), rows.end())) {
        if (row && isClearable(*row))
            row->clearContent();
    }
}

void CListWidge::Protect()
{
    const QPointer<CListWidge> alive(this);
    const GuardedRows rows = gatherSelection();
    // A mixed selection becomes protected; only a wholly protected one is released.
    const bool protect = std::ranges::any_of(
        rows, [](const RowPointer &row) { return isProtectable(*row) && !row->isProtected(); });

    goClearAllUndo(true);
    runOnRows(rows, rows.size() > 1 ? u"Protecting library slot #%1"_s : QString(),
              [&](CListWidgeItem &target) {
                  // Skipping the rows already in the wanted state turns the toggle into a set.
                  // With three filled, writable rows of which one is protected, `protect` is true
                  // and only the other two are toggled.
                  if (!isProtectable(target) || target.isProtected() == protect)
                      return;
                  const RowPointer row = &target;
                  row->toggleProtection();
                  if (alive)
                      announceChange(row);
              });
}

void CListWidge::Undo(bool both)
{
    const QPointer<CListWidge> alive(this);
    if ((m_undoAllowed && !m_undoAllowed->allowed()) || !alive)
        return;
    // The other list is called with false, or the two would call each other without end. The same
    // holds for isUndoAvailable() and goClearAllUndo().
    if (both && m_otherList)
        m_otherList->Undo(false);
    if (!alive)
        return;

    const Rows rows = visibleRows();
    for (const RowPointer &row : GuardedRows(rows.begin(), rows.end())) {
        if (row)
            row->undoChange();
        // undoChange() may have removed the row, hence the second check.
        if (row)
            repaintItem_Polymorphic(row);
    }
    // Only the outer call signals, once both lists are done.
    if (alive && both)
        emit selectionChanged();
}

bool CListWidge::isUndoAvailable(bool both) const
{
    return std::ranges::any_of(visibleRows(), &CListWidgeItem::canUndo)
           || (both && m_otherList && m_otherList->isUndoAvailable(false));
}

void CListWidge::goClearAllUndo(bool both)
{
    if (both && m_otherList)
        m_otherList->goClearAllUndo(false);
    for (CListWidgeItem *row : allRows())
        row->clearUndo();
}

void CListWidge::slotSelectionChanged()
{
    // While editing, the buttons are off and stay off. In centred mode they are left as they are.
    if (m_editing)
        disableAllButtons();
    if (m_editing || m_centred)
        return;

    const Rows selected = selectedRows();
    const std::vector<CListWidgeItem *> rows(selected.begin(), selected.end());
    const auto readOnly = std::ranges::count_if(rows, &CListWidgeItem::isReadOnly);
    const auto locked = std::ranges::count_if(rows, &CListWidgeItem::isProtected);
    const auto filled = std::ranges::count_if(rows, &CListWidgeItem::hasContent);
    const bool writable = readOnly == 0 && locked == 0;
    // A predicate that was not set permits everything.
    const auto permits = [&](const auto &veto) { return !veto || veto->enabled(rows); };

    if (m_storeButton)
        offer(*m_storeButton, writable && !rows.empty() && permits(m_storeEnabled));
    // Exactly one filled row must be selected; it may be read-only or protected, since recalling
    // does not write to it.
    if (m_recallButton)
        offer(*m_recallButton, filled == 1 && permits(m_recallEnabled) && m_doRecall, true);
    // A single read-only or protected row in the selection turns this off.
    if (m_clearButton)
        offer(*m_clearButton, writable && filled > 0);
    if (m_undoButton)
        offer(*m_undoButton, isUndoAvailable(true));
    // Checked means that the whole selection is filled and protected. With three filled rows, one
    // read-only and two protected, the button is enabled, as 3 > 1, but unchecked, as 2 of 3 are
    // protected.
    if (m_protectButton) {
        offer(*m_protectButton, filled > readOnly,
              filled > readOnly && locked == filled && filled == selected.size());
    }
}

QList<COnOffButton *> CListWidge::buttons() const
{
    QList<COnOffButton *> all{m_storeButton, m_recallButton, m_clearButton, m_undoButton,
                              m_protectButton};
    // Buttons that were never set or have been destroyed are null; without them callers can use
    // each entry unchecked.
    all.removeAll(nullptr);
    return all;
}

void CListWidge::disableAllButtons()
{
    for (COnOffButton *button : buttons())
        button->setEnabled(false);
}

void CListWidge::attach(QPointer<COnOffButton> &holder, COnOffButton *button)
{
    // Null leaves the earlier button in place rather than detaching it.
    if (!button)
        return;
    holder = button;
    // The button stays disabled until slotSelectionChanged() next works out its state.
    button->setEnabled(false);
    // A click that took the focus would take the selection with it.
    button->setFocusProxy(nullptr);
    button->setFocusPolicy(Qt::NoFocus);
    shareFocusWithButtons();
}

void CListWidge::shareFocusWithButtons()
{
    // Qt offers the focus that a button declines to its parents, unless its proxy has it already.
    // A proxy that stayed would send Tab from the button's place back to the list.
    auto *focused = qobject_cast<CListWidge *>(QApplication::focusWidget());
    for (COnOffButton *button : buttons())
        button->setFocusProxy(focused);
}

void CListWidge::setStore(COnOffButton *button)
{
    attach(m_storeButton, button);
}

void CListWidge::setRecall(COnOffButton *button)
{
    attach(m_recallButton, button);
}

void CListWidge::setClear(COnOffButton *button)
{
    attach(m_clearButton, button);
}

void CListWidge::setUndo(COnOffButton *button)
{
    attach(m_undoButton, button);
}

void CListWidge::setProtect(COnOffButton *button)
{
    attach(m_protectButton, button);
}

void CListWidge::setDragCopyAllowPred(OperationAllowPred *predicate)
{
    adopt(m_copyDropAllowed, predicate);
}

void CListWidge::setDragMoveAllowPred(OperationAllowPred *predicate)
{
    adopt(m_moveDropAllowed, predicate);
}

// Consulted when Store() runs, not for the state of the button; setStoreButtonEnablePred() governs
// that.
void CListWidge::setStoreAllowPred(StoreAllowPred *predicate)
{
    adopt(m_storeAllowed, predicate);
}

void CListWidge::setClearAllowPred(ClearAllowPred *predicate)
{
    adopt(m_clearAllowed, predicate);
}

void CListWidge::setUndoAllowPred(UndoAllowPred *predicate)
{
    adopt(m_undoAllowed, predicate);
}

// Takes effect at the next selection change, as the button is not updated here.
void CListWidge::setRecallButtonEnablePred(ButtonEnablePred *predicate)
{
    adopt(m_recallEnabled, predicate);
}

void CListWidge::setStoreButtonEnablePred(ButtonEnablePred *predicate)
{
    adopt(m_storeEnabled, predicate);
}
