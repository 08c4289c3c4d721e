/*
 * Keeps the effect editor in step with one effect unit. Notifications of a new unit or type only
 * start a timer; performUnitChange() then reads both under a lock, ends what the user had begun,
 * describes the parameter slots again and binds the widgets to the unit. m_unitProxy holds the
 * unit asked for, while m_unit is the unit on show, which the controls act on. Until bindTo() has
 * created the proxy, effects() gives null and the controls change nothing in the model.
 */
#include "addons/effect/EFFECT.h"

#include "addons/common/FormHelpers.h"
#include "addons/effect/EffectPatchSection.h"
#include "addons/effect/EffectUnit.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/SorrelIMemAPI.h"
#include "memapi/TMemLock.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CPopup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

constexpr int kRebuildDelayMs = 100;
constexpr int kParameterSlots = 92;
constexpr int kEffectParameterTable = 4096;
constexpr int kDeEsserType = 62;
constexpr int kTypeNumberLength = 4;

enum ReductionPageId { kBandsPage, kDeEsserPage };

/// Ends a press or a drag without a click.
void letGo(QWidget *control)
{
    // The point lies above and to the left of the control. Qt buttons take a release as a click
    // only inside their area.
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, control->mapToGlobal(outside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

} // namespace

EFFECT::EFFECT(bool locked, QWidget *parent) : CForm(parent, "EFFECT"), m_locked(locked)
{
    setFixedSize(Layout::kWindowSize);
    auto *main = new CPanel(this, "effect_main", rect(), Layout::kBackground);
    buildHead(main);
    buildGenericArea(main);
    buildSpecificArea(main);
    buildButtons();
    EFFECT::languageChange();

    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(kRebuildDelayMs);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &EFFECT::performUnitChange);
    connect(this, &EFFECT::unitChanged, this, &EFFECT::closePatchConfirmDialog);
}

void EFFECT::languageChange()
{
    const QString caption = tr("Effect Editor");
    setWindowTitle(m_locked ? tr("%1 [Locked]").arg(caption) : caption);
    m_notice->setText(tr("This Effect is not available.\nBecause GEQ is used."));
}

SorrelIMemAPI *EFFECT::effects() const
{
    return m_unitProxy ? dynamic_cast<SorrelIMemAPI *>(memAPI()) : nullptr;
}

void EFFECT::bindTo(IMemAPI &api)
{
    // Runs for the first usable model only, since the proxy exists afterwards. It precedes
    // CForm::bindTo() because its notifiers are created with kBindLater and leave the binding to
    // what follows.
    if (!m_unitProxy && dynamic_cast<SorrelIMemAPI *>(&api))
        postInitialize(api);
    CForm::bindTo(api);
    if (m_unitProxy)
        connectSelectionProxy();
}

void EFFECT::postInitialize(IMemAPI &api)
{
    const auto observe = [&](const QString &address, auto slot, CSimpleNotifier *reuse = nullptr) {
        CSimpleNotifier::Create(api, this, address, CSimpleNotifier::kBindLater, slot, reuse);
    };
    const QString selectedUnit = "00kBackupKeySelect/kKeySelectEff";

    m_unitProxy = new CValueRangeProxy(this);
    observe(selectedUnit, &EFFECT::updateUnitChange, m_unitProxy);
    // A second observer of the same address: it passes the change on at once, where the first one
    // only schedules a rebuild.
    observe(selectedUnit, &EFFECT::unitChanged);
    observe("FEkEffect/kEffectType", &EFFECT::updateUnitChange);
    observe("00kNumActiveFx/kActiveFx", &EFFECT::showAvailability);
    observe("FEkBackupEffect/kEffectRecTimer",
            [this](int position) { m_freezeProgress->setValue(position); });
    TNameObserver::CreateAndConnect(m_title, "FEkEffect/kTitle1", true);
    for (EffectPatchSection *section : findChildren<EffectPatchSection *>())
        section->observe(api);

    connect(m_typePopup, qOverload<int>(&CPopup::selectionChanged), this,
            &EFFECT::handle_popupTypeChange);
    connect(m_typePopup, qOverload<int, CPopup *>(&CPopup::selectionChanged), this,
            &EFFECT::stripNumber);
}

