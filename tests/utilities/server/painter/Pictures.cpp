/*
 * Registers two blank pictures; "shared.png" measures 20 by 20 here.
 */
#include "artwork/Artwork.h"

void paintPictures(Art::Pictures &pictures)
{
    pictures.add("shared.png", Art::panel({20, 20}, [](QPainter &) {}));
    pictures.add("server.png", Art::panel({30, 30}, [](QPainter &) {}));
}
