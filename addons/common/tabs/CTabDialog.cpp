#include "addons/common/tabs/CTabDialog.h"

#include "addons/common/FormHelpers.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QStackedWidget>

namespace NSTabCommon {
namespace {

constexpr QSize kFirstSize{711, 601};
constexpr TabFrame kFrame{.layoutName = "MeterWindowLayout",
                          .tabWidgetName = "TabWidget",
                          .stackName = "pageStack",
                          .tabWidth = 116,
                          .stackOrigin = {19, 42}};

/// Turns a page into the number that shows it at once, and back.
constexpr int atOnce(int page)
{
    return -(page + 1);
}

} // namespace

CTabDialog::CTabDialog(QWidget *parent, const QString &name) : CTabForm(parent, name, kFrame)
{
    setWindowTitle(name);
    resize(kFirstSize);
}

void CTabDialog::addPage(const QUuid &id, const QString &title)
{
    appendPage(QString("page%1").arg(pageCount()), id);
    const QString titles = tabWidget()->titleString();
    tabWidget()->setTitleString(titles.isEmpty() ? title : titles + ';' + title);
}

void CTabDialog::setTabDisabledFontColor(const QColor &color)
{
    tabWidget()->setDisablFontColor(color);
}

HRESULT CTabDialog::restoreCurrentTab(const QVariant *in)
{
    if (!in)
        return E_FAIL;
    if (const std::optional<int> page = savedIndex(*in, pageCount())) {
        // The request that follows wins over those that are still on their way.
        changeTabOnly(*page);
        showPage(*page);
    }
    return S_OK;
}

void CTabDialog::showPage(int ipage)
{
    if (ipage >= 0)
        post([this, ipage] { showPage(atOnce(ipage)); });
    else if (atOnce(ipage) < pageCount())
        CTabForm::showPage(atOnce(ipage));
}

void CTabDialog::pageVisited(int page)
{
    // Were this request to change the tab as well, two of them would switch tabs for ever.
    post([this, page] { createPage(page); });
}

void CTabDialog::adoptEditor(QWidget *editor, QWidget *page)
{
    // The editor's first values and any further request are already on their way. Until they are
    // through, laying the page out and painting it would be in vain.
    if (!stack()->isAncestorOf(focusWidget())) {
        stack()->hide();
        post([this] { stack()->show(); });
    }
    CTabForm::adoptEditor(editor, page);
    setBackgroundColor(editor, kFrame.background);
}

} // namespace NSTabCommon
