/*
 * Decides whether a popup's new source may be taken: `S_OK` lets it through, and `E_FAIL` means
 * that the user said no. `mustAsk` reads the preferences first, so the question is only put
 * together when it will be shown.
 */
#include "addons/outputportAtt/PatchConfirm.h"

#include "addons/common/FormHelpers.h"
#include "addons/outputportAtt/Layout.h"
#include "addons/outputportAtt/PatchSources.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"
#include "widgets/controls/CPopup.h"

namespace OutputPortAttHelpers {

HRESULT PatchConfirm::confirm(QWidget *popup, int currentValue, int proposedValue)
{
    const auto *patchPopup = qobject_cast<CPopup *>(popup);
    if (!patchPopup || !mustAsk(currentValue, proposedValue))
        return S_OK;

    // `m_api` is not null here, because `mustAsk` returns false without it.
    const auto text = [this](int source) { return m_api->valueText(source, kSourceTable, source); };
    const QString question =
        tr("Change Patch?\n[%1] : %2 -> %3")
            .arg(portName(*patchPopup), text(currentValue), text(proposedValue));
    return askYesNo(qobject_cast<QWidget *>(parent()), tr("Confirmation"), question) ? S_OK
                                                                                     : E_FAIL;
}

bool PatchConfirm::mustAsk(int currentValue, int proposedValue) const
{
    IPrefsQuery *preferences = m_api ? m_api->MAPI_prefs() : nullptr;
    if (!preferences)
        return false;
    // Going from source 5 to 12 replaces a live patch and counts as a steal; going from none to
    // 12, or from 5 to none, does not.
    const bool steals = currentValue != kNoSource && proposedValue != kNoSource;
    return preferences->value(ePrefPatchConfirmation).toBool()
           || (steals && preferences->value(ePrefStealPatchConfirmation).toBool());
}

QString PatchConfirm::portName(const CPopup &popup) const
{
    // The popup's element tells the kind of port. For a card output, `m_number` 1 and index 4 give
    // `S2-5`.
    if (kMixOutPorts.has(popup.element))
        return QString("MIXOUT%1").arg(m_number + 1);
    if (kSlotPorts.has(popup.element))
        return QString("S%1-%2").arg(m_number + 1).arg(popup.index + 1);
    if (kTwoTrackPorts.has(popup.element))
        return "2TR D" + Layout::kTwoTrack.rowName(m_number);
    return {};
}

} // namespace OutputPortAttHelpers
