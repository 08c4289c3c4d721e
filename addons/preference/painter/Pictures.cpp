/*
 * Draws the background, the warning pages and the two image strips of the preference window.
 * Captions and wells follow the rows of Layout, so they meet the widgets that the form puts there.
 * paintPictures() stores each result under the name that the form loads.
 */
#include "addons/preference/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using namespace Layout;

namespace {

struct Card
{
    const char *title;
    QRect rect;
};

// Two columns with 8 pixels around them: 8 + 188 ends at 196, the next starts at 204, and 204 +
// 162 = 366 leaves 8 of the 374.
constexpr Card kCards[] = {
    {.title = "MEMORY", .rect = {8, 10, 188, 88}},
    {.title = "PATCH", .rect = {8, 103, 188, 58}},
    {.title = "METER", .rect = {8, 166, 188, 43}},
    {.title = "DCA / MUTE", .rect = {8, 214, 188, 43}},
    {.title = "WARNING DISPLAY", .rect = {8, 279, 188, 91}},
    {.title = "SOFTWARE VERSION", .rect = {204, 10, 162, 263}},
    {.title = "BACKUP BATTERY", .rect = {204, 279, 162, 91}},
};

// The captions in the page pictures start at 0, so using the x of the page here lines up the whole
// left column.
constexpr int kLeftCaptions = kWarningPagesGeometry.x();
constexpr int kRightCaptions = 215;

/// Sets a caption from `left` up to the control that it names.
void caption(QPainter &painter, int left, const QRect &control, const QString &text)
{
    // Stops 3 pixels short of the control: from 19 to a switch at 144 the width is 122.
    Art::legend(painter, {left, control.y(), control.x() - left - 3, control.height()}, text,
                Art::kNarrow.left());
}

void paintBackground(QPainter &painter)
{
    for (const Card &card : kCards)
        Art::section(painter, card.rect, card.title);
    for (const Switch &item : kSwitches)
        caption(painter, kLeftCaptions, item.geometry(), item.caption);

    caption(painter, kLeftCaptions, kDcaMuteTarget, "TARGET");
    Art::well(painter, kDcaMuteTarget, Theme::kField);

    for (const Version &version : kVersions) {
        caption(painter, kRightCaptions, version.geometry(), version.caption);
        Art::well(painter, version.geometry(), Theme::kField);
    }

    // The battery display covers this text while the console is online.
    caption(painter, kRightCaptions, kBattery, "STATE");
    Art::well(painter, kBattery);
    Art::legend(painter, kBattery, "OFFLINE", Art::kNote);
}

QImage batteryStrip()
{
    constexpr QColor kTints[] = {Theme::kLevelOver, Theme::kWarning, Theme::kLevelHigh,
                                 Theme::kSafe};
    // A tint is picked by row, so a state added without one fails to compile.
    static_assert(std::size(kTints) == std::size(kBatteryStates));

    QList<Art::Lamp> lamps;
    // The list still lacks the new lamp when its size is read, so the size equals the row number.
    for (const BatteryState &state : kBatteryStates)
        lamps.append({.tint = kTints[lamps.size()], .text = state.text});
    return Art::lampStrip(kBattery.size(), lamps, Theme::kWell);
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    using enum Art::Look;

    pictures.add(kBackground, Art::panel(kWindowSize, paintBackground));
    for (const WarningPage &page : kWarningPages) {
        pictures.add(
            page.picture,
            Art::picture(kWarningPagesGeometry.size(), Theme::kSection, [&](QPainter &painter) {
                for (const Switch &item : page.switches)
                    caption(painter, 0, item.geometry(), item.caption);
            }));
    }
    // The first switch gives the size, since all share one.
    pictures.add(kSwitchStrip,
                 Art::buttonStrip(
                     kSwitches[0].geometry().size(),
                     {.text = "ON", .tint = Theme::kSafe, .looks = {On, Off, Pressed, Disabled}}));
    pictures.add(kBatteryStrip, batteryStrip());
}
