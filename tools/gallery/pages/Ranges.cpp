/*
 * Builds the gallery page for dials, number fields, faders and plain sliders, with variants of a
 * control side by side. The add functions create a control, give it pictures and a named parameter
 * address, and place it on the sheet; the callers then change the one or two properties that a
 * variant is about. Several controls share an address, so they stand for the same parameter.
 * Readouts are tied to their control by signals in both directions.
 */
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "tools/gallery/Page.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CSlider.h"
#include "widgets/controls/CTextSlider.h"

using namespace Qt::StringLiterals;

namespace {

// Must agree with the number of value frames painted into sample_knob.png, which has one more
// frame for the disabled look.
constexpr int kKnobValueFrames = 61;
constexpr int kCapFrames = 2;
constexpr QSize kFieldSize{56, 15};

// These strings are defined ahead of the page object at the end, so they are constructed before
// it; objects in one source file are initialised in order of definition.
const QString kLevel = u"00kInputFader/kFader"_s;
const QString kGain = u"00kInputHeadAmp/kGain"_s;
const QString kTime = u"00kInputFadeTime/kFadeTime"_s;

// A slider without a parameter behind it: it answers the two questions CSlider puts to its
// subclass with neutral values, so that it can be shown on its own.
class PlainSlider : public CSlider
{
public:
    using CSlider::CSlider;

    // Hands the value back as it came, so the range is never reversed.
    int applyFlipedTransformation(int value, int, int) const override { return value; }
    int tableId() const override { return 0; }
};

// Creates a text field of any widget type in the common field size, with the well and value
// colours and the dotted font.
template<typename Field>
Field *addField(Gallery::Sheet &sheet, const QString &caption)
{
    auto *field = sheet.add(caption, new Field, kFieldSize);
    // The palette is copied, changed and set again, so the roles not named here keep the colours
    // the widget had.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, Theme::kWell);
    palette.setColor(QPalette::WindowText, Theme::kValue);
    field->setPalette(palette);
    field->setFont(Theme::namedFont(Theme::kDotFont1));
    return field;
}

/// A label that shows the text of \a control, and lets a number be typed for it.
template<typename Control>
void addReadout(Gallery::Sheet &sheet, Control *control, bool editable)
{
    auto *label = addField<CLabelDisplay>(sheet, editable ? u"Type here"_s : u"Text"_s);
    label->setAlignment(Qt::AlignCenter);
    label->setEditable(editable);
    // Text flows from the control to the label here, and a number typed into the label flows back
    // to the control on the next line. The second link is made for a read-only label too, where
    // editing is turned off.
    QObject::connect(control, &Control::textualValueChange, label, &CLabelDisplay::setText);
    QObject::connect(label, &CLabelDisplay::valueChanged, control, &Control::acceptNum);
}

// Makes a dial on the sample knob strip and returns it, so that the caller can go on to set what
// its variant needs.
CDial *addDial(Gallery::Sheet &sheet, const QString &caption, const QString &address)
{
    auto *dial = new CDial;
    dial->setCombinedImage(ImageSource::pixmap(u"sample_knob.png"_s));
    // Frames 0 to 60 show values and frame 61 is the disabled look, 62 in all; the index set next
    // is therefore equal to the number of value frames.
    dial->setnSubImages(kKnobValueFrames + 1);
    dial->setdisabledImageIndex(kKnobValueFrames);
    dial->setNamedAddress(address);
    return sheet.add(caption, dial);
}

// Shows four dials, the first with a readout that takes typed numbers and the second with one that
// only shows text.
void addDials(Gallery::Sheet &sheet)
{
    sheet.section(u"CDial"_s);
    CDial *level = addDial(sheet, u"Level"_s, kLevel);
    level->setTableId(5);
    addReadout(sheet, level, true);
    addReadout(sheet, addDial(sheet, u"Gain"_s, kGain), false);
    addDial(sheet, u"With a tip"_s, kTime)->setNumberToolTip(true);
    addDial(sheet, u"Disabled"_s, kLevel)->setEnabled(false);
}

// Makes a number field that can show a focus rectangle and is bound to the given parameter.
CTextSlider *addNumber(Gallery::Sheet &sheet, const QString &caption, const QString &address)
{
    auto *field = addField<CTextSlider>(sheet, caption);
    field->setEnableFocusRect(true);
    field->setNamedAddress(address);
    return field;
}

// Four of the five fields use the fade time parameter, so what differs between them is the
// property set on each; the text table variant uses the level parameter.
void addNumbers(Gallery::Sheet &sheet)
{
    sheet.section(u"CTextSlider"_s);
    CTextSlider *time = addNumber(sheet, u"Editable"_s, kTime);
    time->setValueLabel(u" s"_s);
    time->setEditable(true);
    addNumber(sheet, u"Match label"_s, kTime)->setMatchLabel(u"----"_s);
    addNumber(sheet, u"Click to step"_s, kTime)->setClickStepping(true);
    addNumber(sheet, u"Text table"_s, kLevel)->setUseTableId(true);
    CTextSlider *disabled = addNumber(sheet, u"Disabled"_s, kTime);
    // Greying is switched on before the field is disabled, so the setting is in place when the
    // enabled state changes.
    disabled->setGreyOnDisable(true);
    disabled->setEnabled(false);
}

// Makes a flipped fader on the level parameter. Callers may still undo the flip or disable it, as
// two of the variants do.
CFader *addFader(Gallery::Sheet &sheet, const QString &caption)
{
    auto *fader = new CFader;
    fader->setPixmap(ImageSource::pixmap(u"sample_fader.png"_s));
    fader->setThumbImage(ImageSource::pixmap(u"sample_fader_cap.png"_s));
    fader->setnSubImages(kCapFrames);
    fader->setFlipValues(true);
    fader->setNamedAddress(kLevel);
    // The widget takes the size of the track picture, so a sample of another size needs no change
    // here.
    return sheet.add(caption, fader, fader->pixmap().size());
}

void addSliders(Gallery::Sheet &sheet)
{
    sheet.section(u"CFader and CSlider"_s);
    addReadout(sheet, addFader(sheet, u"Level"_s), true);
    addFader(sheet, u"Not flipped"_s)->setFlipValues(false);
    addFader(sheet, u"Disabled"_s)->setEnabled(false);
    // Range 0 to 100, no parameter address: these two sliders move without touching the model.
    sheet.add(u"Slider"_s, new PlainSlider(0, 100, 10, 30, Qt::Vertical), {20, 140});
    sheet.add(u"With marks"_s, new PlainSlider(0, 100, 10, 30, Qt::Horizontal), {140, 24})
        ->setTickmarks(CSlider::Below);
}

const Gallery::Page page("Dials and faders", [](Gallery::Sheet &sheet) {
    addDials(sheet);
    addNumbers(sheet);
    addSliders(sheet);
});

} // namespace
