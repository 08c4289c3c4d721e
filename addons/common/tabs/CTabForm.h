#pragma once

#include "addons/common/CForm.h"
#include "artwork/theme/Theme.h"

#include <QList>
#include <QUuid>

#include <functional>

class CHVTabWidget;
class IClientServices;
class QStackedWidget;

namespace NSTabCommon {

/// One page of a tabbed window.
struct tabDialogInfo
{
    /// The editor that fills the page; null for a page that the window fills itself.
    QUuid id;
    int view = 1;
    QWidget *page = nullptr;
    bool created = false;
};

/// The names and measures of a tabbed window's own widgets.
struct TabFrame
{
    const char *layoutName;
    const char *tabWidgetName;
    const char *stackName;
    int tabWidth = 130;
    /// Where the pages begin inside the tab widget.
    QPoint stackOrigin;
    QColor background = Theme::kWindow;
};

/// A window whose tabs show the editors of other add-ons. A page asks the component for its editor
/// when it is first visited and keeps it from then on; without one it stays empty, and asks again
/// at the next visit, or when the window comes into sight if the workspace could not be seen.
/// GUI thread only.
class CTabForm : public CForm
{
    Q_OBJECT

public:
    /// Without the services every page stays empty.
    void setServices(IClientServices *services) { m_services = services; }

    int pageCount() const { return int(m_pages.size()); }
    CHVTabWidget *tabWidget() const { return m_tabWidget; }

    /// The component has made the window for the menu item of that page.
    virtual void start(int page) { showPage(page); }

public slots:
    /// Fills the page and changes to its tab.
    virtual void showPage(int page);

protected:
    CTabForm(QWidget *parent, const QString &name, const TabFrame &frame);

    /// Adds an empty page, without a tab title.
    QWidget *appendPage(const QString &name, const QUuid &editor = {}, int view = 1);
    QStackedWidget *stack() const { return m_stack; }
    IClientServices *services() const { return m_services; }

    /// Fills the page if it is still empty. The window may be gone afterwards.
    void createPage(int page);
    /// For a caller that asks for the editor itself: one visit makes one attempt.
    void changeTabOnly(int page);
    /// Runs `request` after the event in hand and after earlier requests, if the window still
    /// lives.
    void post(std::function<void()> request);

    /// The tab has been changed by a click or a restored layout.
    virtual void pageVisited(int page) { createPage(page); }
    /// Takes a new editor out of the workspace.
    virtual void adoptEditor(QWidget *editor, QWidget *page);

    /// The embedded editors are bound by the component.
    void bindTo(IMemAPI &) override {}
    HRESULT saveState(QVariant *state) override;
    HRESULT restoreState(const QVariant *state) override;
    void showEvent(QShowEvent *event) override;

private:
    bool workspaceIsVisible() const;

    CHVTabWidget *m_tabWidget;
    QStackedWidget *m_stack;
    QList<tabDialogInfo> m_pages;
    IClientServices *m_services = nullptr;
    bool m_changingTabOnly = false;
    /// The component hands out no editor while its workspace cannot be seen.
    bool m_awaitsSight = false;
};

} // namespace NSTabCommon
