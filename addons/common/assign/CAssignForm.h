#pragma once

#include "addons/common/CForm.h"
#include "addons/common/assign/AssignLayout.h"

class CAssignSection;
class QGridLayout;

/// A window that assigns channels to groups: the inputs above, the outputs below. A subclass puts
/// its own controls into the two sections. GUI thread only.
class CAssignForm : public CForm
{
    Q_OBJECT

protected:
    /// The layout must outlive the form.
    CAssignForm(QWidget *parent, const Assign::Window &layout);

    CAssignSection &inputs() const { return *m_inputs; }
    CAssignSection &outputs() const { return *m_outputs; }

    /// What to ask before a group, counted from 1, loses its channels.
    virtual QString clearQuestion(int group) const = 0;

private:
    CAssignSection *addSection(QGridLayout *grid, int titleRow, const Assign::Section &layout,
                               const QString &ball);
    void confirmClear(const CAssignSection &section, int row);

    CAssignSection *m_inputs = nullptr;
    CAssignSection *m_outputs = nullptr;
};
