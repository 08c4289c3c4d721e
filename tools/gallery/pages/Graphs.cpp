/*
 * Builds four pages of curve and position displays, each beside dials bound to the same model
 * element. Where a flat curve would show little, parameters are preset before the graph is
 * created. Graphs receive the address of a single parameter of their element, while the dials name
 * theirs one by one, and both meet in the model. Dials and pads also send their value as text to a
 * readout placed below them.
 */
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/SampleDial.h"
#include "tools/gallery/pages/GraphsLayout.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CEqCurve.h"
#include "widgets/graphs/CGEQCurve.h"
#include "widgets/graphs/CGateCurve.h"
#include "widgets/graphs/CSurround.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Gallery;
using namespace Qt::StringLiterals;

namespace {

constexpr QSize kReadoutSize{62, 15};

// One dial: its caption, its parameter without the element, and whether it is drawn as a centred
// dial, which suits values that run to both sides of zero.
struct Setting
{
    const char *caption;
    const char *parameter;
    bool centred = false;
};

QLabel *makeReadout()
{
    auto *label = new QLabel;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Theme::kWell);
    palette.setColor(QPalette::WindowText, Theme::kValue);
    label->setPalette(palette);
    // A label does not paint its palette's Window colour by itself, so without this the dark field
    // would be missing.
    label->setAutoFillBackground(true);
    label->setFont(Theme::namedFont(Theme::kDotFont1));
    label->setAlignment(Qt::AlignCenter);
    // The fixed size keeps the column from moving as the text gets longer or shorter.
    label->setFixedSize(kReadoutSize);
    return label;
}

/// Puts \a control over a readout, which it returns.
QLabel *addWithReadout(Sheet &sheet, const QString &caption, QWidget *control)
{
    // Control and readout become children of this cell through its layout, so the sheet handles
    // the two as one item.
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins({});
    column->setSpacing(3);
    column->addWidget(control, 0, Qt::AlignHCenter);
    QLabel *readout = makeReadout();
    column->addWidget(readout, 0, Qt::AlignHCenter);
    sheet.add(caption, cell);
    return readout;
}

// Joins element and parameter into an address, such as "00kInputComp/kRatio" for the compressor. A
// call covers one element only, so a section that mixes elements calls this more than once.
void addDials(Sheet &sheet, const QString &element, std::initializer_list<Setting> settings)
{
    for (const Setting &setting : settings) {
        CDial *dial = sampleDial(setting.centred);
        dial->setNamedAddress(element + '/' + setting.parameter);
        // addWithReadout() places the dial and returns the label, which becomes the receiver of
        // the dial's text.
        QObject::connect(dial, &CDial::textualValueChange,
                         addWithReadout(sheet, setting.caption, dial), &QLabel::setText);
    }
}

/// Sets the parameters of \a element that are named, so that a page opens with something to see.
void preset(Sheet &sheet, const QString &element,
            std::initializer_list<std::pair<const char *, int>> values)
{
    for (const auto &[parameter, value] : values) {
        const QString name = element + '/' + parameter;
        TParsedAddress parsed;
        // A name that does not parse is skipped without a message, so a misspelt parameter shows
        // up only as a preset that has no effect. For the others, the first section of the parsed
        // address is written.
        if (sheet.model().MAPI_parseNamedAddress(&parsed, &name) == S_OK)
            sheet.model().writeValue(parsed.sections.front(), value);
    }
}

// For graphs that take their background from the palette instead of a setPixmap() call. The
// picture becomes the Window brush, and WindowText gets the accent colour.
void setTexture(QWidget *graph, const QString &picture)
{
    QPalette palette = graph->palette();
    palette.setBrush(QPalette::Window, ImageSource::pixmap(picture));
    palette.setColor(QPalette::WindowText, Theme::kAccent);
    graph->setPalette(palette);
}

void addDynamics(Sheet &sheet)
{
    sheet.section(u"CCompCurve"_s);
    auto *compressor = sheet.add(u"Output over input"_s, new CCompCurve, kCompressorPlot);
    setTexture(compressor, u"graphs_compressor.png"_s);
    compressor->setNamedAddress(u"00kInputComp/kThreshold"_s);
    addDials(sheet, u"00kInputComp"_s,
             {{"Type", "kType"},
              {"Threshold", "kThreshold"},
              {"Ratio", "kRatio"},
              {"Knee", "kKnee"},
              {"Gain", "kGain"}});

    sheet.section(u"CGateCurve"_s);
    auto *gate = sheet.add(u"Output over input"_s, new CGateCurve, kGatePlot);
    gate->setPixmap(ImageSource::pixmap(u"graphs_gate.png"_s));
    gate->setNamedAddress(u"00kInputGate/kThreshold"_s);
    addDials(sheet, u"00kInputGate"_s,
             {{"Type", "kType"}, {"Threshold", "kThreshold"}, {"Range", "kRange"}});
}

CEqCurve *addEq(Sheet &sheet, const QString &caption, const QString &element)
{
    auto *graph = sheet.add(caption, new CEqCurve, kEqPlot);
    graph->setPixmap(ImageSource::pixmap(u"graphs_eq.png"_s));
    graph->setHandleImage(ImageSource::pixmap(u"graphs_eq_handles.png"_s));
    // The handle image is divided into this many parts, so kEqHandles has to change together with
    // the picture.
    graph->setnHandleImages(kEqHandles);
    graph->setNamedAddress(element + u"/kOn"_s);
    return graph;
}

