/*
 * Paints the background and the bars of the send display. Every position is worked out from
 * SendsLayout, which the Sends page also passes to the widget, so the painted wells lie where the
 * widget is told to put its bars. The file names have to match the ones that page loads.
 */
#include "tools/gallery/pages/SendsLayout.h"
#include "tools/gallery/painter/PictureSet.h"

#include <QPainter>

namespace {

using namespace SendsLayout;

void paintBackground(QPainter &painter)
{
    Art::legend(painter, {kMargin, 2, kBar.width(), kHeader - 3}, "SENDS", Art::kHeading.left());
    for (int send = 0; send < kSends; ++send) {
        const int layer = send / (kSends / kLayers);
        // A send has its own layer's header and those of the layers before it above it. Send 0 is
        // at 18 + 6 = 24, and send 4, the first in layer 1, at 18 + 12 + 48 = 78, which is 6 below
        // the divider at 72.
        const int top = kHeader + (layer + 1) * kLayerHeader + send * kSeparation;
        Art::legend(painter, {2, top, kMargin - 4, kBar.height()}, QString::number(send + 1));
        painter.fillRect(QRect({kMargin, top}, kBar), Theme::kDesk);
    }
    for (int layer = 0; layer < kLayers; ++layer)
        Art::divider(painter, {0, kHeader + layer * kLayerHeight, kSize.width(), 1});
}

void paintSends(Art::Pictures &pictures)
{
    pictures.add("sends_bak.png", Art::picture(kSize, Theme::kWell, paintBackground));
    // The explicit std::pair gives the list its element type, so the second entry can be written
    // with braces alone.
    for (const auto &[point, tint] : {std::pair("post", Theme::kAccent), {"pre", Theme::kSafe}}) {
        pictures.add(QString("send_%1_on.png").arg(point), Art::picture(kBar, tint));
        pictures.add(QString("send_%1_off.png").arg(point),
                     Art::picture(kBar, Theme::mix(Theme::kDesk, tint, 0.28)));
        // A cap is 3 pixels wide and as high as the bar, in a mix of the bar's tint and the title
        // colour that sets it apart from the bar.
        pictures.add(QString("send_%1_cap.png").arg(point),
                     Art::picture(kCap, Theme::mix(tint, Theme::kTitle, 0.7)));
    }
}

const Gallery::PictureSet sends(paintSends);

} // namespace
