/*
 * Paints a button strip for each of the points PRE, POST and ON, named radio_PRE.png and so on,
 * and one strip with a lit lamp per point, in the same order and size.
 */
#include "tools/gallery/painter/PictureSet.h"

namespace {

constexpr QSize kKeySize{52, 15};

void paintButtons(Art::Pictures &pictures)
{
    for (const char *point : {"PRE", "POST", "ON"}) {
        pictures.add(QString("radio_%1.png").arg(point),
                     Art::buttonStrip(kKeySize, {.text = point}));
    }
    pictures.add("points.png", Art::lampStrip(kKeySize, {{Theme::kSafe, true, "PRE"},
                                                         {Theme::kDca, true, "POST"},
                                                         {Theme::kAccent, true, "ON"}}));
}

const Gallery::PictureSet buttons(paintButtons);

} // namespace
