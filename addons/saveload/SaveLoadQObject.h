#pragma once

#include <QObject>

class IClientServices;
class IMemAPI;
class QMenu;

/// Keeps the Edit and View menus current. GUI thread only.
class SaveLoadQObject : public QObject
{
    Q_OBJECT

public:
    SaveLoadQObject(IMemAPI &api, IClientServices &services);

    // The menus are made anew each time the editor is shown, so both may be called often.
    void hookEditMenu();
    void hookViewMenu();

public slots:
    void menuAboutToShowEdit();
    void layerMenuAboutToShow();

private:
    QMenu *menu(const QString &name) const;

    IMemAPI &m_api;
    IClientServices &m_services;
};
