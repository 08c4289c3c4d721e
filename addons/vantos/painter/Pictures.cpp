/*
 * Hands the generator's picture collection to the shared compressor painter, and adds nothing
 * itself.
 */
#include "addons/common/effect/art/CompressorArt.h"

void paintPictures(Art::Pictures &pictures)
{
    EffectArt::paintCompressorPictures(pictures);
}
