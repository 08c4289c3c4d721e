#pragma once

#include "memapi/TMemLock.h"

#include <QBasicTimer>
#include <QObject>
#include <QPointer>

#include <optional>

namespace NS_Utilities {
class TDocuSaveLoad;
}

/// One command of the File menu, from its pick to its end; then it deletes itself. It starts after
/// a short delay in which the menu closes and the console model stays locked. Deleting its parent
/// before the start cancels it. GUI thread only.
class SaveLoadHelper : public QObject
{
    Q_OBJECT

public:
    enum class Command { New = 1, Open, Save, SaveAs };

    SaveLoadHelper(IMemAPI &api, QWidget *dialogParent, Command command, QObject *parent);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void performAction();
    HRESULT run(NS_Utilities::TDocuSaveLoad &document);
    HRESULT open(NS_Utilities::TDocuSaveLoad &document);

    IMemAPI &m_api;
    const QPointer<QWidget> m_dialogParent;
    const Command m_command;
    std::optional<TMemLock> m_lock;
    QBasicTimer m_delay;
};
