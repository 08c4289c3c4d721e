#pragma once

#include "addons/common/effect/CAddOnEffectForm.h"

#include <array>

class StateDisplayWidget;

/// The face of the two-channel compressor. GUI thread only.
class VANTO : public CAddOnEffectForm
{
    Q_OBJECT

public:
    VANTO();

private:
    static constexpr int kChannels = 2;

    void linkButtonPushed();

    std::array<StateDisplayWidget *, kChannels> m_linkLamps{};
};
