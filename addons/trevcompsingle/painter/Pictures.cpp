/*
 * Paints the pictures of the stereo compressor. The background comes first, with cards, captions
 * and dial surrounds, because every dial strip takes its ground from it. Switches, meters and the
 * selector's keys follow and are painted on plain theme colours that match the cards or boxes
 * beneath them. Sizes and frame counts come from the window's layout, so pictures and controls fit
 * each other.
 */
#include "addons/common/effect/art/EffectArt.h"
#include "addons/trevcompsingle/Layout.h"

#include <QPainter>

using namespace TrevCompLayout;
using Art::Look;

namespace {

constexpr QColor kTint = Theme::kLevelHigh;
constexpr QRect kControlCard{8, 27, 288, 168};
constexpr QRect kMeterCard{304, 27, 218, 168};
constexpr int kCaptionTops[] = {35, 110};
constexpr QRectF kRatioKnob{133.5, 57, 32, 32};
constexpr const char *kRatios[] = {"2", "4", "8", "12", "20"};
// Each frame of the ratio dial stands for one ratio, so the list and the strip must grow together.
static_assert(std::size(kRatios) == kRatioDial.strip.frames);

// Finds the caption line of a control's row. A top beyond 110 means the lower row: the release
// dial at 124 gets 110, the attack dial at 50 gets 35.
int captionTop(const QRect &control)
{
    return kCaptionTops[control.top() > kCaptionTops[1] ? 1 : 0];
}

void drawControls(QPainter &painter)
{
    Art::section(painter, kControlCard);
    for (const Dial &dial : kDials)
        EffectArt::dialSurround(painter, dial, captionTop(dial.geometry));

    EffectArt::dialSurround(painter, kRatioDial, captionTop(kRatioDial.geometry));
    for (double step = 0; const char *ratio : kRatios) {
        // Spreads the five ratios evenly over the knob's travel, at 0, 0.25, 0.5, 0.75 and 1. Each
        // number thus stands where the knob points in the frame of that ratio.
        const double angle = Art::knobAngle(step++ / (kRatioDial.strip.frames - 1));
        const QPoint middle = Art::polar(kRatioKnob.center(), 23, angle).toPoint();
        // The radius of 23 lies outside the knob's 16. The box of 14 by 7 is centred on the point
        // by stepping back 7 and 3.
        Art::legend(painter, {middle - QPoint(7, 3), QSize(14, 7)}, ratio, Art::kNote);
    }
    for (const Switch &toggle : kSwitches) {
        const QRect &rect = toggle.geometry;
        Art::legend(painter, {rect.left() - 5, captionTop(rect), rect.width() + 10, 7},
                    toggle.caption);
    }
}

void drawMeters(QPainter &painter)
{
    Art::section(painter, kMeterCard);
    QRect meter = kLeftMeter;
    for (const char *side : {"LEFT", "RIGHT"}) {
        // The box reaches 18 pixels below the meter to take in the side's name, which is written 6
        // pixels under it.
        Art::roundedBox(painter, meter.adjusted(-4, -4, 4, 18), Theme::kSectionRadius + 2,
                        Theme::kDesk);
        Art::legend(painter, {meter.left(), meter.bottom() + 6, meter.width(), 7}, side);
        meter.translate(kToRightMeter);
    }
    Art::legend(painter, {kModeKeys.left() - 6, kModeKeys.top() - 12, kModeKeys.width() + 12, 7},
                "METER");
}

QImage background()
{
    return Art::panel(kFace.size(), [](QPainter &painter) {
        Art::legend(painter, {12, 8, 56, 12}, "KLAMP", Art::kHeadline.left());
        Art::legend(painter, {69, 8, 50, 12}, "436S", Art::kHeadline.left().in(kTint));
        Art::legend(painter, {318, 8, 200, 12}, "STEREO COMPRESSOR", Art::kNote.right());
        drawControls(painter);
        drawMeters(painter);
    });
}

/// A slide switch that is on at the top.
QImage switchStrip(QSize size)
{
    constexpr Look kLooks[] = {Look::On, Look::Off, Look::Pressed};
    constexpr QRect kSlot{10, 11, 17, 32};
    // One top for each look, in the order of kLooks. The slot runs from 11 to 43 and the cap is 14
    // high, so 13 and 27 leave 2 pixels at either end, and the pressed cap at 20 stands midway.
    constexpr int kCapTops[] = {13, 27, 20};
    return Art::strip(size, std::size(kLooks), Theme::kSection, [&](QPainter &painter, int frame) {
        const Look look = kLooks[frame];
        Art::legend(painter, {0, 1, size.width(), 7}, "ON",
                    Art::kNote.in(look == Look::On ? kTint : Theme::kLegendDim));
        Art::legend(painter, {0, 46, size.width(), 7}, "OFF", Art::kNote);
        Art::roundedBox(painter, kSlot, Theme::kSectionRadius, Theme::kOutline);
        const QRect cap(kSlot.left() + 2, kCapTops[frame], kSlot.width() - 4, 14);
        Art::button(painter, cap, look, {.tint = kTint});
        painter.fillRect(cap.adjusted(3, 6, -3, -6), Art::inkOf(look));
    });
}

void addMeterPictures(Art::Pictures &pictures)
{
    // The meter is taken by value, so the colours set here don't touch the caller's. Ground and
    // needle are common to the three kinds; the face tells a lit meter from one that is off.
    const auto add = [&](const Meter &layout, Art::NeedleMeter meter, const QColor &face) {
        meter.ground = Theme::kDesk;
        meter.face = face;
        meter.needle = Theme::kLegendOnTint;
        pictures.add(layout.strip.picture,
                     Art::needleMeterStrip(layout.geometry.size(), layout.strip.frames, meter));
    };
    const QColor lit = Theme::mix(Theme::kTitle, kTint, 0.42);
    add(kVuMeter, EffectArt::vuMeter("VU"), lit);
    add(kReductionMeter, EffectArt::reductionMeter("REDUCTION dB"), lit);
    add(kOffMeter, {.caption = "OFF"}, Theme::kPanel);

    for (const MeterMode &mode : kMeterModes) {
        for (const auto &[ending, look] :
             {std::pair("Off.png", Look::Off), {"Down.png", Look::Pressed}, {"On.png", Look::On}}) {
            const auto draw = [&, look = look](QPainter &painter) {
                Art::button(painter, QRect({}, kModeKeySize).adjusted(1, 2, -1, -2), look,
                            {.text = mode.caption, .tint = kTint});
            };
            // The names are put together just as the window does when it loads them, so an ending
            // changed here must change there too.
            pictures.add(QString(mode.pictures) + ending,
                         Art::picture(kModeKeySize, Theme::kSection, draw));
        }
    }
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    // Painted once and kept, as the dials below are cut from it. The face starts at 0, 0, so a
    // dial's window rectangle can be used on the picture unchanged.
    const QImage face = background();
    pictures.add(kBackground, face);

    const auto addDial = [&](const Dial &dial, const QRectF &rect) {
        const Art::Knob knob{
            .tint = kTint, .ground = face.copy(dial.geometry), .cap = Theme::kLegendDim};
        pictures.add(dial.strip.picture, EffectArt::dialStrip(dial, rect, knob));
    };
    // The knob follows the dial's height: 44 pixels give 42, and 40 give 38. The ratio dial has a
    // fixed rectangle instead, the one its numbers are centred on.
    for (const Dial &dial : kDials)
        addDial(dial, EffectArt::knobRect(dial, dial.geometry.height() - 2, 2));
    addDial(kRatioDial, kRatioKnob);

    for (const Switch &toggle : kSwitches)
        pictures.add(toggle.picture, switchStrip(toggle.geometry.size()));
    addMeterPictures(pictures);
}
