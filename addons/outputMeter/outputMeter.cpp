/*
 * Shows the output page and lets the model choose where it is metered. Two notifiers watch
 * separate point parameters, one for the buses and one for monitor and cue, and each handler
 * passes the new value on to its own set of meters.
 */
#include "addons/outputMeter/outputMeter.h"

#include "memapi/CSimpleNotifier.h"

using namespace MeterLayout;

outputMeter::outputMeter(QWidget *parent) : CMeterForm(parent, kOutputPage)
{
    addSwitch("onoff_peakhold2", kOutputPeakHold, kPeakHoldPicture, kPeakHold);
}

void outputMeter::bindTo(IMemAPI &api)
{
    CMeterForm::bindTo(api);
    CSimpleNotifier::Create(api, this, QString(kOutputPoint), 0,
                            &outputMeter::handle_meterModeOutputChange);
    CSimpleNotifier::Create(api, this, QString(kCuePoint), 0,
                            &outputMeter::handle_meterModeCueChange);
}

void outputMeter::handle_meterModeOutputChange(int point)
{
    setMeterPoint(point, kOutputMeters);
}

void outputMeter::handle_meterModeCueChange(int point)
{
    setMeterPoint(point, kMonitorCueMeters);
}
