/*
 * Steps sample counts in integer arithmetic, by way of tenths.
 */
#include "widgets/binding/SampleTime.h"

qint64 stepSampleTime(int samples, int tenths, double samplesPerUnit)
{
    const auto samplesPerTenUnits = qint64(samplesPerUnit * 10);
    if (samplesPerTenUnits <= 0)
        return samples;
    // 44100 samples at 44100 per unit, moved by 1 tenth: 1000, 10, then 48510.
    const qint64 thousandths = qint64(samples) * 10000 / samplesPerTenUnits;
    const qint64 roundedTenths = (thousandths + 50) / 100;
    return (roundedTenths + tenths) * qint64(samplesPerUnit * 1000) / 10000;
}
