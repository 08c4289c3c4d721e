/*
 * Paints the artwork of the DCA group window from kWindow, and hands paintWindow() a callback that
 * draws a well for each name field, at the place and in the colour that the form uses.
 */
#include "addons/common/assign/artwork/AssignPictures.h"
#include "addons/dca/Layout.h"
#include "artwork/Artwork.h"

using namespace Layout;

namespace {

void frameNameFields(QPainter &painter, const Assign::Section &section)
{
    for (int row = 0; row < section.groups; ++row)
        Art::well(painter, nameField(row), kNameGround);
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    Assign::paintWindow(pictures, kWindow,
                        {.kind = "DCA",
                         .tint = Theme::kDca,
                         .controlCaption = "NAME",
                         .finishRowHead = frameNameFields});
}
