#pragma once

#include "addons/common/assign/CAssignForm.h"

/// Assigns channels to the mute groups, switches the groups' masters, and makes channels safe from
/// them. GUI thread only.
class MUTE_Group_Assign : public CAssignForm
{
    Q_OBJECT

public:
    explicit MUTE_Group_Assign(QWidget *parent = nullptr);

protected:
    QString clearQuestion(int group) const override;
    void languageChange() override;
};
