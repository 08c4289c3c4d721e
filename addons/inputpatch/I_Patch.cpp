/*
 * Edits the source of each input channel in a grid, with two buttons that act on all channels at
 * once. Both handlers first ask through confirm() and touch the window only after a yes. Clearing
 * goes through the grid, while the preset writes to the model directly and then has the grid
 * refresh.
 */
#include "addons/inputpatch/I_Patch.h"

#include "addons/common/FormHelpers.h"
#include "addons/inputpatch/Layout.h"
#include "memapi/IMemAPI.h"
#include "widgets/grid/CGrid.h"

#include <QAbstractButton>
#include <QPointer>

using namespace Patch::Input;

namespace {

// The equalisers' place among the sources: only inserts can take them.
constexpr int kFirstGraphicEqField = 136;
// The range is inclusive: fields 136 to 147, twelve in all.
constexpr int kLastGraphicEqField = 147;

/// The converters one to one, and the effects on the channels after them.
constexpr int presetSource(int channel)
{
    // Channels number from 0 and sources from 1, so channel 0 gets source 1. From channel
    // kConverters on, the slot inputs, which stand between converters and effects in kSources, are
    // skipped.
    constexpr int kConverters = Patch::kAdIn.count + Patch::kAdStereoIn.count;
    return channel + 1 + (channel < kConverters ? 0 : Patch::kSlotIn.count);
}

} // namespace

I_Patch::I_Patch() : CPatchForm(kWindow)
{
    // Applies to this window's grid alone; kSources has no block for these fields.
    grid()->removeFieldRange(kFirstGraphicEqField, kLastGraphicEqField);
    connect(findChild<QAbstractButton *>(kClearAll.name), &QAbstractButton::clicked, this,
            &I_Patch::doClearAll);
    connect(findChild<QAbstractButton *>(kPreset.name), &QAbstractButton::clicked, this,
            &I_Patch::doPreset);
}

bool I_Patch::confirm(const QString &question)
{
    // Taken before the question, because the window can be destroyed while askYesNo() waits. The
    // pointer is then null, and it must be tested after the call, hence the order of the operands.
    const QPointer alive(this);
    return askYesNo(this, "Confirmation", question) && alive;
}

void I_Patch::doClearAll()
{
    if (confirm("Clear All Input Patches?"))
        grid()->clearAll();
}

void I_Patch::doPreset()
{
    // After a failed confirm() this object may be gone, so memAPI() must stay the second operand.
    if (!confirm("Load Factory Presets to All Input Patches?") || !memAPI())
        return;
    TNamedParam patch[] = {{"kPatchInInput/kPatchIn"}, {}};
    // The names must be resolved before at() can give the address for a channel.
    memAPI()->MAPI_resolveAddressTable(patch);
    for (int channel = 0; channel < kWindow.rows.count; ++channel)
        memAPI()->writeValue(patch[0].at(channel), presetSource(channel));
    // One refresh after the loop covers all 64 writes.
    grid()->updateChangedCells();
}
