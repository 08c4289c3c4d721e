/*
 * Builds the window of a two-deck effect and keeps its look in step with each deck's type, the
 * recording state and the VU adjust mode. A change of any of these ends in updateVUControls(),
 * which works out the shared middle part afresh, so the order of changes does not matter. A deck's
 * type is not stored separately but read back from the image its face shows. Level meters are the
 * exception to mere looks: they are bound to other streams when recording starts or stops.
 */
#include "addons/spoolet/Spoolet.h"

#include "addons/common/FormHelpers.h"
#include "addons/spoolet/Layout.h"
#include "memapi/IMemAPI.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/meters/CMovieWidget.h"
#include "widgets/meters/CPixmapMeter.h"

using namespace SpooletLayout;

namespace {

constexpr int kFirstDeckType = 1;
// Types 0 and 1 get red figures, 2 and 3 white ones.
constexpr int kLastRedDeckType = 1;

constexpr int kSpeedParameter = 9;
constexpr int kTapeParameter = 10;
constexpr int kMakeUpParameter = 11;

// The first of each pair of level streams.
constexpr int kVuStream = 1;
// Each is the first of two: playback uses streams 3 and 4, recording 5 and 6.
constexpr int kPlaybackStream = 3;
constexpr int kRecordStream = 5;

COnOffButton *addKey(QWidget *parent, const Key &layout, const QString &address = {})
{
    COnOffButton *key = addButton(parent, {.name = layout.name,
                                           .geometry = layout.geometry,
                                           .strip = layout.picture,
                                           .frames = 2,
                                           .address = address});
    key->setnImageCategories(layout.categories);
    key->setimagesSwapped(layout.swapped);
    // True only for a key without an address, here the VU adjust key.
    key->setUseTrackingImage(address.isEmpty());
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

void giveLook(const DialAndDisplay &control, int deckType)
{
    control.dial->setCurrentImage(deckType);
    setTextColor(control.display, deckType <= kLastRedDeckType ? Qt::red : Qt::white);
}

} // namespace

Spoolet::Spoolet() : CAddOnEffectForm("Spoolet", "Spoolet", kWindowSize)
{
    auto *container = new CPanel(this, "container", rect(), kBackground);
    // The menus are needed again only at the end of the constructor, so they are not kept as
    // members.
    const std::array menus = {addDeck(container, Left), addDeck(container, Right)};

    // Made after the decks, because later siblings stack on top. The left playback face reaches to
    // x 343 and would otherwise cover the meters, which start at about 205.
    for (int meter = 0; meter < 2; ++meter) {
        m_vuMeters[meter] = addMeter(container, kVuMeters[meter], levelStream(kVuStream + meter));
        m_levelMeters[meter] =
            addMeter(container, kLevelMeters[meter], levelStream(kPlaybackStream + meter));
    }
    m_vuAdjust = addDial(container, kVuAdjustDial);
    m_vuAdjust.dial->setNamedAddress("FEkBackupEffect/kEffectVUAdjust");
    m_makeUpKey = addKey(container, kMakeUpKey, effectParameter(kMakeUpParameter));
    addTransport(container);

    connect(addKey(container, kRecordKey, "FEkBackupEffect/kEffectVUType"), &COnOffButton::toggled,
            this, &Spoolet::handleRecord);
    // This mode belongs to the window alone: the key has no address, and the state lives in
    // m_adjustingVu.
    connect(addKey(container, kVuAdjustKey), &COnOffButton::toggled, this, [this](bool on) {
        m_adjustingVu = on;
        updateVUControls();
    });

    // Has to come last. A menu's valueChanged leads through showDeckType() to updateVUControls(),
    // which touches both decks, the meters, the VU adjust dial and the make-up key.
    for (CPullDownMenu *menu : menus)
        menu->indexChanged(kFirstDeckType);
}

CPullDownMenu *Spoolet::addDeck(QWidget *container, Side side)
{
    const Deck &layout = kDecks[side];
    DeckControls &deck = m_decks[side];

    deck.face = new CPixmapSwitcher(container);
    deck.face->setObjectName(layout.side + QStringLiteral("PixmapSwitcher"));
    deck.face->setCombinedImage(ImageSource::pixmap(layout.playback.picture));
    deck.face->setnSubImages(kDeckTypes);
    deck.face->setGeometry(layout.playback.geometry);
    for (const Dial &dial : layout.dials)
        deck.dials.append(addDial(container, dial));

    auto *menu = new CPullDownMenu(container);
    menu->setObjectName(layout.side + QStringLiteral("PullDownMenu"));
    menu->setCombinedImage(ImageSource::pixmap(kMenuStrip));
    menu->setnSubImages(kDeckTypes);
    menu->setGeometry(layout.menu);
    menu->setMenuItemList(kDeckTypeList);
    menu->setUndoEnable(true);
    menu->setNamedAddress(effectParameter(layout.typeParameter));
    // The side is captured by value, as the parameter is gone by the time the menu changes.
    connect(menu, &CPullDownMenu::valueChanged, this,
            [this, side](int type) { showDeckType(side, type); });
    return menu;
}

void Spoolet::addTransport(QWidget *container)
{
    m_tape = new CMovieWidget(container, "tapeMovie");
    m_tape->setGeometry(kTape);
    m_tape->setImageFileNameList(QString(kOldTapeMovie) + u';' + kNewTapeMovie);

    m_speedKey = addKey(container, kSpeedKey, effectParameter(kSpeedParameter));
    m_tapeKey = addKey(container, kTapeKey, effectParameter(kTapeParameter));
    // Both keys share one slot that rereads the two states, so it does not matter which was
    // toggled, and the signal's argument is dropped.
    for (const COnOffButton *key : {m_speedKey, m_tapeKey})
        connect(key, &COnOffButton::toggled, this, &Spoolet::updateTape);
}

void Spoolet::setMovieFolder(const QString &folder)
{
    m_tape->setPathPrefix(folder);
    // Sends the movie choice and the speed again now that the folder has changed.
    updateTape();
}

void Spoolet::updateTape()
{
    m_tape->toggleMovie(m_tapeKey->isChecked());
    m_tape->playBackSpeed(m_speedKey->isChecked());
}

void Spoolet::unitBound(IMemAPI &api)
{
    // Runs even when the recording state is the same as before, because handleRecord() also binds
    // the level meters to the new unit.
    handleRecord(metersRecord(api));
}

int Spoolet::deckType(Side side) const
{
    return m_decks[side].face->getCurrentImageID();
}

void Spoolet::showDeckType(Side side, int type)
{
    // The face goes first, since updateVUControls() reads the type back from it through
    // deckType().
    m_decks[side].face->setCurrentImage(type);
    for (const DialAndDisplay &control : std::as_const(m_decks[side].dials))
        giveLook(control, type);
    updateVUControls();
}

void Spoolet::handleRecord(bool on)
{
    // Set before the calls below, as bindLevelMeters() and updateVUControls() both go by it.
    m_recording = on;
    for (const Side side : {Left, Right}) {
        const Face &layout = on ? kDecks[side].record : kDecks[side].playback;
        CPixmapSwitcher *face = m_decks[side].face;
        face->setCombinedImage(ImageSource::pixmap(layout.picture));
        // The size follows the new picture and the position the table. The left face stays at x
        // 25, while the right one moves from 343 to 190 when recording starts.
        face->updateDimensions();
        face->move(layout.geometry.topLeft());
    }
    bindLevelMeters();
    updateVUControls();
}

void Spoolet::bindLevelMeters()
{
    // Null as long as the window has no API. Nothing is bound then, and unitBound() comes back
    // here later.
    IMemAPI *api = memAPI();
    if (!api)
        return;
    // Not lockedUnit(): a restored layout may name another unit than the window shows.
    const int unit = m_vuMeters.front()->absoluteChannel();
    int stream = m_recording ? kRecordStream : kPlaybackStream;
    for (CPixmapMeter *meter : m_levelMeters) {
        // The address is replaced before the bind, so that the meter is bound to the new stream.
        meter->setNamedAddress(levelStream(stream++));
        api->MAPI_bindObject(meter, unit);
    }
}

void Spoolet::updateVUControls()
{
    // The active deck is the one being written to: right when recording, left in playback. Its
    // type sets the look of the whole middle part.
    const int activeType = deckType(m_recording ? Right : Left);
    giveLook(m_vuAdjust, activeType);
    // Stands on the left deck and follows its type, whichever deck is active.
    m_makeUpKey->setCurrentImage(deckType(Left));
    for (int meter = 0; meter < 2; ++meter) {
        m_levelMeters[meter]->setCurrentImage(activeType);
        // Each look is a file of its own, so the strip is exchanged, where the level meters just
        // select another image.
        m_vuMeters[meter]->setCombinedImage(ImageSource::pixmap(vuMeterStrip(meter, activeType)));
    }

    // The dial and its display take the place of the lower VU meter and the lower level meter, so
    // these pairs are shown in turn. The upper two meters stay visible in both modes.
    m_vuAdjust.dial->setEnabled(m_adjustingVu);
    m_vuAdjust.dial->setVisible(m_adjustingVu);
    m_vuAdjust.display->setVisible(m_adjustingVu);
    m_levelMeters.back()->setVisible(!m_adjustingVu);
    m_vuMeters.back()->setVisible(!m_adjustingVu);
}
