#include "artwork/Artwork.h"

#include <QPainter>

namespace {

/// Transparent, because the host puts it on a ground of its own.
QImage indicator(bool online)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Art::lamp(painter, image.rect().adjusted(1, 1, -1, -1), {.tint = Theme::kSafe, .lit = online});
    return image;
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    pictures.addFile("icon_host_on.png", indicator(true));
    pictures.addFile("icon_host_off.png", indicator(false));
}
