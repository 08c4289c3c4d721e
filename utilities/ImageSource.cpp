#include "utilities/ImageSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QResource>

#include <utility>

namespace {

constexpr QLatin1String kRoot(":/images/");

/// Pictures that have been asked for.
struct Cache
{
    QMutex mutex;
    QHash<QString, QString> pathByName;
    QHash<QString, QPixmap> pixmapByPath;
    bool clearedWithApplication = false;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// A pixmap must not outlive the application object.
void clearCache()
{
    Cache &known = cache();
    const QMutexLocker lock(&known.mutex);
    known.pathByName.clear();
    known.pixmapByPath.clear();
    known.clearedWithApplication = false;
}

bool isEmbedded(const QString &path)
{
    return QResource(path).size() > 0;
}

QString findPath(const QString &name)
{
    if (isEmbedded(kRoot + name))
        return kRoot + name;

    const QString bareName = name.section(u'/', -1);
    const QStringList collections = QDir(kRoot).entryList(QDir::Dirs, QDir::Name);
    for (const QString &collection : collections) {
        QString path = kRoot + collection + u'/' + bareName;
        if (isEmbedded(path))
            return path;
    }
    return {};
}

} // namespace

QPixmap ImageSource::pixmap(const QString &name)
{
    if (name.isEmpty())
        return {};

    Cache &known = cache();
    const QMutexLocker lock(&known.mutex);

    if (const QString path = known.pathByName.value(name); !path.isEmpty()) {
        // Nothing announces that a library was unloaded, so look whether the picture is still
        // there.
        if (isEmbedded(path) && known.pixmapByPath.contains(path))
            return known.pixmapByPath.value(path);
        known.pathByName.remove(name);
        known.pixmapByPath.remove(path);
    }

    const QString path = findPath(name);
    if (path.isEmpty())
        return {};

    if (!std::exchange(known.clearedWithApplication, true))
        qAddPostRoutine(clearCache);
    known.pathByName.insert(name, path);
    QPixmap &picture = known.pixmapByPath[path];
    if (picture.isNull())
        picture = QPixmap::fromImage(QImage(path));
    return picture;
}
