/*
 * Adds the mute masters and the safe buttons to the two sections that CAssignForm builds. The
 * safes are first listed as names and addresses, in the order of the grid's columns, and then
 * turned into buttons from left to right. Each button is tied to its parameter by an address
 * string, so no click handler is needed here.
 */
#include "addons/mute/MUTE_Group_Assign.h"

#include "addons/common/FormHelpers.h"
#include "addons/common/assign/CAssignSection.h"
#include "addons/mute/Layout.h"
#include "widgets/controls/COnOffButton.h"

using namespace Assign;

namespace {

/// The safe button of one column.
struct Safe
{
    // Completes the button's object name after the section's stem.
    QString suffix;
    const char *element;
    // Counts from 0 within the element and becomes the two hex digits that open the address.
    int channel;
};

// Names count from 1 and channels from 0: with prefix M, channel 0 is named M1.
QList<Safe> numberedSafes(const QString &prefix, const char *element, int count)
{
    QList<Safe> safes;
    for (int channel = 0; channel < count; ++channel)
        safes.append({prefix + QString::number(channel + 1), element, channel});
    return safes;
}

QList<Safe> inputSafes()
{
    // Static because the list keeps pointers to these characters after the function has returned.
    static constexpr char kElement[] = "kMuteSafeInput";
    static const std::pair<QString, int> kPairs[] = {{"", kStereoInputs}, {"F", kEffectReturns}};

    QList<Safe> safes = numberedSafes({}, kElement, kMonoInputs);
    // Numbering runs on through all inputs: the channel is the list's size before the append. So
    // 1L gets channel kMonoInputs and 1R the one after it, and the effect returns, from F1L,
    // follow the stereo inputs.
    for (const auto &[prefix, count] : kPairs) {
        for (int pair = 1; pair <= count; ++pair) {
            for (const char side : {'L', 'R'})
                safes.append({prefix + QString::number(pair) + side, kElement, int(safes.size())});
        }
    }
    return safes;
}

QList<Safe> outputSafes()
{
    // A stereo bus is reached through its left channel.
    return numberedSafes({}, "kMuteSafeMix", kMixes)
           << numberedSafes("M", "kMuteSafeMatrix", kMatrices) << Safe{"STA", "kMuteSafeStereo", 0}
           << Safe{"STB", "kMuteSafeStereo", 2};
}

void addSafeButtons(const CAssignSection &section, const QString &stem, const QList<Safe> &safes)
{
    int column = 0;
    for (const Safe &safe : safes) {
        // Channel 10 of the inputs, for example, gets the address 0AkMuteSafeInput/kMuteSafeOn.
        addButton(section.foot(),
                  {.name = stem + safe.suffix,
                   .geometry = Layout::safeButton(column++),
                   .strip = Layout::kSafeStrip,
                   .address = QString::asprintf("%02X%s/kMuteSafeOn", safe.channel, safe.element)})
            ->setFocusPolicy(Qt::NoFocus);
    }
}

void addMasters(const CAssignSection &section, const QString &groupName, const QString &namePattern)
{
    const Section &layout = section.layout();
    // The panel starts at the row head's origin, so masterButton() needs no shift. The 1 is added
    // because QRect::bottom() is the last row inside the rectangle, not the height.
    auto *group = new CPanel(section.rowHead(), groupName,
                             {0, 0, kRowHeadWidth, layout.footRect().bottom() + 1});
    for (int row = 0; row < layout.groups; ++row) {
        addButton(group, {.name = namePattern.arg(row + 1),
                          .geometry = Layout::masterButton(row),
                          .strip = Layout::kMasterStrip,
                          .address = QString::asprintf("%02XkSceneMuteMaster/kMuteMaster", row)})
            ->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

MUTE_Group_Assign::MUTE_Group_Assign(QWidget *parent) : CAssignForm(parent, Layout::kWindow)
{
    // Both sections get masters with the same addresses, so each mute group has two buttons for
    // one parameter.
    addMasters(inputs(), "mutg_in_muteBGroup", "mutg_in_mute%1_2");
    addMasters(outputs(), "mutg_out_muteBGroup", "mutg_out_mute%1");
    addSafeButtons(inputs(), "mutg_in_safe_", inputSafes());
    addSafeButtons(outputs(), "mutg_out_safe_", outputSafes());
    MUTE_Group_Assign::languageChange();
}

QString MUTE_Group_Assign::clearQuestion(int group) const
{
    return tr("Clear MUTE MASTER %1 Assigns?").arg(group);
}

void MUTE_Group_Assign::languageChange()
{
    setWindowTitle(tr("Mute Group"));
}