void EFFECT::connectSelectionProxy()
{
    for (COnOffButton *key : m_unitButtons) {
        key->setSelectionObject(m_unitProxy);
        // bindTo() can run more than once; the unique connection keeps a key from being told
        // twice.
        connect(m_unitProxy, &CValueRangeProxy::valueChanged, key, &COnOffButton::setNonBoolValue,
                Qt::UniqueConnection);
    }
    announceUnit();

    if (m_locked) {
        m_unitProxy->disableActiveMode();
        libraryButton()->setEnabled(false);
    } else {
        // The proxy keeps quiet about a change that somebody has read from it in the meantime.
        connect(this, &EFFECT::unitChanged, this, &EFFECT::announceUnit, Qt::UniqueConnection);
    }
}

void EFFECT::announceUnit()
{
    m_unitProxy->getValue();
    m_unitProxy->triggerValueChanged();
}

void EFFECT::selectUnit(int unit)
{
    if (m_unitProxy)
        m_unitProxy->setValue(unit);
}

HRESULT EFFECT::saveState(QVariant *state)
{
    // Only a locked window has a unit worth keeping; otherwise the state stays as it was, and the
    // result is still S_OK.
    if (state && m_locked && m_unitProxy)
        *state = m_unitProxy->getValue();
    return S_OK;
}

HRESULT EFFECT::restoreState(const QVariant *state)
{
    if (const auto unit = state ? savedIndex(*state, Layout::kUnits) : std::nullopt;
        unit && m_locked)
        selectUnit(*unit);
    return S_OK;
}

void EFFECT::showEvent(QShowEvent *event)
{
    // A window does not open on the controls of another unit.
    if (m_rebuildTimer.isActive())
        performUnitChange();
    CForm::showEvent(event);
}

void EFFECT::updateUnitChange()
{
    // A running timer is not restarted, so a burst of changes cannot put the rebuild off: changes
    // at 0, 30 and 90 ms give one rebuild, at about 100 ms.
    if (!m_rebuildTimer.isActive())
        m_rebuildTimer.start();
}

void EFFECT::performUnitChange()
{
    // showEvent() calls this while the timer still runs; without the stop the rebuild would be
    // done twice.
    m_rebuildTimer.stop();
    SorrelIMemAPI *api = effects();
    if (!api)
        return;

    // Selecting a type that the console had just replaced would ask for it back.
    const TMemLock lock(api);
    const int unit = m_unitProxy->getValue();
    const int rawType = EffectUnit::rawType(*api, unit);
    // Has to come before m_unit changes: endGestures() may send a freeze release, and that must
    // reach the unit on which play was pressed.
    if (unit != m_unit || rawType != m_rawType)
        endGestures();
    m_unit = unit;
    m_rawType = rawType;

    m_typePopup->setSelection(EffectUnit::type(*api, unit));
    QString routing = "DOH";
    api->MAPI_effectTypeName(&routing, rawType);
    m_routing->setText(routing);

    for (int place = 0; place < kParameterSlots; ++place)
        describeSlot(*api, place);
    api->MAPI_bindObject(this, unit);
    for (CDial *dial : findChildren<CDial *>())
        dial->emitValueChanges(false);
    showAvailability();
}

