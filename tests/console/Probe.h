/*
 * Defines a widget that binds to a parameter and notes what it is told, for tests to compare. Raw
 * data goes into readings and parameter changes into values, and the afterProcess hook then lets a
 * test react on the spot.
 */
#pragma once

#include "console/parameters/Reading.h"
#include "memapi/TMemProxy.h"

#include <QWidget>

#include <functional>
#include <vector>

/// The least bound widget: it notes what it is told.
class Probe : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    explicit Probe(const QString &name = {}, QWidget *parent = nullptr) : QWidget(parent)
    {
        TMemProxy::setNamedAddress(name);
    }
    // Cuts the connections while the probe's own members still exist, so that no report reaches
    // one that is half destroyed.
    ~Probe() override { cutConnections(); }

    void connectMemAPI() override { observeParameter(); }
    // Needs a binding first, which sets memAPI and the address.
    void requestStream(bool on) { memAPI->MAPI_reqMeterData(on, this, element, index, channel); }

    std::vector<int> values;
    std::vector<Console::Reading> readings;
    std::function<void()> afterProcess = [] {};
};

inline void Probe::process(const quint8 *rawData, int, quint32)
{
    // Raw data is taken before beginProcess() is asked, so a probe without a parameter notes it
    // too. Four bytes must be there, as the length is not looked at.
    if (rawData)
        readings.push_back({rawData[0], rawData[1], rawData[2], rawData[3]});
    else if (beginProcess())
        values.push_back(readParameter());
    else
        return;
    afterProcess();
}
