#pragma once

#include "addons/common/meter/CMeterForm.h"

/// The levels of the buses, the monitor and the cue, at the console's meter points.
/// GUI thread only.
class outputMeter : public CMeterForm
{
    Q_OBJECT

public:
    explicit outputMeter(QWidget *parent = nullptr);

public slots:
    void handle_meterModeOutputChange(int point);
    void handle_meterModeCueChange(int point);

protected:
    void bindTo(IMemAPI &api) override;
};
