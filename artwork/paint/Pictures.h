#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QStringList>

namespace Art {

/// Takes a painter's finished pictures and stores them. A name given twice, an empty picture or a
/// failed write is a warning, which fails the build. GUI thread only.
class Pictures
{
public:
    Pictures(const QString &resourceFolder, const QString &fileFolder);

    /// Embeds a picture in the target. The name ends in ".png".
    void add(const QString &name, const QImage &image);
    /// Writes a picture as a file beside the target.
    void addFile(const QString &name, const QImage &image);
    /// Writes an endless MNG movie as a file beside the target.
    void addMovie(const QString &name, const QList<QImage> &frames, int framesPerSecond);

    /// Writes "pictures.qrc", which lists the embedded pictures under `prefix`.
    void writeResourceList(const QString &prefix);

private:
    void store(const QDir &folder, const QString &name, const QByteArray &bytes);

    QDir m_resourceFolder;
    QDir m_fileFolder;
    QStringList m_embedded;
    QStringList m_stored;
};

} // namespace Art
