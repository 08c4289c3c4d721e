#pragma once

#include <QObject>
#include <QPointer>

class IMemAPI;
class QMenu;

/// Keeps each unit's item in the "Effect Editor" menu named after the unit's effect, for as long
/// as it lives. GUI thread only.
class EFFECTMenuHelper : public QObject
{
    Q_OBJECT

public:
    EFFECTMenuHelper(IMemAPI &api, QMenu &menu);

private:
    void effectMenuActivated();
    QString unitText(int unit) const;

    IMemAPI &m_api;
    QPointer<QMenu> m_menu;
};
