#pragma once

#include "artwork/Artwork.h"

namespace EffectArt {

/// The one collection of the Klamp470 and the Klamp470s.
void paintCompressorPictures(Art::Pictures &pictures);

} // namespace EffectArt
