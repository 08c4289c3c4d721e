#include "addons/inputGRMeter/inputGRMeter.h"

#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"

using namespace MeterLayout;

namespace {

/// Outlives the windows, but is kept in neither layout nor session.
bool meterModeComp = false;

} // namespace

inputGRMeter::inputGRMeter(QWidget *parent)
    : CMeterForm(parent, kInputGRPage),
      m_modeLabel(addDisplay("label_CompGr", kTitleField, kModePicture)),
      m_gate(addSwitch("onoff_gate", kGateButton, kGatePicture)),
      m_comp(addSwitch("onoff_comp", kCompButton, kCompPicture))
{
    m_comp->setInvertedLogic(true);
    connect(m_comp, &COnOffButton::stateChanged, this, &inputGRMeter::habdle_meterModeCompChange);
    connect(m_gate, &COnOffButton::stateChanged, this, &inputGRMeter::habdle_meterModeGateChange);
}

void inputGRMeter::bindTo(IMemAPI &api)
{
    CMeterForm::bindTo(api);

    // Only a change of mode sets up the buttons, the label and the meters.
    const bool isComp = meterModeComp;
    followButton(!isComp, Qt::Checked);
    button(isComp)->setChecked(true);
}

void inputGRMeter::habdle_meterModeCompChange(int state)
{
    followButton(true, state);
}

void inputGRMeter::habdle_meterModeGateChange(int state)
{
    followButton(false, state);
}

void inputGRMeter::followButton(bool isComp, int state)
{
    if (isComp == meterModeComp) {
        button(isComp)->setChecked(true);
    } else if (state == Qt::Checked) {
        // First, because switching the buttons calls this again.
        meterModeComp = isComp;
        button(!isComp)->setChecked(false);
        button(isComp)->setChecked(true);
        const Dynamics mode = isComp ? kComp : kGate;
        m_modeLabel->setValue(mode);
        setMeterPoint(mode, kInputMeters);
    }
}
