/*
 * Keeps a record of each editor passed to add(), and an index that leads from a key to one window.
 * An event filter on the editors notes a window's geometry as it closes, and takes the model's
 * lock when a deferred deletion starts; the handler of the destroyed signal erases record and key,
 * which releases that lock. An editor must go through add() before setOpening() or discard(),
 * which expect its record to exist.
 */
#include "genericeditor/ui/EditorWindows.h"

#include "appserver/CAppServer.h"
#include "genericeditor/IComponentCore.h"
#include "genericeditor/ui/EditorFrame.h"
#include "utilities/BasicHelpers.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

/// A minimised frame hides its editor, which is still an open window.
bool isHidden(const QWidget &editor)
{
    const EditorFrame *frame = EditorFrame::of(editor);
    return frame ? frame->isHidden() : editor.isHidden();
}

/// A window that is activated before its page holds an editor keeps the keyboard on its frame,
/// in none of its controls. The editor that then comes into sight in the page takes it over.
void takeKeyboardInPage(QWidget &editor)
{
    if (EditorFrame::of(editor))
        return;
    const QMdiSubWindow *frame = nullptr;
    for (QWidget *widget = editor.parentWidget(); widget && !frame; widget = widget->parentWidget())
        frame = qobject_cast<QMdiSubWindow *>(widget);
    const QWidget *focused = QApplication::focusWidget();
    if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame && focused
        && (focused == frame || focused == frame->widget()))
        EditorFrame::giveKeyboardTo(editor);
}

void destroy(QWidget *editor)
{
    // The frame is looked up while the editor still exists. Deleting the editor may take the frame
    // along; the pointer then turns null and the second delete does nothing.
    const QPointer frame = EditorFrame::of(*editor);
    delete editor;
    delete frame;
}

} // namespace

EditorWindows::EditorWindows(IComponentCore &core, QObject *parent) : QObject(parent), m_core(core)
{}

void EditorWindows::add(QWidget &editor, const WindowKey &key)
{
    // find() passes over a closed window that awaits deletion, so a new window takes its key over
    // here. A second live window of a key gets a record but no entry in the index.
    if (!find(key))
        m_openWindows.insert(key.toString(), &editor);
    // The attribute is read once, here, so it must be set before; awaitsDeletion() compares
    // against this value.
    m_records[&editor] = {.editor = &editor,
                          .key = key.toString(),
                          .viewIndex = key.viewIndex,
                          .deletesOnClose = editor.testAttribute(Qt::WA_DeleteOnClose)};
    connect(&editor, &QObject::destroyed, this, &EditorWindows::createdEditorsDestroyedHandler);
    editor.installEventFilter(this);
}

void EditorWindows::setOpening(const QWidget &editor, bool opening)
{
    m_records.at(&editor).opening = opening;
}

void EditorWindows::discard(QWidget &editor)
{
    // The key goes at once, as the deletion comes later and find() must not return this window
    // until then. If another window holds the key, its entry stays.
    if (const Record &record = m_records.at(&editor); isRegistered(record))
        m_openWindows.remove(record.key);
    editor.deleteLater();
}

QWidget *EditorWindows::find(const WindowKey &key) const
{
    QWidget *editor = m_openWindows.value(key.toString());
    return editor && !awaitsDeletion(*editor) ? editor : nullptr;
}

QWidget *EditorWindows::active() const
{
    const QMdiSubWindow *frame = m_workspace ? m_workspace->currentSubWindow() : nullptr;
    return frame && !frame->isHidden() ? frame->widget() : nullptr;
}

QList<QWidget *> EditorWindows::shown() const
{
    QList<QWidget *> editors;
    if (!m_workspace)
        return editors;
    for (const QMdiSubWindow *frame : m_workspace->subWindowList(QMdiArea::StackingOrder)) {
        if (frame->widget() && !frame->isHidden() && !awaitsDeletion(*frame->widget()))
            editors.append(frame->widget());
    }
    return editors;
}

int EditorWindows::viewIndexOf(const QWidget &editor) const
{
    const auto found = m_records.find(&editor);
    return found != m_records.end() ? found->second.viewIndex : 0;
}

void EditorWindows::setEmbedded(const QWidget &editor, bool embedded)
{
    if (const auto found = m_records.find(&editor); found != m_records.end())
        found->second.embedded = embedded;
}

void EditorWindows::present(QWidget &editor, const WindowKey &key, bool restoreGeometry)
{
    const QRect closed = m_closedGeometry.value(key.toString());
    // This is decided before anything is shown, as showing ends the hidden state. A key without a
    // noted geometry yields a null rectangle, and the window keeps its own.
    const bool restore = restoreGeometry && isHidden(editor) && !closed.isNull();
    if (restore)
        editor.resize(closed.size());

    if (EditorFrame *frame = EditorFrame::of(editor)) {
        if (restore)
            frame->move(closed.topLeft());
        frame->present();
    } else {
        editor.show();
    }
}