// Asks the model about one parameter and sets up the widgets of that place to match. place counts
// from 0, so place 0 asks for parameter 1. slot starts out equal to place, but the model may
// change it, and the tests below go by the result.
void EFFECT::describeSlot(SorrelIMemAPI &api, int place)
{
    qintptr info = 0;
    int slot = place;
    QString name;
    TSingleAddress address;
    address.element = EffectUnit::kElement;
    short index = EffectUnit::parameter(m_unit, place + 1).index;
    bool shown = false;
    const bool exists =
        api.MAPI_effectParamInfo(info, slot, name, address, index, m_unit, shown) == S_OK;

    // A de-esser shows its reduction meter even when the model reports the slot as hidden, and has
    // a page of its own.
    if (slot == IMemAPIxtnd::kEffectSlotGainReduction) {
        const bool deEsser = m_rawType == kDeEsserType;
        shown = shown || deEsser;
        if (shown)
            m_reductionPages->setCurrentIndex(deEsser ? kDeEsserPage : kBandsPage);
    } else if (slot == IMemAPIxtnd::kEffectSlotUnchanged) {
        slot = place;
    }

    if (QWidget *group = m_groups.value(place))
        group->setVisible(shown);
    // Places from kGenericDials up have no dial, at most a group, so m_dials must not be indexed
    // with them.
    if (place >= Layout::kGenericDials)
        return;

    const GenericDial &cell = m_dials[place];
    if (slot < Layout::kGenericDials) {
        const bool ownTable = exists && info == IMemAPIxtnd::kEffectInfoOwnTable;
        cell.dial->setTableId(ownTable ? kEffectParameterTable : 0);
        // The name counts from the type's index: an index 3 above kTypeIndex gives
        // FEkEffect/kEffectParam3. A parameter that does not exist clears the name.
        cell.dial->setNamedAddress(
            exists ? QString("FEkEffect/kEffectParam%1").arg(index - EffectUnit::kTypeIndex)
                   : QString());
        // Binding leaves the old numbers to a dial that has no name.
        cell.dial->setMemAPIaddress(TSingleAddress::kUnset, TSingleAddress::kUnset,
                                    TSingleAddress::kUnset);
    }
    cell.name->setText(name);
    cell.name->setVisible(shown);
    cell.dial->setVisible(shown);
    cell.value->setVisible(shown);
}

/// What the user has begun on one effect must not end on another.
void EFFECT::endGestures()
{
    for (CPopup *popup : findChildren<CPopup *>())
        popup->cancel();
    for (CDial *dial : findChildren<CDial *>())
        letGo(dial);
    // Tested before the loop below lets go of the keys, since a released key is no longer down.
    if (button("playButton")->isDown())
        FreezePlayEvent(false);
    for (const Layout::Button &item : Layout::kButtons) {
        if (COnOffButton *key = button(item.name); key->isDown())
            letGo(key);
    }
    // The next tap starts a new measurement.
    m_tapTimer.invalidate();
    m_tapTempo = {};
}

void EFFECT::showAvailability()
{
    if (SorrelIMemAPI *api = effects()) {
        const bool active = EffectUnit::isActive(*api, m_unit);
        m_genericArea->setVisible(active);
        m_notice->setVisible(!active);
    }
}

void EFFECT::handle_popupTypeChange(int type)
{
    // Types count from 0 in the popup and from 1 in this call, so type 4 is sent as 5. The
    // comparison keeps a selection equal to the unit's present type from being sent.
    if (SorrelIMemAPI *api = effects(); api && type != EffectUnit::type(*api, m_unit))
        api->MAPI_changeEffectType(type + 1, m_unit);
    // The model may have refused.
    updateUnitChange();
}

void EFFECT::stripNumber()
{
    // Drops the first four characters: "012 Hall" has 8 and becomes "Hall", while a text of four
    // or fewer stays.
    if (m_typePopup->text().size() > kTypeNumberLength)
        m_typePopup->setText(m_typePopup->text().sliced(kTypeNumberLength));
}

void EFFECT::tapTime()
{
    // The first tap has no predecessor and counts as 0. The elapsed time is read before the timer
    // restarts, so taps half a second apart give 500.
    const qint64 interval = m_tapTimer.isValid() ? m_tapTimer.elapsed() : 0;
    m_tapTimer.start();
    if (const std::optional<int> tempo = m_tapTempo.addTapInterval(interval))
        emit elapsedBPM(*tempo);
}

void EFFECT::FreezeRecEvent()
{
    if (SorrelIMemAPI *api = effects())
        EffectUnit::sendFreezeTrigger(*api, m_unit, EffectUnit::Trigger::Record, true);
}

void EFFECT::FreezePlayEvent(bool pressed)
{
    if (SorrelIMemAPI *api = effects())
        EffectUnit::sendFreezeTrigger(*api, m_unit, EffectUnit::Trigger::Play, pressed);
}

void EFFECT::handle_EQ913doFlat()
{
    if (SorrelIMemAPI *api = effects())
        EffectUnit::flattenEqualizer(*api, m_unit);
}
