/*
 * Paints a 256-pixel icon of three faders on a rounded panel and adds it to the given pictures as
 * a PNG. Later shapes cover earlier ones, so each fader is drawn as track, tinted part, then cap.
 */
#include "artwork/Artwork.h"

#include <QPainter>

namespace {

struct Fader
{
    int x;
    // The cap's vertical centre, so a smaller value means a higher fader.
    int capY;
    QColor tint;
};

constexpr Fader kFaders[] = {
    {.x = 72, .capY = 150, .tint = Theme::kLevelLow},
    {.x = 128, .capY = 86, .tint = Theme::kAccent},
    {.x = 184, .capY = 124, .tint = Theme::kDca},
};

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    QImage icon(256, 256, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto fill = [&painter](const QRect &rect, int radius, const QColor &colour) {
        painter.setBrush(colour);
        painter.drawRoundedRect(rect, radius, radius);
    };

    fill({12, 12, 232, 232}, 44, Theme::kPanel);
    for (const Fader &fader : kFaders) {
        fill({fader.x - 6, 48, 12, 160}, 6, Theme::kDesk);
        // Reaches from the cap to the track's lower end at 48 + 160 = 208; capY 150 gives a height
        // of 58.
        fill({fader.x - 6, fader.capY, 12, 208 - fader.capY}, 6, fader.tint);
        fill({fader.x - 21, fader.capY - 14, 42, 28}, 7, Theme::kTitle);
    }
    painter.end();
    pictures.addFile("corvex2-editor.png", icon);
}
