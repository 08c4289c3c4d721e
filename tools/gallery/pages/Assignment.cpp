/*
 * Shows the controls that assign and patch channels, working on parameters of the sheet's model.
 * Small helpers build a grid, a picture button or a starting value, and the three sections of the
 * page combine them. Starting values go in through notifiers, while the widgets are tied to the
 * model by address strings, so the two meet only where their addresses name the same parameter.
 */
#include "memapi/CSimpleNotifier.h"
#include "tools/gallery/Page.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/CSelectButton.h"
#include "widgets/controls/CStateDisplayMulti.h"
#include "widgets/grid/CGrid.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kGroups = 8;
constexpr int kChannels = 16;
constexpr int kButtonFrames = 4;
constexpr int kKnobFrames = 62;
// The sources below this one are the console's own inputs; from it on they are slot 1's.
constexpr int kFirstSlotSource = 57;

// Sets a parameter by its address, through the notifier that Create returns for the sheet's model.
void preset(Gallery::Sheet &sheet, const QString &name, int value)
{
    CSimpleNotifier parameter;
    CSimpleNotifier::Create(sheet.model(), &sheet, name, 0, nullptr, &parameter)->setValue(value);
}

CGrid *addGrid(Gallery::Sheet &sheet, const QString &caption, const QString &address,
               const QString &ball)
{
    auto *grid = sheet.add(caption, new CGrid);
    grid->setHorCount(kGroups);
    grid->setVerCount(kChannels);
    grid->setBallImg(ImageSource::pixmap(ball));
    grid->setAutoUpdates(true);
    grid->setNamedAddress(address);
    return grid;
}

// Returns the typed button, so a caller can go on setting it up once it is on the sheet, as the
// phantom switches do with setXtraInfo().
template<typename Button>
Button *addButton(Gallery::Sheet &sheet, const QString &caption, const QString &address,
                  const QString &strip)
{
    auto *button = new Button;
    button->setCombinedImage(ImageSource::pixmap(strip));
    button->setnSubImages(kButtonFrames);
    button->setHasDisableImage(true);
    button->setNamedAddress(address);
    return sheet.add(caption, button);
}

void addGroups(Gallery::Sheet &sheet)
{
    sheet.section(u"CGrid of masks, and CStateDisplayMulti"_s);
    addGrid(sheet, u"Mute groups"_s, u"FEkInputMute/kMuteAssign"_s, u"assign_mute_ball.png"_s)
        ->setDisabledRects(u"(14,0,2,8)"_s);
    addGrid(sheet, u"DCA groups"_s, u"FEkInputDCA/kDCAAssign"_s, u"assign_dca_ball.png"_s);

    auto *lamps = sheet.add(u"The first column"_s, new CStateDisplayMulti);
    lamps->setImgOnList(ImageSource::pixmap(u"assign_lamps_lit.png"_s));
    lamps->setImgOffList(ImageSource::pixmap(u"assign_lamps_dark.png"_s));
    lamps->setTtlNumber(4);
    lamps->setNamedAddress(u"00kInputMute/kMuteAssign"_s);
    lamps->setXtraInfo(u"FEkInputDCA/kDCAAssign"_s);
    // The grids above show bit masks. 0x41 has bits 0 and 6 set, and 0x02 has bit 1 set, so both
    // assignments start with something to see.
    preset(sheet, u"00kInputMute/kMuteAssign"_s, 0x41);
    preset(sheet, u"00kInputDCA/kDCAAssign"_s, 0x02);
}

void addPatch(Gallery::Sheet &sheet)
{
    sheet.section(u"CGrid of sources, C48V and C48VDial"_s);
    CGrid *grid = addGrid(sheet, u"Shaded: a remote head amp"_s, u"FEkPatchInInput/kPatchIn"_s,
                          u"sample_ball.png"_s);
    grid->setOrientation(CGrid::ChannelsDown);
    // The cell value is a source number here, not a set of bits, so it has to leave the mask mode
    // that the two group grids rely on.
    grid->setValueAsBitMask(false);
    grid->setGridHeights(u"2,2,2,4,2,2,2,4"_s);
    // The bounds passed are 8 and 57 - 2 = 55, which takes the long middle stretch of sources out
    // of the grid.
    grid->removeFieldRange(8, kFirstSlotSource - 2);
    grid->setMaskedRects(u"(8,0,8,8)"_s);
    preset(sheet, u"00kSetupRX319/kRX319Port"_s, 1);
    preset(sheet, u"00kPatchInInput/kPatchIn"_s, kFirstSlotSource);

    // Each row gets the controls of one channel. The number goes into the address as two
    // hexadecimal digits, so channel 1 gives "01kInputHeadAmp/kGain". The extra address names the
    // remote head amp's counterpart of the same parameter.
    for (const int channel : {0, 1}) {
        const QString caption = u"Row %1"_s.arg(channel + 1);
        const QString headAmp = QString::asprintf("%02XkInputHeadAmp/", channel);
        addButton<C48V>(sheet, caption, headAmp + u"kPhantom"_s, u"assign_phantom.png"_s)
            ->setXtraInfo(u"kRemoteHeadAmp/kPhantom"_s);
        auto *gain = new C48VDial;
        gain->setCombinedImage(ImageSource::pixmap(u"sample_knob.png"_s));
        gain->setnSubImages(kKnobFrames);
        // The last of the 62 frames, index 61, is the disabled picture, which leaves frames 0 to
        // 60 for values.
        gain->setdisabledImageIndex(kKnobFrames - 1);
        gain->setNumberToolTip(true);
        gain->setNamedAddress(headAmp + u"kGain"_s);
        gain->setXtraInfo(u"kRemoteHeadAmp/kGain"_s);
        sheet.add(u"Gain"_s, gain);
    }
}

void addSelection(Gallery::Sheet &sheet)
{
    sheet.section(u"CSelectButton"_s);
    for (int channel = 0; channel < 4; ++channel) {
        // Channels 2 and 3 start as a pair and channels 0 and 1 stay single. Captions count from
        // one, so channel 2 reads "3, paired".
        const bool paired = channel >= 2;
        preset(sheet, QString::asprintf("%02XkInputPair/kPair", channel), paired);
        addButton<CSelectButton>(
            sheet, (paired ? u"%1, paired"_s : u"%1"_s).arg(channel + 1),
            QString::asprintf("%02XkChannelSelection/kSelectedChannel", channel),
            u"assign_select.png"_s);
    }
}

void build(Gallery::Sheet &sheet)
{
    addGroups(sheet);
    addPatch(sheet);
    addSelection(sheet);
}

const Gallery::Page page("Assignment", build);

} // namespace
