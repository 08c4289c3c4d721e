#include "addons/common/meter/pictures/MeterPictures.h"
#include "artwork/Artwork.h"

// The pictures of the cells, hearts and pair strips of all four pages are only here.
void paintPictures(Art::Pictures &pictures)
{
    MeterPictures::addAll(pictures);
}
