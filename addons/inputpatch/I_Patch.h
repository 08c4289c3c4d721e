#pragma once

#include "addons/common/patch/CPatchForm.h"

/// The source of each input channel. GUI thread only.
class I_Patch : public Patch::CPatchForm
{
public:
    I_Patch();

private:
    void doClearAll();
    void doPreset();
    /// False also when the window has closed while the question was open.
    bool confirm(const QString &question);
};
