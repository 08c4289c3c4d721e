/*
 * Plays one of a set of movies in a label. The movies are created together, once a folder is
 * known, and are dropped when the folder or the names change; a new index only switches between
 * them. The setters may therefore be called in any order.
 */
#include "widgets/meters/CMovieWidget.h"

#include <QMovie>

#include <utility>

CMovieWidget::CMovieWidget(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CMovieWidget::setImageFileNameList(const QString &names)
{
    if (names == imageFileNameList())
        return;
    m_fileNames = names.split(u';', Qt::SkipEmptyParts);
    reload();
}

void CMovieWidget::setPathPrefix(const QString &folder)
{
    if (std::exchange(m_pathPrefix, folder) != folder)
        reload();
}

void CMovieWidget::setCurrentMovie(int index)
{
    if (std::exchange(m_current, index) != index)
        forceMoviePlayback();
}

void CMovieWidget::playBackSpeed(bool fast)
{
    // In percent. Movies made by a later reload start at 100 again.
    for (QMovie *movie : std::as_const(m_movies))
        movie->setSpeed(fast ? 100 : 50);
}

void CMovieWidget::reload()
{
    clear();
    // The emptied list is what makes forceMoviePlayback() load the files again.
    qDeleteAll(std::exchange(m_movies, {}));
    forceMoviePlayback();
}

void CMovieWidget::forceMoviePlayback()
{
    if (m_movies.isEmpty() && !m_pathPrefix.isEmpty()) {
        for (const QString &name : std::as_const(m_fileNames)) {
            m_movies.append(new QMovie(m_pathPrefix + u'/' + name, {}, this));
            // Only a cached movie rewinds reliably.
            m_movies.last()->setCacheMode(QMovie::CacheAll);
        }
    }
    // Must come before clear(), after which movie() is null and the old movie would run on unseen.
    if (movie())
        movie()->stop();
    clear();
    // Null for an index without a movie, such as the initial -1; the label then stays empty.
    if (QMovie *current = m_movies.value(m_current)) {
        setMovie(current);
        adjustSize();
        current->start();
    }
}
