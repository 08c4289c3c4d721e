#pragma once

#include "addons/common/meter/CMeterForm.h"

/// The levels of the 64 inputs, at the console's input meter point. GUI thread only.
class inputMeter : public CMeterForm
{
    Q_OBJECT

public:
    explicit inputMeter(QWidget *parent = nullptr);

public slots:
    void handle_meterModeInputChange(int point);

protected:
    void bindTo(IMemAPI &api) override;
};
