/*
 * Paints the output insert patch window from its form's own layout.
 */
#include "addons/common/patch/artwork/PatchPictures.h"
#include "addons/outputinsertpatch/Layout.h"
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    Patch::paintWindow(pictures, Patch::OutputInsert::kWindow);
}
