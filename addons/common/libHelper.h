#pragma once

#include <QObject>
#include <QPointer>

class IClientServices;
class QAbstractButton;

namespace NSLibraryCommon {

/// Makes a window's library button open the library window on one page. GUI thread only.
class libHelper : public QObject
{
    Q_OBJECT

public:
    /// `page` is a view index of the library window. Without the services nothing opens.
    libHelper(QObject *parent, IClientServices *services, QAbstractButton *button, quint8 page);

public slots:
    void doLibrary();

signals:
    /// Comes just before the library window is asked for, with the helper itself.
    void aboutToShowPage(QObject *helper);

private:
    QPointer<QAbstractButton> m_button;
    quint8 m_page;
    IClientServices *m_services;
};

/// The helper belongs to `parent`.
libHelper *createLibHelper(QObject *parent, IClientServices *services, QAbstractButton *button,
                           quint8 page);

} // namespace NSLibraryCommon
