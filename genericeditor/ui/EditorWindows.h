#pragma once

#include "genericeditor/ui/WindowKey.h"
#include "memapi/TMemLock.h"

#include <QHash>
#include <QMdiArea>
#include <QPointer>

#include <memory>
#include <unordered_map>

class IComponentCore;

/// Keeps track of every editor window from its creation to its destruction, and sees to it that no
/// notification reaches a window's widgets while they are destroyed. GUI thread only.
class EditorWindows : public QObject
{
    Q_OBJECT

public:
    EditorWindows(IComponentCore &core, QObject *parent);

    /// Null while no page is active.
    QMdiArea *workspace() const { return m_workspace; }
    void setWorkspace(QMdiArea *workspace) { m_workspace = workspace; }

    /// The first window of a key is the one that find() answers with.
    void add(QWidget &editor, const WindowKey &key);
    /// A window that is being opened is hidden, but must not be cleared away.
    void setOpening(const QWidget &editor, bool opening);
    /// Forgets the window's key and deletes it from the event loop.
    void discard(QWidget &editor);

    /// Never a closed window that awaits its deletion.
    QWidget *find(const WindowKey &key) const;
    QWidget *active() const;
    /// The editors in the workspace that are not hidden, from back to front.
    QList<QWidget *> shown() const;

    /// 0 for a window that no add-on has created.
    int viewIndexOf(const QWidget &editor) const;
    void setEmbedded(const QWidget &editor, bool embedded);

    /// Shows and activates the window. One that was hidden comes back where it was last closed.
    void present(QWidget &editor, const WindowKey &key, bool restoreGeometry);

    /// Closing leaves the model unlocked: a window may show a warning first, and the console must
    /// be heard for as long as that is open. The deletion that follows takes the lock.
    void closeWindow(QWidget *editor);
    /// Has the workspace close, cascade or tile its windows.
    void arrange(void (QMdiArea::*action)());
    void destroyHiddenWindows();
    void destroyAllWindows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Record
    {
        QWidget *editor = nullptr;
        QString key;
        int viewIndex = 0;
        bool deletesOnClose = false;
        bool embedded = false;
        bool opening = false;
        /// Held from the deferred deletion until the window's widgets are gone.
        std::unique_ptr<TMemLock> deletionLock;
    };

    void closeAll();
    bool isRegistered(const Record &record) const;
    bool awaitsDeletion(const QWidget &editor) const;
    void createdEditorsDestroyedHandler(QObject *editor);

    IComponentCore &m_core;
    QPointer<QMdiArea> m_workspace;
    std::unordered_map<const QObject *, Record> m_records;
    QHash<QString, QWidget *> m_openWindows;
    QHash<QString, QRect> m_closedGeometry;
};
