// How the effect editor's form builds its widgets.

#include "addons/common/FormHelpers.h"
#include "addons/effect/Controls.h"
#include "addons/effect/EFFECT.h"
#include "addons/effect/EffectPatchSection.h"
#include "artwork/theme/Fonts.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

using namespace Layout;

namespace {

constexpr int kTypeTable = 260;
// A full bar stands for 262143, and the range starts at 0, so a value of 131072 fills half of it.
constexpr int kFullRecordTimer = 0x3FFFF;

// Both dials of the specific area are made here. They turn the other way round from the generic
// ones and so take their own strip; the strip and the inverted flag have to be changed together.
CDial *addFixedDial(QWidget *parent, const QString &name, QPoint position, const QString &address)
{
    CDial *dial = addKnob(parent, name, position, ImageSource::pixmap(kInvertedKnob), address);
    dial->setInverted(true);
    return dial;
}

QProgressBar *addFreezeProgress(QWidget *group)
{
    auto *bar = new QProgressBar(group);
    bar->setObjectName("FrzprogressBar");
    bar->setGeometry(kFreezeProgress);
    bar->setRange(0, kFullRecordTimer);
    bar->setTextVisible(false);
    // A widget's palette is changed on a copy, which has no effect until setPalette() hands it
    // back.
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    bar->setPalette(palette);
    return bar;
}

// Builds one page for each entry of kReductionPages, with a picture that fills it and the meters
// on top. The stack shows the first page until another is chosen, as QStackedWidget makes the
// first widget it gets the current one.
QStackedWidget *addReductionPages(QWidget *group)
{
    auto *stack = new QStackedWidget(group);
    stack->setObjectName("wstackGR");
    stack->setGeometry(kReductionPagesGeometry);
    for (const ReductionPage &page : kReductionPages) {
        auto *widget = new CPanel(stack, page.name);
        // rect() starts at 0,0, so the frame covers its page. The stack's geometry() would move it
        // down by another 14 pixels.
        auto *frame = new CPanel(widget, page.frameName, stack->rect(), page.picture);
        // The number starts again at 1 on each page, so Meter1 and Meter1_2 both show kMeterGR1.
        // An entry without a name takes no number; the second page leaves its third entry that
        // way.
        for (int number = 1; const ReductionMeter &meter : page.meters) {
            if (meter.name) {
                addMeter(frame, meter.name, meter.geometry().topLeft(), CMeter::eMtr_GR_Eff,
                         QString("FEkMeterEffectRaw/kMeterGR%1").arg(number++));
            }
        }
        stack->addWidget(widget);
    }
    return stack;
}

} // namespace

