/*
 * Runs the registered painters one after another on the same collection; their order across source
 * files is unspecified, so none may rely on another's pictures.
 */
#include "tools/gallery/painter/PictureSet.h"

void paintPictures(Art::Pictures &pictures)
{
    for (const Gallery::PictureSet::Painter paint : Gallery::PictureSet::all())
        paint(pictures);
}
