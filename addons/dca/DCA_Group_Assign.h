#pragma once

#include "addons/common/assign/CAssignForm.h"

/// Assigns channels to the DCA groups, and names the groups. GUI thread only.
class DCA_Group_Assign : public CAssignForm
{
    Q_OBJECT

public:
    explicit DCA_Group_Assign(QWidget *parent = nullptr);

protected:
    QString clearQuestion(int group) const override;
    void languageChange() override;
};
