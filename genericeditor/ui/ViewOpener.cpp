/*
 * Opens the views of an add-on. Each descriptor is copied into a View and freed, then open() looks
 * for an existing window of that key or has the add-on create one, which it registers and, if it
 * belongs in the workspace, puts in a frame. Creation runs under the model's lock, showing without
 * it. Add-on code may destroy editors, so the pointers to them are guarded and tested again.
 */
#include "genericeditor/ui/ViewOpener.h"

#include "appserver/CAppServer.h"
#include "artwork/theme/Fonts.h"
#include "genericeditor/IComponentCore.h"
#include "genericeditor/com/ComponentModule.h"
#include "genericeditor/ui/EditorFrame.h"
#include "genericeditor/ui/EditorWindows.h"
#include "genericeditor/ui/ScopedDescriptor.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/TMemLock.h"
#include "utilities/BasicHelpers.h"

#include <QScopeGuard>

namespace {

constexpr int kEditorPointSize = 8;

/// A descriptor that has been handed over goes back to its owner.
ScopedDescriptor describe(IGenericEditorPluginInterface &plugin, int index,
                          const ViewRequest &request)
{
    const bool own = request.modifiers & NS_Utilities::kControlButton;
    ScopedDescriptor descriptor =
        describeView(plugin, index, own ? Describe::Own : Describe::AllowingHandOver);
    if (descriptor && descriptor->owner)
        descriptor.get_deleter().plugin = descriptor->owner;
    return descriptor;
}

void applyEditorFont(QWidget &editor)
{
    // A font that the editor set itself keeps its family and changes size alone, say from 11 to 8
    // points. A size given in pixels reports -1 points and is left as it is.
    if (!editor.testAttribute(Qt::WA_SetFont)) {
        editor.setFont(Theme::namedFont({}, kEditorPointSize));
    } else if (QFont font = editor.font(); font.pointSize() > 0) {
        font.setPointSize(kEditorPointSize);
        editor.setFont(font);
    }
}

} // namespace

/// What is needed of a descriptor after it has been freed.
struct ViewOpener::View
{
    static std::optional<View> read(IGenericEditorPluginInterface &plugin, int index,
                                    const ViewRequest &request)
    {
        const ScopedDescriptor descriptor = describe(plugin, index, request);
        if (!descriptor)
            return {};
        const int number = index & kViewIndexMask;
        return View{
            .owner = descriptor->owner ? descriptor->owner : &plugin,
            .key = {descriptor->viewIndex > 0 ? descriptor->viewIndex : number, descriptor->id},
            .showIndex = descriptor->ownerIndex != 0 ? descriptor->ownerIndex : number,
            .title = descriptor->caption ? *descriptor->caption : ComponentModule::productName(),
            .flags = descriptor->flags,
            .skipsLimit = descriptor->skipResourceCheck != 0,
        };
    }

    bool has(int anyOfFlags) const { return flags & anyOfFlags; }

    bool isTransient(const ViewRequest &request) const
    {
        return has(eNotInWorkspace) && !(has(eReturnWidget) && request.wantsWidget);
    }

    IGenericEditorPluginInterface *owner = nullptr;
    WindowKey key;
    int showIndex = 0;
    QString title;
    int flags = 0;
    bool skipsLimit = false;
};

ViewOpener::ViewOpener(IComponentCore &core, EditorWindows &windows)
    : m_core(core), m_windows(windows)
{}

QWidget *ViewOpener::openViews(IGenericEditorPluginInterface &plugin, const ViewRequest &request)
{
    if (!m_core.memApi())
        return nullptr;
    showNormalBeforeOpen(plugin, request);

    const bool defaults = request.index == 0;
    // Index 0 stands for the views that open by default: a count of 3 reads views 1, 2 and 3 and
    // skips those without the flag. Any other index is read once.
    const int count = defaults ? plugin.editorCount(nullptr) : 1;
    QPointer<QWidget> last;
    for (int i = 0; i < count; ++i) {
        const auto view = View::read(plugin, defaults ? i + 1 : request.index, request);
        if (!view || (defaults && !view->has(eOpenByDefault))
            || (request.fromLayout && view->has(eAction | eNotInWorkspace)))
            continue;
        const Outcome outcome = open(*view, request);
        if (outcome.editor)
            last = outcome.editor;
        // A view that was run and discarded ends the round, even if further defaults would follow.
        if (outcome.wasTransient)
            break;
    }
    return last;
}

