/*
 * Fills in the DCA group window that CAssignForm lays out from Layout::kWindow: a name editor goes
 * beside each group row of both sections, tied to the console's short name for that group. The
 * constructor adds the fields, gives the input grid the focus and then sets the title.
 */
#include "addons/dca/DCA_Group_Assign.h"

#include "addons/common/assign/CAssignSection.h"
#include "addons/dca/Layout.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/grid/CGrid.h"

namespace {

void addNameFields(const CAssignSection &section, const QString &stem)
{
    QPalette colors;
    colors.setColor(QPalette::Base, Layout::kNameGround);
    colors.setColor(QPalette::Text, Layout::kNameText);

    for (int row = 0; row < section.layout().groups; ++row) {
        auto *field = new CNameEditor(section.rowHead());
        field->setObjectName(stem + QString::number(row + 1));
        field->setGeometry(Layout::nameField(row));
        field->setPalette(colors);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setFocusPolicy(Qt::ClickFocus);
        field->setAcceptDrops(false);
        field->setMaxLength(TNameObserver::kShortNameLength);

        // The address counts groups from 0 and firstGroup from 1: in the outputs, where firstGroup
        // is 7, row 0 gives 06kDCAName/kNameShort and row 1 gives 07kDCAName/kNameShort.
        const int channel = section.layout().firstGroup - 1 + row;
        TNameObserver::CreateAndConnect(field, QString("0%1kDCAName/kNameShort").arg(channel),
                                        false);
    }
}

} // namespace

DCA_Group_Assign::DCA_Group_Assign(QWidget *parent) : CAssignForm(parent, Layout::kWindow)
{
    addNameFields(inputs(), "dcag_in_name");
    addNameFields(outputs(), "dcag_out_name");
    inputs().grid()->setFocus();
    DCA_Group_Assign::languageChange();
}

QString DCA_Group_Assign::clearQuestion(int group) const
{
    return tr("Clear DCA %1 Assigns?").arg(group);
}

void DCA_Group_Assign::languageChange()
{
    setWindowTitle(tr("DCA Group"));
}
