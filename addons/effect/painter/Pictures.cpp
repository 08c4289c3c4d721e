/*
 * Draws the still pictures of the effect window, from the background to button strips, knob strips
 * and meter bars, and adds each under the name that the layout gives it. paintPictures is the way
 * in: it hands paintBackground to Art::panel, then walks the layout's tables of units, buttons,
 * groups and reduction pages. The background painters share one QPainter and move its origin as
 * they go, so the order of calls and translations decides where later shapes land.
 */
#include "addons/effect/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using namespace Layout;

namespace {

constexpr QRect kHeadCard{8, 8, 493, 58};
constexpr QRect kPageCard{8, 74, 493, 338};
// Measured from kSpecificArea, since it is painted after the origin has moved there. The two cards
// above are in window coordinates.
constexpr QRect kControlsCard{0, 215, 344, 196};
constexpr int kControlsBand = 22;

// Only x and width come from the field. The line comes from kRouting, so captions stay level above
// fields of unequal height.
void captionAbove(QPainter &painter, const QRect &field, const QString &text)
{
    Art::legend(painter, {field.x(), kRouting.y(), field.width(), kRouting.height()}, text,
                Art::kCaption.left());
}

/// The widget fills its own rectangle, so the sign that it opens a list goes beneath it.
void popupWell(QPainter &painter, const QRect &field)
{
    Art::well(painter, field, Theme::kField);
    // QRect::bottom() is the last row inside, so + 1 is the first row under the field.
    painter.fillRect(field.x(), field.bottom() + 1, field.width(), 1, Theme::kDisabled);
}

void paintHead(QPainter &painter)
{
    Art::section(painter, kHeadCard);
    Art::legend(painter, {17, 33, 68, 16}, "EFFECT", Art::kHeadline.left());
    // The union of the first and last button spans the whole row.
    captionAbove(painter, unitButton(0) | unitButton(kUnits - 1), "UNIT");
    captionAbove(painter, kTypePopup, "TYPE");
    popupWell(painter, kTypePopup);
    captionAbove(painter, kTitle, "TITLE");
    Art::well(painter, kTitle);
}

void paintPatchSection(QPainter &painter, const QRect &section, const QString &title)
{
    Art::section(painter, section, title);
    // Meters and popups are laid out from the section's corner, so the same tables serve INPUT and
    // OUTPUT. The move is undone at the end, or the second section would be shifted by the first.
    painter.translate(section.topLeft());

    const auto &[left, right] = kLevelMeters;
    // Both corners belong to the rectangle, so an offset of 3 leaves two free columns beside each
    // meter.
    const QRect between(left.topRight() + QPoint(3, 0), right.bottomLeft() - QPoint(3, 0));
    Art::barScale(painter, between, MeterScales::s_meterLevels_Effect,
                  {0, -6, -12, -18, -24, -30, -40, -50, -60}, Qt::LeftEdge | Qt::RightEdge);
    Art::legend(painter, {left.x() - 18, left.bottom() - 8, 12, 9}, "L", Art::kHeading.right());
    Art::legend(painter, {right.right() + 7, right.bottom() - 8, 12, 9}, "R", Art::kHeading.left());
    for (const QRect &meter : kLevelMeters)
        Art::well(painter, meter);
    for (const QRect &popup : kPatchPopups)
        popupWell(painter, popup);

    painter.translate(-section.topLeft());
}

void paintBackground(QPainter &painter)
{
    paintHead(painter);
    Art::section(painter, kPageCard);

    painter.translate(kSpecificArea.topLeft());
    paintPatchSection(painter, kInputSection, "INPUT");
    paintPatchSection(painter, kOutputSection, "OUTPUT");

    Art::section(painter, kControlsCard, "CONTROLS", {}, kControlsBand);
    Art::legend(painter, {kCueButton.x() - 34, kCueButton.y(), 30, kCueButton.height()}, "CUE",
                Art::kCaption.right());
    // The title takes x from the dial and y from the tempo group, which puts it level with that
    // group.
    Art::heading(painter, {QPoint(kBalanceDial.x(), kTempoGroup.geometry.y()), kGroupTitleSize},
                 "MIX BALANCE");
}

void paintReductionPage(QPainter &painter, const ReductionPage &page)
{
    // The first slot places the scale, whether or not it has a name.
    const QRect first = page.meters[0].geometry();
    Art::barScale(painter, {0, first.y(), first.x() - 3, first.height()},
                  MeterScales::s_meterLevels_GR_Effect, {0, -2, -4, -8, -12, -18, -30});
    for (const ReductionMeter &meter : page.meters) {
        if (!meter.name)
            continue;
        const QRect bar = meter.geometry();
        Art::well(painter, bar);
        Art::legend(painter, {bar.x() - 7, bar.bottom() + 5, bar.width() + 14, 9}, meter.caption,
                    Art::kNarrow);
    }
}

QList<Art::Look> looksOf(Kind kind)
{
    using enum Art::Look;
    // The kind's number is its count of looks, taken from the front of the list: 2 gives On and
    // Off. It must not exceed 4. Momentary is picked out first because its strip begins with Off.
    return kind == Momentary ? QList{Off, On} : QList{On, Off, Pressed, Disabled}.first(kind);
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    pictures.add(kBackground, Art::panel(kWindowSize, paintBackground));

    for (int unit = 0; unit < kUnits; ++unit) {
        pictures.add(
            QString(kUnitStrip).arg(unit + 1),
            Art::buttonStrip(unitButton(unit).size(), {.text = QString::number(unit + 1),
                                                       .tint = Theme::kWarning,
                                                       .looks = looksOf(SwitchOrDisabled)}));
    }
    for (const Button &button : kButtons) {
        // A button on the cue button's line counts as standing in the card's title band. Only y is
        // compared.
        const bool inBand = button.geometry.y() == kCueButton.y();
        pictures.add(button.strip,
                     Art::buttonStrip(button.geometry.size(),
                                      {.text = button.text,
                                       .tint = button.tint,
                                       .ground = inBand ? Theme::kWell : Theme::kSection,
                                       .looks = looksOf(button.kind)}));
    }
    for (const Group *group : kGroups) {
        pictures.add(group->titlePicture,
                     Art::picture(kGroupTitleSize, Theme::kSection, [&](QPainter &painter) {
                         Art::heading(painter, {{}, kGroupTitleSize}, group->title);
                     }));
    }
    for (const ReductionPage &page : kReductionPages) {
        pictures.add(page.picture,
                     Art::picture(kReductionPagesGeometry.size(), Theme::kSection,
                                  [&](QPainter &painter) { paintReductionPage(painter, page); }));
    }

    pictures.add(kParameterKnob, Art::knobStrip(kKnobSize, kKnobFrames, {.disabledFrame = true}));
    pictures.add(kInvertedKnob,
                 Art::knobStrip(kKnobSize, kKnobFrames, {.disabledFrame = true, .inverted = true}));

    // The reduction bars take this width too, so it has to suit both sorts of meter.
    const int width = kLevelMeters[0].width();
    pictures.add(kLevelBar, Art::litBar(MeterScales::s_meterLevels_Effect, width));
    pictures.add(kLevelGround, Art::unlitBar(MeterScales::s_meterLevels_Effect, width));
    pictures.add(kReductionBar, Art::litBar(MeterScales::s_meterLevels_GR_Effect, width));
    pictures.add(kReductionGround, Art::unlitBar(MeterScales::s_meterLevels_GR_Effect, width));
}
