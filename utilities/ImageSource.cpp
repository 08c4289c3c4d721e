#include "utilities/ImageSource.h"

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

/// Nothing announces that a library was unloaded, so a known path is checked every time.
QString findPath(Cache &known, const QString &name)
{
    if (name.contains(u'/') && isEmbedded(kRoot + name))
        return kRoot + name;

    const QString bareName = name.mid(name.lastIndexOf(u'/') + 1);
    QString &path = known.pathByName[bareName];
    if (path.isEmpty() || !isEmbedded(path)) {
        known.pixmapByPath.remove(path);
        path = findInAnyCollection(bareName);
    }
    return path;
}

} // namespace

QPixmap ImageSource::pixmap(const QString &name)
{
    if (name.isEmpty())
        return {};

    Cache &known = cache();
    const QMutexLocker lock(&known.mutex);
    const QString path = findPath(known, name);
    if (path.isEmpty()) {
        qCWarning(lcImages) << "There is no picture named" << name;
        return {};
    }

    if (!std::exchange(known.clearedWithApplication, true))
        qAddPostRoutine(clearCache);
    QPixmap &picture = known.pixmapByPath[path];
    if (picture.isNull())
        picture = QPixmap::fromImage(QImage(path));
    return picture;
}
