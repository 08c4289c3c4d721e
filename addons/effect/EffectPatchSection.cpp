/*
 * Builds the input or the output half of an effect unit's patching, with the differences between
 * the two held in one table. The constructor makes the widgets for left and right, and observe()
 * later ties them to the memory API. From then on a changed patch reaches showName(), which points
 * the name field at the channel behind it, while the popup's own signal sets the colour of its
 * label. Both look the patch value up in the same runs of channels.
 */
#include "addons/effect/EffectPatchSection.h"

#include "addons/common/FormHelpers.h"
#include "addons/effect/Controls.h"
#include "addons/effect/EffectPatchConfirm.h"
#include "addons/effect/Layout.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"

#include <algorithm>
#include <span>

namespace {

constexpr char kInputNames[] = "kNameInputChannel/kNameShort";
constexpr char kMixNames[] = "kNameMixModule/kNameShort";
constexpr char kMatrixNames[] = "kNameMatrixModule/kNameShort";
constexpr char kStereoNames[] = "kNameStereoOutModule/kNameShort";

constexpr QColor kInputName{0, 255, 0};
constexpr QColor kBusName{255, 165, 165};
constexpr QColor kBusPatch{255, 150, 0};
constexpr QColor kMonitorPatch{255, 255, 255};

/// Patch values that stand for the channels of one kind, from the first on.
struct Channels
{
    int first;
    int last;
    const char *names;
    // False for the input channels alone; it chooses the colours of the name and the patch.
    bool isBus = true;
};

// The monitor inserts follow the last row of each. They have no names.
constexpr Channels kSources[] = {
    {1, 24, kMixNames},       {25, 80, kInputNames, false}, {81, 104, kMixNames},
    {105, 112, kMatrixNames}, {113, 116, kStereoNames},
};
// Each run counts its channels from 0, so 1 and 65 both lead to the first input name. That is why
// the two input runs can't be merged. Values above 156 belong to no run.
constexpr Channels kDestinations[] = {
    {1, 64, kInputNames, false}, {65, 120, kInputNames, false}, {121, 144, kMixNames},
    {145, 152, kMatrixNames},    {153, 156, kStereoNames},
};

struct Section
{
    const char *name;
    QRect geometry;
    int table;
    // The sizes keep step with the runs below. For the inputs, 1 covers the value 0, 24 covers 1
    // to 24, 48 and 8 together cover 25 to 80, and the last 3 are the monitor inserts. A change to
    // the runs needs one here.
    const char *groups;
    // Only a view; the arrays above are static, so it stays valid.
    std::span<const Channels> channels;
    /// These take "L" or "R".
    const char *meterName;
    const char *meterAddress;
    const char *fieldName;
    /// Takes "left" or "right".
    const char *popupName;
    /// Takes 1 or 2.
    const char *patchAddress;

    // Both ends of a run belong to it. Null means no channel with a name: either 0 or a monitor
    // insert.
    const Channels *find(int patch) const
    {
        const auto found = std::ranges::find_if(channels, [patch](const Channels &run) {
            return patch >= run.first && patch <= run.last;
        });
        return found == channels.end() ? nullptr : &*found;
    }
};

// Indexed by Direction, so the entries must keep the order of that enum.
constexpr Section kSections[] = {
    {.name = "input_Meter",
     .geometry = Layout::kInputSection,
     .table = EffectInPatchConfirm::kTable,
     .groups = "1;24;48;8;24;8;4;3",
     .channels = kSources,
     .meterName = "input%1Meter",
     .meterAddress = "FEkMeterEffectRaw/kMeterFxIn%1",
     .fieldName = "input%1Name",
     .popupName = "%1InputChMenu",
     .patchAddress = "FEkBackupEffectSrc/kEffectIn%1"},
    {.name = "output_Meter",
     .geometry = Layout::kOutputSection,
     .table = EffectOutPatchConfirm::kTable,
     .groups = "1;48;8;8;48;8;24;8;4;3",
     .channels = kDestinations,
     .meterName = "output%1Meter",
     .meterAddress = "FEkMeterEffectRaw/kMeterFxOut%1",
     .fieldName = "output%1Name",
     .popupName = "%1OutputChMenu",
     .patchAddress = "FEkBackupEffectDst/kEffectOut%1"},
};

CNameEditor *addNameField(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *field = new CNameEditor(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMaxLength(TNameObserver::kShortNameLength);
    field->setTrancateMode(CNameEditor::TrimTrailing);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Theme::kWell);
    field->setPalette(palette);
    // Hidden until showName() finds a channel to name.
    field->hide();
    return field;
}

} // namespace