void EditorWindows::closeWindow(QWidget *editor)
{
    if (editor && NS_Utilities::cancelPopupWidgets()) {
        CAppServer::PrepareForBusyAction();
        EditorFrame *frame = EditorFrame::of(*editor);
        (frame ? frame : editor)->close();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EditorWindows::arrange(void (QMdiArea::*action)())
{
    const bool closing = action == &QMdiArea::closeAllSubWindows;
    const TMemLock lock(closing ? nullptr : m_core.memApi());
    if (!m_workspace || !NS_Utilities::cancelPopupWidgets())
        return;
    CAppServer::PrepareForBusyAction();
    if (closing)
        closeAll();
    else
        (m_workspace->*action)();
}

void EditorWindows::closeAll()
{
    // A window may ask a question as it closes, and others, even the workspace, may go meanwhile.
    QList<QPointer<QMdiSubWindow>> frames;
    for (QMdiSubWindow *frame : m_workspace->subWindowList())
        frames.append(frame);
    for (const QPointer<QMdiSubWindow> &frame : std::as_const(frames)) {
        if (frame && m_workspace)
            frame->close();
    }
}

void EditorWindows::destroyHiddenWindows()
{
    const IMemAPI *api = m_core.memApi();
    if (!api)
        return;
    const TMemLock lock(api);
    // A window takes the editors embedded in it along, so each search starts afresh.
    while (true) {
        // Editors that share a key with a registered one are not in this index, so they are left
        // alone here.
        const auto hidden = std::ranges::find_if(m_openWindows, [this](const QWidget *editor) {
            return isHidden(*editor) && !m_records.at(editor).opening;
        });
        if (hidden == m_openWindows.end())
            break;
        // The destroyed handler runs within this call and takes the entry out of the index, so the
        // loop comes to an end.
        destroy(*hidden);
    }
}

void EditorWindows::destroyAllWindows()
{
    const TMemLock lock(m_core.memApi());
    while (!m_records.empty()) {
        // A container goes before its pages, which it may still point to.
        QWidget *outermost = m_records.begin()->second.editor;
        // The walk goes up to the top and keeps the last ancestor that has a record.
        for (QWidget *widget = outermost; widget; widget = widget->parentWidget()) {
            if (m_records.contains(widget))
                outermost = widget;
        }
        destroy(outermost);
    }
}

bool EditorWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched->isWidgetType())
        takeKeyboardInPage(*static_cast<QWidget *>(watched));
    if (type != QEvent::Close && type != QEvent::DeferredDelete)
        return false;
    const auto found = m_records.find(watched);
    if (found == m_records.end())
        return false;

    Record &record = found->second;
    // The filter runs ahead of the editor's own close handling, so the geometry is noted even if
    // the close is then refused. Without a frame the position is 0, 0, and present() uses the size
    // alone.
    if (type == QEvent::Close && isRegistered(record)) {
        const EditorFrame *frame = EditorFrame::of(*record.editor);
        m_closedGeometry.insert(record.key,
                                frame ? frame->editorGeometry() : record.editor->rect());
    } else if (type == QEvent::DeferredDelete && !record.embedded) {
        // Kept in the record, the lock outlives this call: it is held while the event deletes the
        // editor, until the destroyed handler erases the record.
        record.deletionLock = std::make_unique<TMemLock>(m_core.memApi());
    }
    return false;
}

bool EditorWindows::isRegistered(const Record &record) const
{
    return m_openWindows.value(record.key) == record.editor;
}

bool EditorWindows::awaitsDeletion(const QWidget &editor) const
{
    // Qt clears the attribute when a close has scheduled the deletion.
    for (const QWidget *widget = &editor; widget; widget = widget->parentWidget()) {
        // A parent that awaits deletion counts too, since it will take the editor along. An editor
        // recorded without the attribute does not count by itself, as its absence means nothing
        // there.
        const auto found = m_records.find(widget);
        if (found != m_records.end() && found->second.deletesOnClose
            && !widget->testAttribute(Qt::WA_DeleteOnClose))
            return true;
    }
    return false;
}

void EditorWindows::createdEditorsDestroyedHandler(QObject *editor)
{
    const IMemAPI *api = m_core.memApi();
    if (api)
        api->MAPI_suspendNotifications(true);
    {
        // The record leaves the map but lives to the end of this block. Its lock is therefore
        // released after the children are gone and before notifications resume.
        const auto node = m_records.extract(editor);
        if (isRegistered(node.mapped()))
            m_openWindows.remove(node.mapped().key);
        // Children still left would otherwise be deleted after this signal, with notifications
        // back on and the lock released. Deleting one may remove siblings too, so the first is
        // fetched anew each time.
        while (!editor->children().isEmpty())
            delete editor->children().first();
    }
    if (api)
        api->MAPI_suspendNotifications(false);

    if (m_workspace && !m_workspace->activeSubWindow())
        m_workspace->setFocus();
}
