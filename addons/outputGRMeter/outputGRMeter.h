#pragma once

#include "addons/common/meter/CMeterForm.h"

/// The gain reduction of the buses' compressors. GUI thread only.
class outputGRMeter : public CMeterForm
{
    Q_OBJECT

public:
    explicit outputGRMeter(QWidget *parent = nullptr);

public slots:
    void postInitialize();

protected:
    void bindTo(IMemAPI &api) override;
};
