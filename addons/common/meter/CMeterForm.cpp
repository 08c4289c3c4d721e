/*
 * Builds one meter window from a Page table and binds its meters to their streams. The constructor
 * creates the popups, the hearts and then the cells, and records each cell in m_cells, which the
 * later steps walk. bindTo() sets up the fader notifiers, whose values come back through
 * handle_faderValueChange() to the label of their cell. The meters themselves are bound in
 * setMeterPoint(), which does nothing while memAPI() is null and does not remember such a call, so
 * it has to be called once the API is there and again for each new point.
 */
#include "addons/common/meter/CMeterForm.h"

#include "addons/common/FormHelpers.h"
#include "artwork/theme/Theme.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/meters/CMeter.h"

#include <QGridLayout>

using namespace MeterLayout;

namespace {

constexpr int kFaderTextTable = 3;
constexpr QColor kFaderTextColor{74, 94, 166};
constexpr QSize kPopupLabelSize{66, 16};
constexpr int kNoTable = -1;

// The channel becomes two lowercase hex digits in front of the name: channel 24 with kInputFader
// gives "18kInputFader/kFader".
QString onChannel(int channel, const char *name)
{
    return QString::asprintf("%02x%s", channel, name);
}

void follow(IMemAPI &api, CMeter *meter, int channel, const char *stream, int bindingChannel)
{
    meter->setNamedAddress(onChannel(channel, stream));
    api.MAPI_bindObject(meter, bindingChannel);
}

/// Drops the decimals. The only text of four characters is minus infinity with its unit.
QString wholeDecibels(const QString &text)
{
    // A text such as "-10.00" loses its last three characters and becomes "-10". One shorter than
    // three comes back whole, as QString::left() does for a negative length.
    return text.left(text.size() == 4 ? 2 : text.size() - 3);
}

CMeter *addMeter(QWidget *cell, const QString &name, const Bar &bar, CMeter::EMeterSelector scale)
{
    auto *meter = new CMeter(cell);
    meter->setObjectName(name);
    meter->setGeometry(bar.geometry);
    meter->setMeterImage(ImageSource::pixmap(bar.lit));
    meter->setMeterBgndImage(ImageSource::pixmap(bar.unlit));
    meter->setMeterSelector(scale);
    return meter;
}

} // namespace

CMeterForm::CMeterForm(QWidget *parent, const Page &page) : CForm(parent, page.name), m_page(page)
{
    auto *container = new CPanel(this, page.container);
    fillWith(this, container)->setObjectName(QString(page.name) + "Layout");
    m_base = new CPanel(container, QString(page.prefix) + "base", kBase, page.picture);

    for (const PointPopup &popup : page.popups)
        addPopup(popup);

    // Whenever Qt paints a meter, it looks at every later sibling of it and of its parents. So the
    // cells come last, and in groups.
    for (const CellRange &range : page.ranges) {
        if (range.pair)
            addHearts(range);
    }
    for (const CellRange &range : page.ranges) {
        auto *group = new CPanel(m_base, {}, range.geometry(page.cell));
        for (int place = 0; place < range.count; ++place)
            addCell(group, range, place);
    }
    languageChange();
    resize(page.size);
}

void CMeterForm::languageChange()
{
    setWindowTitle(tr("METER"));
}

void CMeterForm::bindTo(IMemAPI &api)
{
    CForm::bindTo(api);
    for (const Cell &cell : m_cells) {
        if (cell.range->fader) {
            // The label travels as the reference, so one slot serves all cells. MONITOR and CUE
            // have no fader, so 36 of the output page's 41 cells get a notifier.
            CSimpleNotifier::Create(api, this, onChannel(cell.channel(), cell.range->fader), 0,
                                    &CMeterForm::handle_faderValueChange, nullptr, cell.label);
        }
    }
}

void CMeterForm::handle_faderValueChange(int value, CSimpleNotifier *notifier)
{
    auto *label = static_cast<CLabelDisplay *>(notifier ? notifier->refCon() : nullptr);
    if (label && memAPI())
        label->setText(wholeDecibels(memAPI()->valueText(0, kFaderTextTable, value)));
}

