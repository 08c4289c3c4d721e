/*
 * Paints the pictures of the meter windows from the same tables that place their widgets.
 * drawAll() makes the whole set as a map from file name to image: a panel for each page, the bars,
 * and the strips for buttons, hearts, numbers and the mode label. add() and addAll() both draw
 * that set anew at each call and hand on some or all of it, so asking for many names in one call
 * costs less than many calls.
 */
#include "addons/common/meter/pictures/MeterPictures.h"

#include "addons/common/meter/Layout.h"
#include "artwork/Artwork.h"

#include <QMap>
#include <QPainter>

using namespace MeterLayout;

namespace {

constexpr QSize kPanelSize{702, 570};
constexpr QRect kHeader{8, 22, 688, 27};
constexpr int kCardTop = 53;
constexpr int kScaleWidth = 21;
constexpr int kNameHeight = 7;

// The bars and the marks beside them both take their scale from here, which keeps the two in step.
const MeterScale &scaleOf(const CellShape &cell)
{
    return cell.isReduction ? MeterScales::s_meterLevels_GR : MeterScales::s_meterLevels;
}

QList<double> marksOf(const CellShape &cell)
{
    return cell.isReduction ? QList<double>{0, -3, -6, -9, -12, -18, -24, -30}
                            : QList<double>{0, -6, -12, -18, -24, -30, -40, -60};
}

/// Centred under the meter of the cell at `cellX`, and clear of the hearts.
void drawName(QPainter &painter, int cellX, int y, const QString &name)
{
    // The text field spans 3 to 18 and the meter 5 to 16, so both have their middle at 10.5.
    Art::legend(painter, {cellX + 3, y, 15, kNameHeight}, name, Art::kNarrow);
}

void drawScale(QPainter &painter, const CellShape &cell, const CellRange &range, const QRect &bars)
{
    const QColor rule = Theme::mix(Theme::kSection, Theme::kDivider, 0.45);
    for (const double dB : marksOf(cell))
        painter.fillRect(bars.left(), Art::markRow(bars, scaleOf(cell), dB), bars.width(), 1, rule);

    const QRect column(bars.left() - kScaleWidth, bars.top(), kScaleWidth, bars.height());
    Art::barScale(painter, column, scaleOf(cell), marksOf(cell));
    if (range.sigma) {
        Art::legend(painter,
                    {column.left() - 4, range.origin.y() - 3, kScaleWidth + 2, kNameHeight}, "CLIP",
                    Art::kNote.right());
    }
}

void drawRange(QPainter &painter, const CellShape &cell, const CellRange &range)
{
    const QRect cells = range.geometry(cell);
    Art::heading(painter,
                 {cells.left(), cells.top() - (cell.isReduction ? 15 : 13), cells.width(), 9},
                 range.title);
    drawScale(painter, cell, range,
              {cells.left(), cells.top() + cell.meter.geometry.top(), cells.width(),
               cell.meter.geometry.height()});

    // A null `names` gives a list with one empty entry, which is not read; the cells are then
    // numbered from 1.
    const QStringList names = QString(range.names).split(u';');
    for (int place = 0; place < range.count; ++place) {
        const QPoint origin = range.cellOrigin(place);
        Art::well(painter, cell.label.translated(origin));
        // With a pair strip, the numbers depend on the pair mode and come from inputNumbers(), so
        // the panel stays blank there.
        if (!range.hasPairStrip) {
            drawName(painter, origin.x(), range.namesY,
                     range.names ? names.at(place) : QString::number(place + 1));
        }
    }
}

QImage panel(const Page &page)
{
    // The tab window shows its own colour around the panel.
    return Art::picture(kPanelSize, Theme::kWindow, [&](QPainter &painter) {
        Art::section(painter, kHeader);
        Art::legend(painter, kTitleField, page.title, Art::kHeading.left());
        for (const PointPopup &popup : page.popups) {
            const QRect field(popup.position, kPopupSize);
            Art::legend(painter, field.translated(-kPopupSize.width() - 6, 0), popup.caption,
                        Art::kNarrow.right());
            Art::well(painter, field, Theme::kField);
        }

        // Eight rows below the names of the last range: on the input page 541 + 7 + 8 = 556.
        const int bottom = page.ranges.back().namesY + kNameHeight + 8;
        Art::section(painter, {kHeader.left(), kCardTop, kHeader.width(), bottom - kCardTop});
        for (const CellRange &range : page.ranges) {
            drawRange(painter, page.cell, range);
            // One caption for each row of cells: FX RTN, at 410 beside ST IN, gets none.
            if (range.origin.x() == page.ranges.front().origin.x()) {
                const QRect label = page.cell.label.translated(range.origin);
                Art::legend(painter, {label.left() - 44, label.top(), 39, kNameHeight}, "FADER",
                            Art::kNote.right());
            }
        }
    });
}

/// The numbers under one row of inputs. Paired vertically, they run 1, 25, 2, 26 and so on.
QImage inputNumbers(int row, bool vertical)
{
    return Art::picture(kPairStripSize, Theme::kSection, [&](QPainter &painter) {
        for (int place = 0; place < kPairStripCells; ++place) {
            const int channel = row * kPairStripCells + place;
            // Paired vertically, even places take inputs 1 to 24 and odd places 25 to 48. In row
            // 1, place 0 is channel 24 and shows 24 / 2 + 1 = 13; place 1 is channel 25 and shows
            // 12 + 24 + 1 = 37.
            const int input = vertical ? channel / 2 + channel % 2 * kPairStripCells : channel;
            drawName(painter, inEights(place), 0, QString::number(input + 1));
        }
    });
}

/// Hollow and dim while the channels are apart; full and bright while they are paired.
QImage hearts()
{
    static constexpr const char *kRows[] = {" oo oo  ", "o##o##o ", "o#####o ", "o#####o ",
                                            " o###o  ", "  o#o   ", "   o    "};
    return Art::strip(kHeartSize, 2, Theme::kSection, [](QPainter &painter, int paired) {
        for (int y = 0; y < kHeartSize.height(); ++y) {
            for (int x = 0; x < kHeartSize.width(); ++x) {
                // The '#' cells are the inside, filled only in frame 1; 'o' is the outline in both
                // frames.
                if (kRows[y][x] == 'o' || (paired && kRows[y][x] == '#'))
                    painter.fillRect(x, y, 1, 1, paired ? Theme::kAccent : Theme::kDivider);
            }
        }
    });
}

QImage modeLabel()
{
    // The frame number is read as a Dynamics value, so frame 0 says COMP GR.
    return Art::strip(kTitleField.size(), 2, Theme::kSection, [](QPainter &painter, int mode) {
        Art::legend(painter, QRect({}, kTitleField.size()), mode == kComp ? "COMP GR" : "GATE GR",
                    Art::kHeading.left());
    });
}

QMap<QString, QImage> drawAll()
{
    QMap<QString, QImage> all = {
        {kPopupPicture, Art::picture(kPopupSize, Theme::kField)},
        {kPeakHoldPicture, Art::buttonStrip(kButtonSize, {.text = "PEAK HOLD"})},
        {kCompPicture, Art::buttonStrip(kButtonSize, {.text = "COMP"})},
        {kGatePicture, Art::buttonStrip(kButtonSize, {.text = "GATE"})},
        {kModePicture, modeLabel()},
        {kHeartPicture, hearts()},
    };
    for (const Page *page : {&kInputPage, &kOutputPage, &kInputGRPage, &kOutputGRPage})
        all[page->picture] = panel(*page);

    const auto addBar = [&all](const Bar &bar, const MeterScale &scale) {
        // Only the width is passed, so a new bar height in Layout.h does not reach these pictures
        // by itself.
        all[bar.lit] = Art::litBar(scale, bar.geometry.width());
        all[bar.unlit] = Art::unlitBar(scale, bar.geometry.width());
    };
    addBar(kSigmaBar, MeterScales::s_meterLevels_SIGMA);
    for (const CellShape &cell : {kLevelCell, kReductionCell})
        addBar(cell.meter, scaleOf(cell));

    for (int row = 0; row < std::ssize(kPairStripPictures); ++row) {
        const QImage plain = inputNumbers(row, false);
        // Frame 0 has the plain numbers and frame 1 those of vertical pairs, for the display that
        // follows kPairMode. The plain frame is also stored alone.
        all[kPairStripPictures[row]] = Art::stacked({plain, inputNumbers(row, true)});
        all[QString("corvex_metr_bak_ch_no_pair_%1.png").arg(row + 1)] = plain;
    }
    return all;
}

} // namespace

void MeterPictures::add(Art::Pictures &pictures, std::initializer_list<const char *> names)
{
    const QMap<QString, QImage> all = drawAll();
    // A name that drawAll() does not make yields a null QImage, which is passed on like the
    // others.
    for (const char *name : names)
        pictures.add(name, all.value(name));
}

void MeterPictures::addAll(Art::Pictures &pictures)
{
    const QMap<QString, QImage> all = drawAll();
    for (const auto &[name, picture] : all.asKeyValueRange())
        pictures.add(name, picture);
}
