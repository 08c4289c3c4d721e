/*
 * Adds just the picture of the output GR page to the set.
 */
#include "addons/common/meter/Layout.h"
#include "addons/common/meter/pictures/MeterPictures.h"
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    using namespace MeterLayout;
    MeterPictures::add(pictures, {kOutputGRPage.picture});
}
