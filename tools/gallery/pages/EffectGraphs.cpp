/*
 * Puts two effect graphs on pages of their own, each next to dials for the same parameters. A
 * graph and its dials have no direct link: both are bound to addresses of one effect unit, so a
 * change in either travels through the model. Buttons, combo boxes and notifiers call the graph's
 * slots for what the dials do not cover.
 */
#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"
#include "memapi/CSimpleNotifier.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/SampleDial.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/graphs/effects/CReverbGraph.h"
#include "widgets/graphs/effects/CVEQGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Gallery::Sheet;

// Pairs a unit with the type whose parameters are expected in it. The unit forms the addresses and
// the type picks the names, so a wrong pair would put captions on dials that control something
// else.
struct Effect
{
    int unit;
    int type;

    // Positions count from zero and address names from one: unit 4 at position 0 gives
    // "04kEffect/kEffectParam1". The zero before the unit is fixed text, so the unit must be a
    // single digit.
    QString address(int position) const
    {
        return u"0%1kEffect/kEffectParam%2"_s.arg(unit).arg(position + 1);
    }
};

constexpr Effect kReverb{.unit = 0, .type = 0};
constexpr Effect kEqualizer{.unit = 4, .type = 56};
constexpr int kRawValueTable = 4096;

// Covers the positions from first up to, but not including, first + count, and takes each caption
// from the effect catalogue.
void addDials(Sheet &sheet, const QString &title, const Effect &effect, int first, int count)
{
    sheet.section(title);
    for (int position = first; position < first + count; ++position) {
        CDial *dial = Gallery::sampleDial();
        dial->setTableId(kRawValueTable);
        dial->setNumberToolTip(true);
        dial->setNamedAddress(effect.address(position));
        sheet.add(Console::effectType(effect.type).parameter(position).name, dial);
    }
}

void addEqualizer(Sheet &sheet)
{
    // Loads the equalizer into its unit before the graph and dials are bound to that unit's
    // parameters.
    sheet.model().writeValue({Console::kEffectElement, Console::kEffectTypeIndex, kEqualizer.unit},
                             kEqualizer.type);

    sheet.section(u"CVEQGraph"_s);
    auto *graph = new CVEQGraph;
    graph->setPixmap(ImageSource::pixmap(u"effect_eq.png"_s));
    graph->setNamedAddress(kEqualizer.address(0));
    // The graph takes the size of its background, so the pixmap has to be set before this line.
    sheet.add(u"Drag a point"_s, graph, graph->pixmap().size());
    // The filter kind of the two outer bands reaches the graph through notifiers, each calling the
    // slot for its band. The graph is their parent, so they are deleted together with it.
    for (const auto &[band, slot] : {std::pair(VEQ::kLowBand, &CVEQGraph::setG1Status),
                                     {VEQ::kHighBand, &CVEQGraph::setG6Status}}) {
        auto *kind = new CSimpleNotifier(graph);
        kind->setNamedAddress(kEqualizer.address(VEQ::positionOf(VEQ::codesOf(band).kind)));
        QObject::connect(kind, &CSimpleNotifier::valueChanged, graph, slot);
    }

    sheet.section(u"Commands"_s);
    for (const auto &[text, slot] : {std::pair("Flat", &CVEQGraph::doFlat),
                                     {"Default", &CVEQGraph::doDefault},
                                     {"Zoom in", &CVEQGraph::doZoomIn},
                                     {"Zoom out", &CVEQGraph::doZoomOut}}) {
        QObject::connect(sheet.add({}, new QPushButton(text)), &QPushButton::clicked, graph, slot);
    }
    // Twelve dials for three bands are four to a band. This call covers positions 0 to 11 and the
    // next one 12 to 23.
    addDials(sheet, u"Bands 1 to 3"_s, kEqualizer, 0, 12);
    addDials(sheet, u"Bands 4 to 6"_s, kEqualizer, 12, 12);
}

void addReverb(Sheet &sheet)
{
    sheet.section(u"CReverbGraph"_s);
    auto *graph = new CReverbGraph;
    graph->setNamedAddress(kReverb.address(0));
    sheet.add(u"Drag a tag"_s, graph);

    auto *zoom = sheet.add(u"Span"_s, new QComboBox);
    // Spans are in milliseconds, so 2500 would read "2.5 s". An entry's index is its zoom step,
    // which also selects the background picture.
    for (const int span : Reverb::kZoomSpans)
        zoom->addItem(u"%1 s"_s.arg(span / 1000.0));
    // The time scale is part of the background.
    const auto showZoom = [graph, zoom](int step) {
        const QPixmap background = ImageSource::pixmap(u"reverb_zoom%1.png"_s.arg(step));
        QPalette palette = graph->palette();
        palette.setBrush(QPalette::Window, background);
        graph->setPalette(palette);
        graph->setFixedSize(background.size());
        zoom->setCurrentIndex(step);
    };
    // Sets the picture, size and combo box once by hand, since zoomUpdated is not connected yet.
    showZoom(graph->getZoom());
    QObject::connect(graph, &CReverbGraph::zoomUpdated, zoom, showZoom);
    // activated fires only when the user picks an entry. The setCurrentIndex() in showZoom
    // therefore does not come back here as a new zoom request.
    QObject::connect(zoom, &QComboBox::activated, graph, &CReverbGraph::setZoom);
    QObject::connect(sheet.add(u"Automatic"_s, new QCheckBox), &QCheckBox::toggled, graph,
                     &CReverbGraph::setAutoZoom);

    auto *family = sheet.add(u"Family"_s, new QComboBox);
    family->addItems({u"Hall"_s, u"Room"_s, u"Plate"_s});
    // The index goes straight in as the parameter's value: Hall is 0, Room 1 and Plate 2, so the
    // order of the items must stay as it is.
    QObject::connect(family, &QComboBox::activated, graph,
                     [graph](int number) { graph->SetParameter(Reverb::kFamily, float(number)); });

    addDials(sheet, u"The same parameters"_s, kReverb, 0, int(std::size(Reverb::kKnobs)));
}

const Gallery::Page equalizerPage("Effect EQ", addEqualizer);
const Gallery::Page reverbPage("Reverb", addReverb);

} // namespace
