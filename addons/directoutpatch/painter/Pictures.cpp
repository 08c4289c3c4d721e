/*
 * Paints the window's artwork from the constants its form is built on.
 */
#include "addons/common/patch/artwork/PatchPictures.h"
#include "addons/directoutpatch/Layout.h"
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    Patch::paintWindow(pictures, Patch::DirectOut::kWindow);
}
