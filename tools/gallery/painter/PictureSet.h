#pragma once

#include "artwork/Artwork.h"

#include <vector>

namespace Gallery {

/// A file adds its pictures to the gallery by defining one of these at namespace scope.
struct PictureSet
{
    using Painter = void (*)(Art::Pictures &pictures);

    explicit PictureSet(Painter paint) { all().push_back(paint); }

    static std::vector<Painter> &all()
    {
        static std::vector<Painter> painters;
        return painters;
    }
};

} // namespace Gallery