void ViewOpener::showNormalBeforeOpen(IGenericEditorPluginInterface &plugin,
                                      const ViewRequest &request)
{
    // An editor handed out unseen goes into its caller's page, and a reopening gives each window
    // the state that it was saved in: neither opens a window over the active one.
    if (!request.show || request.fromLayout)
        return;
    const QWidget *active = m_windows.active();
    EditorFrame *frame = active ? EditorFrame::of(*active) : nullptr;
    if (!frame || !frame->isMaximized())
        return;
    // A particular view that will not lie among the ordinary windows leaves the active one
    // maximized. For the defaults this is not looked up.
    if (request.index != 0) {
        const std::optional<View> view = View::read(plugin, request.index, request);
        if (view && view->has(eNotInWorkspace | eAction | eStaysOnTop))
            return;
    }
    frame->showNormal();
}

ViewOpener::Outcome ViewOpener::open(const View &view, const ViewRequest &request)
{
    // Closing has to come before the lock, as a window may show a warning first.
    if (view.has(eExclusiveView))
        closeOtherViews(view, request);

    // The optional lets the lock go early on the paths below; an action passes null and runs
    // unlocked.
    std::optional<TMemLock> lock(std::in_place, view.has(eAction) ? nullptr : m_core.memApi());
    if (!view.has(eNotInWorkspace | eAction))
        CAppServer::PrepareForBusyAction();

    // Add-on code may run the event loop, in which any window can be destroyed.
    QPointer<QWidget> editor = view.has(eSingleInstance) ? m_windows.find(view.key) : nullptr;
    const bool isNew = !editor;
    if (isNew) {
        if (!m_windows.workspace())
            return {};
        // When the quota check fails, hidden windows are destroyed, yet this view is not opened
        // even then.
        if (!view.has(eAction) && !view.skipsLimit && !m_limit.checkHandleQuota()) {
            m_windows.destroyHiddenWindows();
            lock.reset();
            WindowLimit::warn(m_windows.workspace()->parentWidget(), view.title);
            return {};
        }
        editor = create(view);
    }
    if (!editor)
        return {};

    // A new editor is hidden, and destroyHiddenWindows() could remove it if add-on code runs the
    // event loop. The guard clears the mark on every return, unless the editor and its record are
    // gone.
    m_windows.setOpening(*editor, true);
    const auto opened = qScopeGuard([&] {
        if (editor)
            m_windows.setOpening(*editor, false);
    });

    if (isNew) {
        IEditorExtensions *extensions = view.owner->editorExtensions(editor, nullptr);
        if (extensions)
            extensions->setMemAPI(m_core.memApi());
        if (editor && view.isTransient(request)) {
            lock.reset();
            if (extensions)
                extensions->execute();
            if (editor)
                m_windows.discard(*editor);
            return {.wasTransient = true};
        }
        if (editor && !view.has(eNotInWorkspace))
            place(*editor, view, request);
    }
    lock.reset();

    if (editor)
        view.owner->showView(editor, view.showIndex);
    // A new window in the workspace keeps the geometry that place() gave it; a hidden one that is
    // reused returns to where it was closed.
    if (editor && request.show)
        m_windows.present(*editor, view.key, !isNew || view.has(eNotInWorkspace));
    // Scrolling in the middle of a layout would displace the windows that are still to come.
    EditorFrame *frame = editor ? EditorFrame::of(*editor) : nullptr;
    if (frame && request.show && !isNew && !request.fromLayout)
        frame->scrollIntoView();
    return {.editor = editor};
}

void ViewOpener::closeOtherViews(const View &view, const ViewRequest &request)
{
    // Views count from 1 to the count inclusive: with three views and a request for 2, the open
    // windows of 1 and 3 are closed.
    for (int index = 1, count = view.owner->editorCount(nullptr); index <= count; ++index) {
        if (index == request.index)
            continue;
        const ScopedDescriptor other = describe(*view.owner, index, request);
        if (QWidget *editor = other ? m_windows.find({index, other->id}) : nullptr)
            m_windows.closeWindow(editor);
    }
}

QWidget *ViewOpener::create(const View &view)
{
    QWidget *editor = view.owner->createEditor(view.key.viewIndex, nullptr);
    if (!editor)
        return nullptr;
    applyEditorFont(*editor);
    // This must precede add(), which records the attribute. It applies to the first window of a
    // key, as find() could not lead back to a second one.
    if (view.has(eHideOnClose) && !m_windows.find(view.key))
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
    m_windows.add(*editor, view.key);
    return editor;
}

void ViewOpener::place(QWidget &editor, const View &view, const ViewRequest &request)
{
    QMdiArea *workspace = m_windows.workspace();
    // The page may have gone while the add-on created the editor, and an editor that already has a
    // parent gets no frame.
    if (!workspace || editor.parentWidget())
        return;
    auto *frame = new EditorFrame(*workspace, editor, view.has(eStaysOnTop));
    if (request.geometry)
        frame->setEditorGeometry(*request.geometry);
}
