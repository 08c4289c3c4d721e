#pragma once

#include "widgets/Export.h"

#include <QMenu>
#include <QPointer>

/// The menu of a `CPullDownMenu`. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CMenuObject : public QMenu
{
    Q_OBJECT

public:
    explicit CMenuObject(QWidget *parent = nullptr, const char *name = nullptr);

    /// Opens below `owner`, which gets a release of the mouse button when the menu closes.
    void popupBelow(QWidget &owner);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_owner;
};