void CMeterForm::setMeterPoint(int point, MeterKind kind)
{
    IMemAPI *api = memAPI();
    if (!api)
        return;
    // The index counts cells of other kinds as well, so a cell keeps its binding channel whichever
    // kind is switched: the first CUE cell is 24 + 8 + 4 + 3 = 39, though its address has channel
    // 0.
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        const Cell &cell = m_cells[index];
        const CellRange &range = *cell.range;
        if (range.kind != kind)
            continue;
        // An address that takes its channel from the binding gives a level meter its cell's place
        // in the window, and a sigma meter its own channel.
        const bool exists = point >= 0 && point < std::ssize(range.levels);
        // For kGate on an output range, the one-entry list has no index 1, so the address is left
        // with only its channel digits.
        follow(*api, cell.meter, cell.channel(), exists ? range.levels[point] : "", index);
        if (cell.sigma) {
            // The sigma stream is the same for every point; FX RTN, for instance, uses channels 8
            // to 15 here while its levels use 56 to 63.
            const int sigmaChannel = range.firstSigmaChannel + cell.place;
            follow(*api, cell.sigma, sigmaChannel, range.sigma, sigmaChannel);
        }
    }
}

COnOffButton *CMeterForm::addSwitch(const QString &name, const QRect &geometry,
                                    const QString &picture, const QString &address)
{
    COnOffButton *button = addButton(
        m_base, {.name = name, .geometry = geometry, .strip = picture, .address = address});
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

StateDisplayWidget *CMeterForm::addDisplay(const QString &name, const QRect &geometry,
                                           const QString &picture, const QString &address)
{
    auto *display = new StateDisplayWidget(m_base);
    display->setObjectName(name);
    display->setGeometry(geometry);
    display->setCombinedImage(ImageSource::pixmap(picture));
    // Each picture shown this way therefore has to be a strip of two frames, as the hearts and
    // pair strips are.
    display->setnSubImages(2);
    display->setNamedAddress(address);
    return display;
}

void CMeterForm::addCell(QWidget *group, const CellRange &range, int place)
{
    const CellShape &shape = m_page.cell;
    // Numbers start at 1 and run on through the ranges, so the first FX RTN cell of the input page
    // is 57.
    const int number = int(m_cells.size()) + 1;
    auto *frame =
        new CPanel(group, childName("meterFrame", number), {{range.x(place), 0}, shape.size});

    CMeter *meter = addMeter(frame, childName("meter", number), shape.meter,
                             shape.isReduction ? CMeter::eMtr_GR : CMeter::eMtr_Normal);
    CMeter *sigma = range.sigma
                        ? addMeter(frame, childName("sigma", number), kSigmaBar, CMeter::eMtr_Sigma)
                        : nullptr;

    auto *label = new CLabelDisplay(frame);
    label->setObjectName(childName("level", number));
    label->setGeometry(shape.label);
    label->setAlignment(Qt::AlignCenter);
    setColors(label, kFaderTextColor, Theme::kWell);

    // Only a pointer to the range is kept, so the page's tables must outlive the form; the widgets
    // belong to their Qt parents.
    m_cells.push_back(
        {.range = &range, .place = place, .meter = meter, .sigma = sigma, .label = label});
}

void CMeterForm::addHearts(const CellRange &range)
{
    if (range.hasPairStrip) {
        // Made before the hearts, so that they, as later siblings, are painted over the strip that
        // covers the same line. A firstChannel of 24 gives 24 / 24 = 1, the second picture.
        addDisplay(childName("stateFrame", 1), {{range.origin.x(), range.namesY}, kPairStripSize},
                   kPairStripPictures[range.firstChannel / kPairStripCells], kPairMode);
    }
    for (int place = 0; place < range.count; place += 2) {
        const QPoint position(range.cellOrigin(place).x() + kHeartX, range.namesY);
        addDisplay(childName("state", range.hasPairStrip ? 0 : place / 2), {position, kHeartSize},
                   kHeartPicture, onChannel(range.firstChannel + place, range.pair));
    }
}

void CMeterForm::addPopup(const PointPopup &layout)
{
    auto *popup = new CPopup(m_base);
    popup->setObjectName(layout.name);
    popup->setGeometry({layout.position, kPopupSize});
    QPalette colors = popup->palette();
    colors.setBrush(QPalette::Window, {Theme::kField, ImageSource::pixmap(kPopupPicture)});
    popup->setPalette(colors);
    popup->setColumnsCount(1);
    popup->setLabelSize(kPopupLabelSize);
    popup->setTableId(kNoTable);
    popup->setLabels(layout.labels);
    popup->setNamedAddress(layout.address);
}

QString CMeterForm::childName(const char *stem, int number) const
{
    return QString::asprintf("%s%s%d", m_page.prefix, stem, number);
}
