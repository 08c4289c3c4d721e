/*
 * Registers one blank 10 by 10 picture, "shared.png".
 */
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    pictures.add("shared.png", Art::panel({10, 10}, [](QPainter &) {}));
}
