#include "addons/outputpatch/O_Patch.h"

#include "addons/common/patch/PatchRowHeader.h"
#include "addons/outputpatch/Layout.h"
#include "widgets/grid/CGrid.h"

using namespace Patch::Output;

namespace {

// The console numbers these two the other way round.
constexpr uint kTalkbackRow = 39;
constexpr uint kTalkbackSource = 192;
constexpr uint kOscillatorRow = 40;
constexpr uint kOscillatorSource = 191;

} // namespace

O_Patch::O_Patch() : CPatchForm(kWindow)
{
    grid()->setDisabledRects(kDisabledCells);
    grid()->setAltChannelThreshold(Patch::kBusRows);
    grid()->swapChannels(kTalkbackRow, kTalkbackSource, kOscillatorRow, kOscillatorSource);
}

void O_Patch::confirmPatch(const Patch::CPatchEditor &editor,
                           const Patch::PatchChange::Proposal &proposal)
{
    // The cue cannot be patched from here, but a patch that it has is shown and can be cleared.
    if (proposal.row >= kFirstCueRow && proposal.value != 0)
        grid()->setChangeOperationCancelled(true);
    else
        CPatchForm::confirmPatch(editor, proposal);
}
