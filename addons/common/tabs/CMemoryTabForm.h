#pragma once

#include "addons/common/tabs/CTabForm.h"

class IMemAPIxtnd;

namespace NSTabCommon {

/// The tabbed window of the console's memories: its scenes and its libraries. No tab is current
/// until the first selection arrives. Closing it warns of what has not been saved.
/// GUI thread only.
class CMemoryTabForm : public CTabForm
{
    Q_OBJECT

public:
    /// -1 before the first selection.
    int currentPage() const;

    void start(int /*page*/) override {}
    /// Selects the page after the event in hand. A page that does not exist changes nothing.
    void postPageSelection(int page);

public slots:
    void showPage(int page) override { postPageSelection(page); }

protected:
    using CTabForm::CTabForm;

    /// The warning to give on closing; empty when all is saved.
    virtual QString unsavedWarning(IMemAPIxtnd &model) const = 0;

    void adoptEditor(QWidget *editor, QWidget *page) override;
    void bindTo(IMemAPI &api) override { CForm::bindTo(api); }
    HRESULT saveState(QVariant *state) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace NSTabCommon
