/*
 * Puts a proposed patch change into words and decides whether to ask about it. The constructor
 * reads the current patch and fills in the texts, so it must run before the change takes effect;
 * needsConfirmation() and question() then work from what it stored.
 */
#include "addons/common/patch/PatchChange.h"

#include "addons/common/patch/Destinations.h"
#include "addons/common/patch/PatchRowHeader.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"

namespace Patch {

PatchChange::PatchChange(IMemAPI &api, const GridInfo &grid, const Proposal &proposal,
                         int rowSource)
    : m_api(api), m_proposal(proposal)
{
    if (grid.hasDestinations())
        describeDestination(grid, rowSource);
    else
        describeSource(grid, rowSource);
}

void PatchChange::describeSource(const GridInfo &grid, int rowSource)
{
    m_subject = rowText(grid);
    m_from = text(kInputSourceTexts, rowSource);
    m_to = text(kInputSourceTexts, m_proposal.value);
    m_occupied = rowSource > 0;

    // An equaliser's output is being chosen, so its input is checked too. Among the insert
    // sources, column 140 is 140 - 136 = port 4 of the equalisers, and port 4 of kGraphicEqIn
    // tells which insert feeds it.
    const Port port = portAt(grid.columns, m_proposal.column);
    if (m_proposal.value == 0 || port.ports != &kGraphicEqOut)
        return;
    const int user = currentUser(m_api, kGraphicEqIn.destination, port.number);
    m_alreadyPatched = user > 0;
    m_takenSource = m_to;
    m_takenBy = text(kGraphicEqIn.destination.texts, user);
}

void PatchChange::describeDestination(const GridInfo &grid, int rowSource)
{
    // The column texts count from 1, the columns from 0.
    m_subject = text(grid.columnTexts, m_proposal.column + 1);
    m_to = m_proposal.value != 0 ? rowText(grid) : "NONE";

    const Port port = portAt(grid.columns, m_proposal.column);
    if (!port.ports)
        return;
    const int user = currentUser(m_api, port.ports->destination, port.number);
    m_from = text(port.ports->destination.texts, user);
    m_occupied = user != 0;

    if (m_proposal.value == 0 || port.ports != &kGraphicEqIn)
        return;
    // The insert is about to feed an equaliser, so a source it already returns from is reported.
    m_alreadyPatched = rowSource > 0;
    m_takenSource = text(kInputSourceTexts, rowSource);
    m_takenBy = m_to;
}

QString PatchChange::rowText(const GridInfo &grid) const
{
    // The console's channel labels end with the buses.
    if (grid.columnTexts == kOutputColumnTexts && m_proposal.row >= kBusRows)
        return patchRowLabel(m_proposal.row);
    return text(grid.rowTexts.table, grid.rowTexts.first + m_proposal.row);
}

QString PatchChange::text(TextTable table, int value) const
{
    return m_api.valueText(m_proposal.row, table, value);
}

bool PatchChange::needsConfirmation() const
{
    IPrefsQuery *preferences = m_api.MAPI_prefs();
    if (!preferences)
        return false;
    // Clearing an occupied port, with value 0, takes nothing over and does not count as stealing.
    const bool steals = m_alreadyPatched || (m_occupied && m_proposal.value != 0);
    return preferences->value(ePrefPatchConfirmation).toBool()
           || (steals && preferences->value(ePrefStealPatchConfirmation).toBool());
}

QString PatchChange::question() const
{
    if (!m_alreadyPatched)
        return tr("Change Patch?\n[%1] : %2 -> %3").arg(m_subject, m_from, m_to);
    // arg() fills all places in one pass, so a percent sign within a label is not expanded.
    return tr("Change Patch?\n[%1] : %2 -> %3\n\n%4 Already Patched to %5")
        .arg(m_subject, m_from, m_to, m_takenSource, m_takenBy);
}

} // namespace Patch
