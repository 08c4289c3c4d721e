/*
 * Paints the input patch window's pictures from the layout its form uses.
 */
#include "addons/common/patch/artwork/PatchPictures.h"
#include "addons/inputpatch/Layout.h"
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    Patch::paintWindow(pictures, Patch::Input::kWindow);
}
