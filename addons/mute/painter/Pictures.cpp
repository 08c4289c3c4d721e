/*
 * Paints the mute group window through the shared assign painter, then adds the strips of the two
 * button kinds that the form itself creates. Sizes come from the layout's functions, so strips and
 * buttons match.
 */
#include "addons/common/assign/artwork/AssignPictures.h"
#include "addons/mute/Layout.h"
#include "artwork/Artwork.h"

using namespace Layout;

namespace {

void captionSafeButtons(QPainter &painter, const Assign::Section &section)
{
    // safeButton() counts from the foot, so the rectangle is moved into the section's coordinates
    // to give the caption the buttons' height and y.
    const QRect buttons = safeButton(0).translated(section.footRect().topLeft());
    Art::legend(painter, {0, buttons.y(), masterButton(0).right(), buttons.height()}, "MUTE SAFE",
                Art::kCaption.right());
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    Assign::paintWindow(pictures, kWindow,
                        {.kind = "MUTE",
                         .tint = Theme::kMute,
                         .controlCaption = "MASTER",
                         .finishRowHead = captionSafeButtons});
    pictures.add(kMasterStrip,
                 Art::buttonStrip(masterButton(0).size(), {.text = "MUTE", .tint = Theme::kMute}));
    pictures.add(kSafeStrip,
                 Art::buttonStrip(safeButton(0).size(),
                                  {.text = "S", .tint = Theme::kSafe, .ground = Theme::kPanel}));
}
