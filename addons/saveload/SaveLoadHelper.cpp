/*
 * Runs one File command after a short timer delay. The constructor locks the model and starts the
 * timer; timerEvent() releases the lock, cuts the tie to the parent, performs the command and
 * deletes the object. The working folder is read from the preferences before the command and
 * written back after it.
 */
#include "addons/saveload/SaveLoadHelper.h"

#include "interfaces/IClientServices.h"
#include "interfaces/IPrefsQuery.h"
#include "platform/ComPtr.h"
#include "utilities/BasicHelpers.h"
#include "utilities/MessageBoxes.h"
#include "utilities/TDocuSaveLoad.h"

#include <QWidget>

using NS_Utilities::TDocuSaveLoad;

namespace {

constexpr int kDelayMs = 50;

// Anything but S_OK counts as an error unless aborted() claims it, even a success code such as
// S_FALSE.
bool needsWarning(HRESULT result)
{
    return result != S_OK && !NS_Utilities::aborted(result);
}

void warn(const QString &text)
{
    NS_Utilities::showMessageBox(QMessageBox::Warning, nullptr, {}, text);
}

} // namespace

SaveLoadHelper::SaveLoadHelper(IMemAPI &api, QWidget *dialogParent, Command command,
                               QObject *parent)
    : QObject(parent), m_api(api), m_dialogParent(dialogParent), m_command(command), m_lock(&api)
{
    m_delay.start(kDelayMs, Qt::PreciseTimer, this);
}

void SaveLoadHelper::timerEvent(QTimerEvent * /*event*/)
{
    // The timer repeats, and a dialog's event loop would let it fire again during the command.
    m_delay.stop();
    m_lock.reset();
    // From here on the command can no longer be cancelled.
    setParent(nullptr);
    performAction();
    // No member may be touched after this.
    delete this;
}

void SaveLoadHelper::performAction()
{
    // The component may let go of the model, and take its preferences away, during a dialog.
    const ComPtr<IMemAPI> keepAlive(&m_api);
    auto &document = dynamic_cast<TDocuSaveLoad &>(*m_api.MAPI_qself());

    if (IPrefsQuery *prefs = m_api.MAPI_prefs())
        document.DSL_setWorkingDirectry(prefs->value(ePrefWorkingFolder).toString());
    const HRESULT result = run(document);
    // Asked for again, since the first pointer may have gone stale. The folder is stored even
    // after a failure.
    if (IPrefsQuery *prefs = m_api.MAPI_prefs())
        prefs->setValue(ePrefWorkingFolder, document.DSL_getWorkingDirectry());

    if (needsWarning(result))
        warn(tr("Action failed!\n\n[error:%1]").arg(result));
}

HRESULT SaveLoadHelper::run(TDocuSaveLoad &document)
{
    switch (m_command) {
    case Command::New:
        document.DSL_newDocument();
        return S_OK;
    case Command::Open:
        return open(document);
    case Command::Save:
        return document.DSL_save(m_dialogParent);
    case Command::SaveAs:
        return document.DSL_saveAs(m_dialogParent);
    }
    return E_FAIL;
}

HRESULT SaveLoadHelper::open(TDocuSaveLoad &document)
{
    const HRESULT result = document.DSL_load(m_dialogParent);
    if (IClientServices *services = m_api.MAPI_cs())
        services->reopenEditors(true);

    if (needsWarning(result)) {
        QString reason;
        m_api.MAPI_translateErrorCode(result, &reason);
        warn(tr("Load operation not complete due to an error.\n\n%1").arg(reason));
    }
    // The failure has been reported above; returning it would make performAction() warn a second
    // time.
    return S_OK;
}
