/*
 * Sets the output meters to the kComp point, after the base class has bound the form.
 */
#include "addons/outputGRMeter/outputGRMeter.h"

using namespace MeterLayout;

outputGRMeter::outputGRMeter(QWidget *parent) : CMeterForm(parent, kOutputGRPage) {}

void outputGRMeter::bindTo(IMemAPI &api)
{
    CMeterForm::bindTo(api);
    postInitialize();
}

void outputGRMeter::postInitialize()
{
    setMeterPoint(kComp, kOutputMeters);
}
