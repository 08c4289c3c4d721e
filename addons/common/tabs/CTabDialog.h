#pragma once

#include "addons/common/tabs/CTabForm.h"

namespace NSTabCommon {

/// The tabbed window of the patch editors and of the meters. It makes a page's editor only after
/// the event in hand, so a page may be asked for while the component is still setting the window
/// up. GUI thread only.
class CTabDialog : public CTabForm
{
    Q_OBJECT

public:
    /// The name is also the caption.
    CTabDialog(QWidget *parent, const QString &name);

    void addPage(const QUuid &id, const QString &title);
    void setTabDisabledFontColor(const QColor &color);

    HRESULT saveCurrentTab(QVariant *out) { return CTabForm::saveState(out); }
    HRESULT restoreCurrentTab(const QVariant *in);

public slots:
    /// Requests the page. A negative number shows page -ipage - 1 at once.
    void showPage(int ipage) override;

protected:
    void pageVisited(int page) override;
    void adoptEditor(QWidget *editor, QWidget *page) override;
    HRESULT restoreState(const QVariant *state) override { return restoreCurrentTab(state); }
};

} // namespace NSTabCommon
