/*
 * Reads strictly as PNG, whatever the file's extension or content suggests.
 */
#include "host/PngFile.h"

#include <QImageReader>

QPixmap readPngFile(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