void EFFECT::buildHead(QWidget *main)
{
    for (int unit = 0; unit < kUnits; ++unit) {
        // Names, strips and clip values count units from 1, the array from 0: unit 0 is
        // effect_no_1 with clip value 1, and is kept in m_unitButtons[0].
        COnOffButton *key = addButton(main, {.name = QString("effect_no_%1").arg(unit + 1),
                                             .geometry = unitButton(unit),
                                             .strip = QString(kUnitStrip).arg(unit + 1),
                                             .frames = SwitchOrDisabled});
        key->setFocusPolicy(Qt::NoFocus);
        key->setHasDisableImage(true);
        key->setBoolClipValue(unit + 1);
        m_unitButtons[unit] = key;
    }

    // The popup starts 4 pixels further right and is 107 wide, while its label size below stays at
    // the full 111 by 16.
    m_typePopup = addPopup(main, "effect_type", kTypePopup.adjusted(4, 0, 0, 0), kTypeTable);
    m_typePopup->setColumnsCount(5);
    m_typePopup->setGrouping(false);
    m_typePopup->setLabelSize(kTypePopup.size());
    m_typePopup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_routing = addText(main, "effect_ioType", kRouting.adjusted(0, 0, 0, -1), Theme::kLegendDim);
    m_routing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_title = addText(main, "effect_name_display", kTitle.adjusted(4, 0, 0, -1), Theme::kTitle);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Lays out the grid of 32 dials, each with a name and a value, and keeps the three together in
// m_dials under the same place. Place 9 has its cell at 61,80, so its dial stands at 81,114 and is
// bound to kEffectParam10.
void EFFECT::buildGenericArea(QWidget *main)
{
    m_genericArea = new CPanel(main, "dial_group_generic", kGenericArea);
    m_genericArea->setFont(Theme::namedFont(Theme::kDotFont3));

    // Loaded once, before the loop; QPixmap shares its data between copies, so the dials don't
    // each hold a strip.
    const QPixmap strip = ImageSource::pixmap(kParameterKnob);
    for (int place = 0; place < kGenericDials; ++place) {
        const QString number = QString::number(place + 1);
        const QPoint cell = genericCell(place);
        CDial *dial = addKnob(m_genericArea, "dial_group_" + number, cell + kGenericDial, strip,
                              "FEkEffect/kEffectParam" + number);
        dial->setDisableAutoHide(true);
        dial->setFocusPolicy(Qt::ClickFocus);
        // True for the dial of kEffectParam1 and false for the others.
        dial->setfxValueTransform(place == 0);
        m_dials[place] = {
            .dial = dial,
            .name = addText(m_genericArea, "parm_name_" + number, kGenericName.translated(cell),
                            Theme::kLegend),
            .value = addValueField(dial, "parm_disp_" + number, kGenericValue.translated(cell))};
    }

    // In whole pixels, rounded down: QSize's division would round half a pixel up.
    const QSize room = kGenericArea.size() - kNoticeSize;
    // The room left over is 339 by 308, half of it 169 by 154, which puts the corner at 169,235 in
    // the main widget.
    const QPoint corner = kGenericArea.topLeft() + QPoint(room.width() / 2, room.height() / 2);
    // A child of the main widget and not of the generic area, so it can be seen while that area is
    // hidden. It is created after the area and therefore stands in front of it.
    m_notice = addText(main, "labelNotAvailable", {corner, kNoticeSize}, Qt::red);
    m_notice->setFont(Theme::namedFont(Theme::kBigFont));
    setBackgroundColor(m_notice, Qt::black);
    m_notice->hide();
}

void EFFECT::buildSpecificArea(QWidget *main)
{
    auto *area = new CPanel(main, "dial_group_specific", kSpecificArea);
    new EffectPatchSection(area, EffectPatchSection::Input);
    new EffectPatchSection(area, EffectPatchSection::Output);

    CDial *balance = addFixedDial(area, "dial_group_balance", kBalanceDial, "FEkEffect/kEffectMix");
    addValueField(balance, "parm_disp_balance", kBalanceValue);

    // The panels are filed by parameter slot. They must all be in the map before the tempo, freeze
    // and reduction controls below look up their parents there.
    for (const Group *group : kGroups) {
        auto *panel = new CPanel(area, group->name, group->geometry);
        new CPanel(panel, group->titleName, {{}, kGroupTitleSize}, group->titlePicture);
        m_groups.insert(group->slot, panel);
    }

    // As a child of its group the dial is shown and hidden with it, and its position counts from
    // the group's corner.
    CDial *tempo =
        addFixedDial(m_groups[kTempoGroup.slot], "tempo_dial", kTempoDial, "FEkEffect/kEffectBPM");
    addValueField(tempo, "parm_disp_tempo", kTempoValue);
    connect(this, &EFFECT::elapsedBPM, tempo, &CDial::setValue);

    m_freezeProgress = addFreezeProgress(m_groups[kFreezeGroup.slot]);
    m_reductionPages = addReductionPages(m_groups[kReductionGroup.slot]);
}

// Must run after the areas are built, because each button finds its parent by object name, and the
// connections at the end find the buttons by theirs. A name changed in kButtons has to be changed
// here too.
void EFFECT::buildButtons()
{
    for (const Button &item : kButtons) {
        COnOffButton *key = addButton(findChild<QWidget *>(item.parent), {.name = item.name,
                                                                          .geometry = item.geometry,
                                                                          .strip = item.strip,
                                                                          .frames = item.kind,
                                                                          .address = item.address});
        key->setFocusPolicy(Qt::NoFocus);
        // Momentary buttons hold no checked state; the kinds with three or four frames do.
        key->setCheckable(item.kind != Momentary);
        key->setimagesSwapped(item.kind == Momentary);
        key->setHasDisableImage(item.kind == SwitchOrDisabled);
        // Tells apart buttons that share an address: drive_btn and clean_btn both use
        // kEffectParam27, with the values 1 and 2.
        key->setBoolClipValue(item.clipValue);
    }

    // Tapping and recording act on the press, so the time of a tap does not depend on how long the
    // key is held. Play reports the release as well, and the flat button waits for a whole click.
    connect(button("tap_tempo"), &COnOffButton::pressed, this, &EFFECT::tapTime);
    connect(button("recButton"), &COnOffButton::pressed, this, &EFFECT::FreezeRecEvent);
    connect(button("playButton"), &COnOffButton::pressed, this, [this] { FreezePlayEvent(true); });
    connect(button("playButton"), &COnOffButton::released, this,
            [this] { FreezePlayEvent(false); });
    connect(button("flat_btn"), &COnOffButton::clicked, this, &EFFECT::handle_EQ913doFlat);
}

// Searches all levels below the form, and gives null if no COnOffButton has that name.
COnOffButton *EFFECT::button(const QString &name) const
{
    return findChild<COnOffButton *>(name);
}
