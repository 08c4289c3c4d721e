#pragma once

#include "widgets/Export.h"

#include <QLabel>
#include <QList>
#include <QStringList>

class QMovie;

/// A label that plays one of several movie files. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CMovieWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString imageFileNameList READ imageFileNameList WRITE setImageFileNameList)

public:
    explicit CMovieWidget(QWidget *parent = nullptr, const char *name = nullptr);

    QString imageFileNameList() const { return m_fileNames.join(u';'); }
    QString pathPrefix() const { return m_pathPrefix; }
    QSize sizeHint() const override { return {530, 37}; }

public slots:
    /// The file names, separated by ";".
    void setImageFileNameList(const QString &names);
    /// The folder of the files. Nothing is loaded without one.
    void setPathPrefix(const QString &folder);
    void setCurrentMovie(int index);
    void toggleMovie(bool second) { setCurrentMovie(second ? 1 : 0); }
    /// Full or half speed, for the movies that are loaded.
    void playBackSpeed(bool fast);
    /// Loads the movies if need be, and plays the current one from its start.
    void forceMoviePlayback();

private:
    void reload();

    QStringList m_fileNames;
    QString m_pathPrefix;
    QList<QMovie *> m_movies;
    int m_current = -1;
};
