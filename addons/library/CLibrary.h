#pragma once

#include "addons/common/tabs/CMemoryTabForm.h"

/// The console's libraries, as the tabs of one window. GUI thread only.
class CLibrary : public NSTabCommon::CMemoryTabForm
{
    Q_OBJECT

public:
    explicit CLibrary(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {870, 600}; }

public slots:
    /// A page that does not exist selects the first.
    void showPage(int page) override;

protected:
    QString unsavedWarning(IMemAPIxtnd &model) const override;
    void languageChange() override;
};
