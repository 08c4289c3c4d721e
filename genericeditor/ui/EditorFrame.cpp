#include "genericeditor/ui/EditorFrame.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize kLargestSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

Qt::WindowFlags frameFlags(const QWidget &editor, bool staysOnTop)
{
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A frame cannot be of the type Qt::Tool; a title bar with only a close button is its look.
    if (staysOnTop)
        return flags | Qt::WindowStaysOnTopHint;
    const bool resizable = editor.minimumSize() != editor.maximumSize();
    return flags | (resizable ? Qt::WindowMinMaxButtonsHint : Qt::WindowMinimizeButtonHint);
}

} // namespace

EditorFrame::EditorFrame(QMdiArea &workspace, QWidget &editor, bool staysOnTop)
    : QMdiSubWindow(workspace.viewport(), frameFlags(editor, staysOnTop))
{
    hide();
    setAttribute(Qt::WA_DeleteOnClose, editor.testAttribute(Qt::WA_DeleteOnClose));
    // Ctrl+W belongs to the menu bar. Claimed twice, it would do nothing.
    for (QAction *action : systemMenu()->actions())
        action->setShortcuts(QList<QKeySequence>());

    if (!editor.testAttribute(Qt::WA_Resized))
        editor.adjustSize();
    // It was made as a window, and a window has a background.
    editor.setAutoFillBackground(true);
    // The workspace looks for a free place of the frame's size. It takes the frame in while that
    // is still empty: moving a frame that holds an editor would lay out its title bar and send
    // the whole editor its font and palette again.
    resize(withFrame(editor.size()));
    workspace.addSubWindow(this);
    setWidget(&editor);
    fitToEditor();
    keepClearOfScrollBars();
}

EditorFrame *EditorFrame::of(const QWidget &editor)
{
    return qobject_cast<EditorFrame *>(editor.parentWidget());
}

QRect EditorFrame::editorGeometry() const
{
    return {isMinimized() ? m_positionWhileOpen : pos(), widget()->size()};
}

void EditorFrame::setEditorGeometry(const QRect &geometry)
{
    move(geometry.topLeft());

    // Under a menu bar a maximised window has no frame around it.
    const QSize whole = mdiArea()->maximumViewportSize();
    const bool fillsWorkspace =
        geometry.topLeft().isNull()
        && (geometry.size() == whole || withFrame(geometry.size()) == whole);
    if (fillsWorkspace && windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        showMaximized();
    } else {
        widget()->resize(geometry.size());
        fitToEditor();
    }
}

void EditorFrame::present()
{
    if (isMinimized())
        showNormal();
    if (isHidden())
        fitToEditor();
    widget()->show();
    show();
    mdiArea()->setActiveSubWindow(this);
    // Activating gives the keyboard only to a window that was not active already.
    const QWidget *focused = QApplication::focusWidget();
    if (isVisible() && !(focused && focused->isVisible() && widget()->isAncestorOf(focused)))
        giveKeyboardTo(*widget());
}

void EditorFrame::giveKeyboardTo(QWidget &editor)
{
    const auto takesIt = [&editor](const QWidget *control) {
        return control && editor.isAncestorOf(control) && control->isVisible()
               && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
    };
    QWidget *control = editor.focusWidget();
    for (QWidget *next = editor.nextInFocusChain(); !takesIt(control) && next != &editor;
         next = next->nextInFocusChain())
        control = next;
    (takesIt(control) ? control : &editor)->setFocus(Qt::ActiveWindowFocusReason);
}

void EditorFrame::scrollIntoView()
{
    const auto reveal = [](QScrollBar *bar, int start, int length, int room) {
        bar->setValue(bar->value() + std::min(start, std::max(start + length - room, 0)));
    };
    const QSize room = mdiArea()->viewport()->size();
    reveal(mdiArea()->horizontalScrollBar(), x(), width(), room.width());
    reveal(mdiArea()->verticalScrollBar(), y(), height(), room.height());
}

QSize EditorFrame::sizeHint() const
{
    return widget() ? withFrame(widget()->size()) : QMdiSubWindow::sizeHint();
}

bool EditorFrame::event(QEvent *event)
{
    const bool handled = QMdiSubWindow::event(event);
    switch (event->type()) {
    case QEvent::ChildRemoved:
        if (!widget())
            retire();
        break;
    case QEvent::LayoutRequest:
        fitToEditor();
        break;
    case QEvent::Move:
        if (!isMinimized())
            m_positionWhileOpen = pos();
        break;
    default:
        break;
    }
    return handled;
}

bool EditorFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::ParentChange:
            if (widget()->parentWidget() != this) {
                retire();
                return false;
            }
            break;
        case QEvent::HideToParent:
            // Minimising hides the editor too.
            if (!isMinimized())
                hide();
            break;
        case QEvent::Resize:
            if (widget()->size() != contentsRect().size())
                fitToEditor();
            break;
        default:
            break;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

QSize EditorFrame::withFrame(QSize editorSize) const
{
    return editorSize.grownBy(contentsMargins()).boundedTo(kLargestSize);
}

void EditorFrame::fitToEditor()
{
    if (!widget() || !isNormal())
        return;
    const QSize size = withFrame(widget()->size());
    setMaximumSize(withFrame(widget()->maximumSize()));
    resize(size);
}

/// The workspace counts the scroll bars as free room, and would put the close button under one.
/// A frame larger than the workspace it puts at its far edge, with the title out of sight.
void EditorFrame::keepClearOfScrollBars()
{
    const QMdiArea *workspace = mdiArea();
    const QSize whole = workspace->maximumViewportSize();
    QSize room = workspace->viewport()->size();
    if (height() > room.height())
        room.setWidth(whole.width() - workspace->verticalScrollBar()->sizeHint().width());
    if (width() > room.width())
        room.setHeight(whole.height() - workspace->horizontalScrollBar()->sizeHint().height());

    const QSize slack = (room - size()).expandedTo({0, 0});
    const QPoint place(std::clamp(x(), 0, slack.width()), std::clamp(y(), 0, slack.height()));
    if (place != pos())
        move(place);
}

void EditorFrame::retire()
{
    if (std::exchange(m_retired, true))
        return;
    setWidget(nullptr);
    // A frame that has closed is no longer the workspace's.
    QMdiArea *workspace = mdiArea();
    if (!workspace || !workspace->subWindowList().contains(this)) {
        deleteLater();
        return;
    }
    // The workspace counts a frame that it has just taken in as the window activated last, seen or
    // not. A frame that closes or is destroyed in its hands it then replaces as the active window,
    // with the window made after it or the first one, which comes forward over the others: the
    // frame of an editor that goes into a page would change the order of every window. Taken out,
    // it is passed over, unless it is the active one; then the window it uncovers takes its place.
    const bool wasActive = workspace->activeSubWindow() == this;
    if (wasActive)
        workspace->setActiveSubWindow(nullptr);
    workspace->removeSubWindow(this);
    if (wasActive) {
        const QList<QMdiSubWindow *> frames = workspace->subWindowList(QMdiArea::StackingOrder);
        const auto top =
            std::ranges::find_if(frames.crbegin(), frames.crend(),
                                 [](const QMdiSubWindow *frame) { return !frame->isHidden(); });
        if (top != frames.crend())
            workspace->setActiveSubWindow(*top);
    }
    deleteLater();
}