void addParametricEqs(Sheet &sheet)
{
    const QString input = u"00kInputEQ"_s;
    sheet.section(u"CEqCurve: four bands and a high-pass filter"_s);
    // Boosts and cuts are mixed, so that the curve bends both ways when the page opens.
    preset(sheet, input, {{"kGain1", 60}, {"kGain2", -80}, {"kType4", 1}, {"kGain4", 70}});
    preset(sheet, u"00kInputHPF"_s, {{"kOn", 1}, {"kFrequency", 16}});
    addEq(sheet, u"Drag a handle"_s, input)->setBlendFactor(0.7);
    addDials(sheet, input,
             {{"Frequency 2", "kFrequency2"}, {"Gain 2", "kGain2", true}, {"Q 2", "kQ2"}});
    // The high-pass filter is a separate element from the four bands, hence its own preset and its
    // own call here.
    addDials(sheet, u"00kInputHPF"_s, {{"High-pass", "kFrequency"}});

    const QString mix = u"00kMixEQ"_s;
    sheet.section(u"CEqCurve: eight bands"_s);
    preset(sheet, mix, {{"kGain6", 90}, {"kQ6", 12}, {"kGain7", -120}, {"kQ7", 8}, {"kGain3", 50}});
    addEq(sheet, u"Opaque area"_s, mix);
    addDials(sheet, mix, {{"Bands in", "kEQType"}, {"Type 1", "kType1"}, {"Type 4", "kType4"}});
    addDials(sheet, u"00kDisplay"_s, {{"Band page", "kEQBandPage"}});
}

void addGraphicEq(Sheet &sheet, const QString &title, const QString &element, bool cutsOnly)
{
    sheet.section(title);
    // Both variants get the same gains, boosts included, and differ only in kMode: 3 for cuts only
    // and 0 otherwise. That shows how each mode draws identical settings.
    preset(sheet, element,
           {{"kMode", cutsOnly ? 3 : 0},
            {"kGain6", 90},
            {"kGain7", 60},
            {"kGain12", -120},
            {"kGain18", -60},
            {"kGain25", 40},
            {"kGain28", -150}});
    auto *graph = sheet.add(u"31 bands"_s, new CGEQCurve, kGraphicEqPlot);
    setTexture(graph, cutsOnly ? u"graphs_geq_cuts.png"_s : u"graphs_geq.png"_s);
    graph->setNamedAddress(element + u"/kGain1"_s);
    // With third-octave bands counted from 20 Hz as band 1, 250 Hz is band 12. Two octaves up, or
    // six bands, 1 kHz is band 18.
    addDials(sheet, element, {{"250 Hz", "kGain12", true}, {"1 kHz", "kGain18", true}});
}

// Only the left-right address is passed for a pad that moves in two directions. The pad is
// returned so that the caller can set what makes its example different.
CSurround *addPad(Sheet &sheet, const QString &caption, const QString &element)
{
    auto *pad = new CSurround;
    pad->setPixmapBgnd(ImageSource::pixmap(u"graphs_pad.png"_s));
    // The puck picture holds two frames.
    pad->setnSubImages(2);
    pad->setPixmapMain(ImageSource::pixmap(u"graphs_puck.png"_s));
    pad->setNamedAddress(element + u"/kLeftRight"_s);
    QObject::connect(pad, &CSurround::textualPositionChange, addWithReadout(sheet, caption, pad),
                     &QLabel::setText);
    return pad;
}

void addPads(Sheet &sheet)
{
    const QString input = u"00kInputSurround"_s;
    sheet.section(u"CSurround: an input channel"_s);
    preset(sheet, input, {{"kLeftRight", -30}, {"kRearFront", 40}});
    // This pad and the disabled one share an element, so moving the first shows whether the second
    // still follows.
    addPad(sheet, u"With a trail"_s, input)->setGhosts(6);
    addPad(sheet, u"Disabled"_s, input)->setEnabled(false);
    addDials(sheet, input,
             {{"Left-right", "kLeftRight", true}, {"Rear-front", "kRearFront", true}});

    const QString effect = u"00kEffectSurround"_s;
    sheet.section(u"CSurround: an effect"_s);
    // The kind is switched because an effect's element differs from an input's: its second axis is
    // kFrontRear, where the input has kRearFront.
    addPad(sheet, u"No trail"_s, effect)->setSurroundKind(CSurround::FxSurr);
    addDials(sheet, effect,
             {{"Left-right", "kLeftRight", true}, {"Front-rear", "kFrontRear", true}});
}

const Page dynamics("Dynamics", addDynamics);
const Page parametric("Parametric EQ", addParametricEqs);
// Each variant has an element of its own, 00 and 01. On a shared one, the second kMode preset
// would overwrite the first.
const Page graphic("Graphic EQ", [](Sheet &sheet) {
    addGraphicEq(sheet, u"CGEQCurve: boosts and cuts"_s, u"00kGEQ"_s, false);
    addGraphicEq(sheet, u"CGEQCurve: cuts only"_s, u"01kGEQ"_s, true);
});
const Page surround("Surround", addPads);

} // namespace