// The base class is built before m_direction is set, so the table is read through the parameter
// here.
EffectPatchSection::EffectPatchSection(QWidget *parent, Direction direction)
    : CPanel(parent, kSections[direction].name, kSections[direction].geometry),
      m_direction(direction)
{
    const Section &section = kSections[direction];
    // The side appears in three forms. The left input has inputLMeter, leftInputChMenu and
    // kEffectIn1.
    for (const int side : {0, 1}) {
        const QChar letter = side == 0 ? u'L' : u'R';
        addMeter(this, QString(section.meterName).arg(letter), Layout::kLevelMeters[side].topLeft(),
                 CMeter::eMtr_Normal_Eff, QString(section.meterAddress).arg(letter));

        CPopup *popup = addPopup(this, QString(section.popupName).arg(side == 0 ? "left" : "right"),
                                 Layout::kPatchPopups[side], section.table);
        popup->setColumnsCount(8);
        popup->setLabelSize({60, 16});
        popup->setGroupOverride(section.groups);
        // observe() takes the address for its notifier from the popup, so it has to be set here
        // first.
        popup->setNamedAddress(QString(section.patchAddress).arg(side + 1));
        // This overload also passes the popup, which lets one slot serve both sides.
        connect(popup, qOverload<int, CPopup *>(&CPopup::selectionChanged), this,
                &EffectPatchSection::setLabelColor);

        m_sides[side] = {.popup = popup,
                         .name = addNameField(this, QString(section.fieldName).arg(letter),
                                              Layout::kPatchNames[side])};
    }
}

void EffectPatchSection::observe(IMemAPI &api)
{
    for (Side &side : m_sides) {
        // It has no address until the patch is known.
        side.nameObserver = TNameObserver::CreateAndConnect(side.name, {}, false);
        // The name observer above must exist before this, as showName() uses it unchecked. The
        // callback holds references to the side and to api, so both have to outlive it.
        CSimpleNotifier::Create(api, this, side.popup->namedAddress(), CSimpleNotifier::kBindLater,
                                [this, &api, &side](int patch) { showName(api, side, patch); });
        // A change of pair mode makes the popup build its list again.
        CSimpleNotifier::Create(api, side.popup, QString("00kSetupPairMode/kPairMode"),
                                CSimpleNotifier::kBindLater, &CPopup::forceDynamicListRecreation);
        // The pointer isn't kept, because the confirmation makes itself a child of the popup.
        if (m_direction == Input)
            new EffectInPatchConfirm(api, *side.popup);
        else
            new EffectOutPatchConfirm(api, *side.popup);
    }
}

void EffectPatchSection::showName(IMemAPI &api, const Side &side, int patch)
{
    // What has been typed so far was meant for the channel that is leaving.
    if (side.name->hasFocus()) {
        side.name->forceAbort();
        side.name->clearFocus();
    }

    const Channels *channels = kSections[m_direction].find(patch);
    // With no channel the field is only hidden; the observer keeps its former address until the
    // next named patch.
    side.name->setVisible(channels != nullptr);
    if (!channels)
        return;

    const int channel = patch - channels->first;
    setTextColor(side.name, channels->isBus ? kBusName : kInputName);
    // The channel goes in as two hex digits. Input patch 45 lies in the run from 25, so it is
    // channel 20 and gives "14kNameInputChannel/kNameShort". The address must be set before the
    // observer is bound on the next line.
    side.nameObserver->setNamedAddress(QString::asprintf("%02X%s", channel, channels->names));
    api.MAPI_bindProxy(side.nameObserver, channel);
}

// On the input side 90 is a mix and gets kBusPatch, and 118 is in no run and gets kMonitorPatch.
// An input channel such as 30, and 0 for no patch, keep the normal value colour.
void EffectPatchSection::setLabelColor(int patch, CPopup *popup) const
{
    const Channels *channels = kSections[m_direction].find(patch);
    QColor color = Theme::kValue;
    if (channels && channels->isBus)
        color = kBusPatch;
    else if (!channels && patch > 0)
        color = kMonitorPatch;
    setTextColor(popup, color);
    popup->setButtonTextColor(color);
}
