#pragma once

#include "addons/common/effect/CAddOnEffectForm.h"

/// The face of the stereo compressor: one channel with two level meters. GUI thread only.
class VANTOS : public CAddOnEffectForm
{
    Q_OBJECT

public:
    VANTOS();
};
