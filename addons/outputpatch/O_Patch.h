#pragma once

#include "addons/common/patch/CPatchForm.h"

/// Where the buses, the monitor, the talkback and the oscillator go. GUI thread only.
class O_Patch : public Patch::CPatchForm
{
public:
    O_Patch();

protected:
    void confirmPatch(const Patch::CPatchEditor &editor,
                      const Patch::PatchChange::Proposal &proposal) override;
};
