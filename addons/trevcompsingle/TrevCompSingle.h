#pragma once

#include "addons/common/effect/CAddOnEffectForm.h"

#include <array>

class CPixmapMeter;
class QButtonGroup;

/// The face of the single stereo compressor. What its meters show is the window's own choice,
/// which starts as the gain reduction. GUI thread only.
class TrevCompSingle : public CAddOnEffectForm
{
    Q_OBJECT

public:
    TrevCompSingle();

protected:
    void unitBound(IMemAPI &) override { applyMeterMode(); }

private:
    using MeterPair = std::array<CPixmapMeter *, 2>;

    void addMeters();
    void addMeterSelector();
    void applyMeterMode();

    /// In the order of MeterMode::Pair.
    std::array<MeterPair, 3> m_meters{};
    QButtonGroup *m_modes;
};
