#pragma once

#include "addons/common/meter/CMeterForm.h"

/// The gain reduction of either the compressors or the gates of 56 inputs. GUI thread only.
class inputGRMeter : public CMeterForm
{
    Q_OBJECT

public:
    explicit inputGRMeter(QWidget *parent = nullptr);

public slots:
    void habdle_meterModeCompChange(int state);
    void habdle_meterModeGateChange(int state);

protected:
    void bindTo(IMemAPI &api) override;

private:
    void followButton(bool isComp, int state);
    COnOffButton *button(bool isComp) const { return isComp ? m_comp : m_gate; }

    StateDisplayWidget *m_modeLabel;
    COnOffButton *m_gate;
    COnOffButton *m_comp;
};
