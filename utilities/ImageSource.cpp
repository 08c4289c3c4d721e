/*
 * Resolves a name to a resource path, decodes the picture there and keeps both results in one
 * cache guarded by a mutex. When the module generation changes, the resolved names are dropped,
 * and so are pictures whose resource is gone. The cache is emptied as the application object ends
 * and fills again on demand.
 */
#include "utilities/ImageSource.h"

#include "platform/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QResource>

#include <utility>

namespace {

// Silent unless asked for: some callers have another place to look.
Q_LOGGING_CATEGORY(lcImages, "corvex2.images", QtCriticalMsg)

constexpr QLatin1String kRoot(":/images/");

/// Pictures that have been asked for.
struct Cache
{
    QMutex mutex;
    /// Holds for one set of loaded libraries.
    QHash<QString, QString> pathByName;
    quint64 generation = 0;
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
    // A missing resource and a folder both have size 0.
    return QResource(path).size() > 0;
}

QString findInAnyCollection(const QString &name)
{
    const QStringList collections = QDir(kRoot).entryList(QDir::Dirs, QDir::Name);
    for (const QString &collection : collections) {
        QString path = kRoot + collection + u'/' + name;
        if (isEmbedded(path))
            return path;
    }
    return {};
}

QString findPath(Cache &known, const QString &name)
{
    // A failed search leaves an empty entry, so the next call searches again. For "a/b.png",
    // ":/images/a/b.png" is tried first, then "b.png" in the collections in name order.
    QString &path = known.pathByName[name];
    if (path.isEmpty()) {
        const qsizetype slash = name.lastIndexOf(u'/');
        const bool inOwnCollection = slash >= 0 && isEmbedded(kRoot + name);
        path = inOwnCollection ? kRoot + name : findInAnyCollection(name.mid(slash + 1));
    }
    return path;
}

void followLibraries(Cache &known, quint64 generation)
{
    // The exchange stores the new number and returns the previous one, so the clearing runs once
    // per change.
    if (std::exchange(known.generation, generation) == generation)
        return;
    known.pathByName.clear();
    known.pixmapByPath.removeIf([](const auto &entry) { return !isEmbedded(entry.key()); });
}

} // namespace

QPixmap ImageSource::pixmap(const QString &name)
{
    if (name.isEmpty())
        return {};

    const quint64 generation = moduleGeneration();
    Cache &known = cache();
    const QMutexLocker lock(&known.mutex);
    followLibraries(known, generation);
    const QString path = findPath(known, name);
    if (path.isEmpty()) {
        qCWarning(lcImages) << "There is no picture named" << name;
        return {};
    }

    // clearCache() resets the flag, so a later application object gets its own post routine.
    if (!std::exchange(known.clearedWithApplication, true))
        qAddPostRoutine(clearCache);
    // A picture that fails to decode stays null here and is tried again on the next call.
    QPixmap &picture = known.pixmapByPath[path];
    if (picture.isNull())
        picture = QPixmap::fromImage(QImage(path));
    return picture;
}
