/*
 * Shows the editors of other add-ons as pages of a tabbed window and opens them on demand.
 * showPage first lets createPage fetch the editor, adoptEditor place it and fillWith lay it out,
 * then changes the tab; a tab change from elsewhere reaches createPage through tabChanged and
 * pageVisited. Opening an editor can end the window, so the code that goes on afterwards checks a
 * QPointer first.
 */
#include "addons/common/tabs/CTabForm.h"

#include "addons/common/FormHelpers.h"
#include "interfaces/IClientServices.h"
#include "memapi/H_Guard.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QGridLayout>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVariant>

#include <utility>

namespace NSTabCommon {
namespace {

constexpr int kMargin = 11;

/// A request on its way through the dispatcher. As the window's child it ends with the window.
class ShowPageAction : public QObject
{
public:
    ShowPageAction(QObject *window, std::function<void()> request)
        : QObject(window), m_request(std::move(request))
    {}

    static void deliver(QObject *object)
    {
        // The request may end the window, so it must not run inside the window's child.
        const auto request = std::move(static_cast<ShowPageAction *>(object)->m_request);
        delete object;
        request();
    }

private:
    std::function<void()> m_request;
};

} // namespace

CTabForm::CTabForm(QWidget *parent, const QString &name, const TabFrame &frame)
    : CForm(parent, name), m_tabWidget(new CHVTabWidget(this, frame.tabWidgetName)),
      m_stack(new QStackedWidget(m_tabWidget))
{
    setBackgroundColor(this, Theme::kTabGround);
    fillWith(this, m_tabWidget, kMargin)->setObjectName(frame.layoutName);

    m_stack->setObjectName(frame.stackName);
    m_stack->move(frame.stackOrigin);

    setBackgroundColor(m_tabWidget, frame.background);
    m_tabWidget->setTitleString({});
    m_tabWidget->setTabWidth(frame.tabWidth);
    m_tabWidget->setEnblFontColor(Theme::kTabText);
    m_tabWidget->setDisablFontColor(Theme::kTabTextInactive);
    m_tabWidget->setTabBGColour(Theme::kTabGround);
    m_tabWidget->setAnchor(true);
    m_tabWidget->setWidgetStackAnchor(true);

    // The stack follows each tab change, but under changeTabOnly the visit is left out, so
    // showPage does not ask twice for an editor that failed to open.
    connect(m_tabWidget, &CHVTabWidget::tabChanged, this, [this](int page) {
        m_stack->setCurrentIndex(page);
        if (!m_changingTabOnly)
            pageVisited(page);
    });
}

void CTabForm::showPage(int page)
{
    const QPointer alive(this);
    createPage(page);
    if (alive)
        changeTabOnly(page);
}

void CTabForm::changeTabOnly(int page)
{
    const QScopedValueRollback changing(m_changingTabOnly, true);
    m_tabWidget->changeTab(page);
}

// The stack and m_pages grow together, so one index serves the tab, the stacked widget and the
// entry here.
QWidget *CTabForm::appendPage(const QString &name, const QUuid &editor, int view)
{
    auto *page = new CPanel(m_stack, name);
    m_stack->addWidget(page);
    m_pages.append({.id = editor, .view = view, .page = page});
    return page;
}

void CTabForm::createPage(int page)
{
    // This is a copy, and for a page out of range it has a null id, so such a page ends at the
    // next test.
    const tabDialogInfo info = m_pages.value(page);
    if (info.created || info.id.isNull() || !m_services)
        return;

    // The window may close while the component warns of its window limit.
    const QPointer alive(this);
    QWidget *editor = nullptr;
    if (m_services->openEditor(&info.id, info.view, &editor, nullptr, false) != S_OK || !editor
        || !alive) {
        // A window that the component reopens while the page is hidden comes into sight later.
        if (alive && !workspaceIsVisible())
            m_awaitsSight = true;
        return;
    }
    // Set only after success, so a failed page is tried again at its next visit, and before
    // adoptEditor, so a visit during the adoption opens no second editor. It goes to m_pages
    // because info is a copy.
    m_pages[page].created = true;
    adoptEditor(editor, info.page);
    fillWith(info.page, editor);
}

void CTabForm::post(std::function<void()> request)
{
    H_Guard::post(new ShowPageAction(this, std::move(request)), &ShowPageAction::deliver);
}

void CTabForm::adoptEditor(QWidget *editor, QWidget *page)
{
    const QPoint origin;
    m_services->reparentEditor(editor, page, &origin, true);
}

void CTabForm::showEvent(QShowEvent *event)
{
    CForm::showEvent(event);
    // The flag is cleared before the retry, which may set it again. The page is the one that is
    // current when the request runs.
    if (std::exchange(m_awaitsSight, false))
        post([this] { pageVisited(m_tabWidget->tabId()); });
}

bool CTabForm::workspaceIsVisible() const
{
    QWidget *workspace = nullptr;
    return m_services && m_services->workspace(&workspace) == S_OK && workspace
           && workspace->isVisible();
}

HRESULT CTabForm::saveState(QVariant *state)
{
    if (!state)
        return E_FAIL;
    *state = m_tabWidget->tabId();
    return S_OK;
}

HRESULT CTabForm::restoreState(const QVariant *state)
{
    if (!state)
        return E_FAIL;
    // If savedIndex yields none, the tab stays and the result is still S_OK. changeTab runs
    // without m_changingTabOnly, so a change of tab here also visits the restored page.
    if (const std::optional<int> page = savedIndex(*state, pageCount()))
        m_tabWidget->changeTab(*page);
    return S_OK;
}

} // namespace NSTabCommon
