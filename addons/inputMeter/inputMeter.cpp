/*
 * Shows the input levels at the point the console reports: bindTo subscribes to kInputPoint after
 * the base class has bound, and each value received goes to setMeterPoint.
 */
#include "addons/inputMeter/inputMeter.h"

#include "memapi/CSimpleNotifier.h"

using namespace MeterLayout;

inputMeter::inputMeter(QWidget *parent) : CMeterForm(parent, kInputPage)
{
    addSwitch("onoff_peakhold", kInputPeakHold, kPeakHoldPicture, kPeakHold);
}

void inputMeter::bindTo(IMemAPI &api)
{
    CMeterForm::bindTo(api);
    CSimpleNotifier::Create(api, this, QString(kInputPoint), 0,
                            &inputMeter::handle_meterModeInputChange);
}

void inputMeter::handle_meterModeInputChange(int point)
{
    setMeterPoint(point, kInputMeters);
}
