/*
 * Encodes finished pictures and movies and writes them to one of two folders. add(), addFile() and
 * addMovie() all end in store(), which refuses empty data and repeated paths. add() also notes the
 * name for writeResourceList(), which therefore has to come after the last add().
 */
#include "artwork/paint/Pictures.h"

#include "artwork/paint/Encoding.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace Art {

Pictures::Pictures(const QString &resourceFolder, const QString &fileFolder)
    : m_resourceFolder(resourceFolder), m_fileFolder(fileFolder)
{}

void Pictures::add(const QString &name, const QImage &image)
{
    store(m_resourceFolder, name, encodePng(image));
    m_embedded.append(name);
}

void Pictures::addFile(const QString &name, const QImage &image)
{
    store(m_fileFolder, name, encodePng(image));
}

void Pictures::addMovie(const QString &name, const QList<QImage> &frames, int framesPerSecond)
{
    store(m_fileFolder, name, encodeMng(frames, framesPerSecond));
}

void Pictures::writeResourceList(const QString &prefix)
{
    QByteArray list;
    QXmlStreamWriter xml(&list);
    xml.writeStartElement(u"RCC"_s);
    xml.writeStartElement(u"qresource"_s);
    xml.writeAttribute(u"prefix"_s, prefix);
    for (const QString &name : std::as_const(m_embedded))
        xml.writeTextElement(u"file"_s, name);
    // Also closes the two elements that are still open, so `list` is complete before it is stored.
    xml.writeEndDocument();
    store(m_resourceFolder, u"pictures.qrc"_s, list);
}

void Pictures::store(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.absoluteFilePath(name);
    // Compares full paths, so one name may be used once in each folder.
    if (bytes.isEmpty() || m_stored.contains(path)) {
        qWarning("The picture %s is %s", qPrintable(name),
                 bytes.isEmpty() ? "empty" : "painted twice");
        return;
    }
    // Noted before writing: a second try after a failed write also counts as painted twice.
    m_stored.append(path);
    QSaveFile file(path);
    // The folder has to exist before open(), as QSaveFile puts its temporary file there. The
    // target is replaced only by commit(), so a failure leaves an earlier file as it was.
    if (!QDir().mkpath(folder.absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) < 0 || !file.commit()) {
        qWarning("Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    }
}

} // namespace Art
