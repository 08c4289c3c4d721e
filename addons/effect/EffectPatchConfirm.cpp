/*
 * Decides whether a patch picked in a popup goes through: S_OK lets it, E_FAIL refuses it.
 * confirm() collects the texts for the old and the new value and passes them to question(), where
 * the input and the output class word the dialog and report whether a patch is replaced. That
 * report and two preferences then settle whether the user is asked at all.
 */
#include "addons/effect/EffectPatchConfirm.h"

#include "addons/common/FormHelpers.h"
#include "addons/effect/Layout.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"
#include "widgets/controls/CPopup.h"

#include <QPointer>

namespace {

constexpr int kSourceTable = 15;

/// The values of an output patch that stand for the channels of one element.
struct Destinations
{
    int first;
    int last;
    int element;
};

// The runs include both ends and follow each other without a gap from 1 to 159.
constexpr Destinations kDestinations[] = {
    {.first = 1, .last = 64, .element = 125},
    {.first = 65, .last = 120, .element = 126},
    {.first = 121, .last = 156, .element = 133},
    {.first = 157, .last = 159, .element = 134},
};

// Destination 70 falls in the second run, so index 5 of element 126 is read. A value outside the
// runs, such as 0, gives 0, which counts as no source.
int sourceOf(IMemAPI &api, int destination)
{
    for (const Destinations &run : kDestinations) {
        if (destination >= run.first && destination <= run.last)
            return api.readValue({run.element, 0, destination - run.first});
    }
    return 0;
}

} // namespace

EffectPatchConfirm::EffectPatchConfirm(IMemAPI &api, CPopup &popup, const char *prefix, int table)
    : QObject(&popup), m_api(api), m_popup(popup), m_prefix(prefix), m_table(table)
{
    popup.setUserConfirmAction(this);
}

HRESULT EffectPatchConfirm::confirm(QWidget *, int current, int proposed)
{
    // Without preferences the change goes through unasked.
    IPrefsQuery *preferences = m_api.MAPI_prefs();
    if (!preferences)
        return S_OK;

    // Unit 2 with popup index 0 gives "FXIN 3L". A unit out of range leaves the label empty.
    const int unit = m_popup.channel;
    QString label;
    if (unit >= 0 && unit < Layout::kUnits)
        label = QString::asprintf("%s %d%c", m_prefix, unit + 1, m_popup.index == 0 ? 'L' : 'R');
    const auto [text, replaces] = question({.current = current,
                                            .proposed = proposed,
                                            .label = label,
                                            .from = m_api.valueText(unit, m_table, current),
                                            .to = m_api.valueText(unit, m_table, proposed)});
    // The first preference asks about every change. The second asks only when a patch is replaced,
    // and not when the pick is 0.
    const bool ask =
        preferences->value(ePrefPatchConfirmation).toBool()
        || (preferences->value(ePrefStealPatchConfirmation).toBool() && proposed != 0 && replaces);
    if (!ask)
        return S_OK;

    // While the question is open the window may close, or move on to a unit that it does not name.
    const QPointer<CPopup> popup(&m_popup);
    // This object is a child of the popup and may be gone with it when the dialog returns, so only
    // locals are read from here on.
    const bool agreed = askYesNo(popup, tr("Confirmation"), text);
    return agreed && popup && popup->channel == unit ? S_OK : E_FAIL;
}

EffectPatchConfirm::Question EffectInPatchConfirm::question(const Change &change) const
{
    return {.text = tr("Change Patch?\n[%1] : %2 -> %3").arg(change.label, change.from, change.to),
            .replaces = m_api.readValue(m_popup.address()) != 0};
}

EffectPatchConfirm::Question EffectOutPatchConfirm::question(const Change &change) const
{
    QString text =
        tr("Change patch?\n[%1] : %2 -> %3\n\n").arg(change.label, change.from, change.to);
    const int existing = sourceOf(m_api, change.proposed);
    if (existing > 0) {
        text += tr("%1 is already patched to %2.\n\n")
                    .arg(m_api.valueText(m_popup.channel, kSourceTable, existing), change.to);
    }
    text += tr("Yes to cancel the current %1 patches.").arg(change.label);
    // Counts both the patch this output gives up and the one its new destination loses.
    return {.text = text, .replaces = change.current > 0 || existing > 0};
}
