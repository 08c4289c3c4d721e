#pragma once

#include "interfaces/IPropertyPage.h"
#include "platform/ComObject.h"

#include <QMutex>
#include <QPointer>

#include <atomic>
#include <functional>
#include <future>

class CForeignWindowWrapper;
class CUserInterfaceServer;

/// Shows the component's main window, with its menu bar and workspace, inside a window of the host.
/// Any thread: what touches widgets is carried to the GUI thread.
class CompIPropertyPage final : public ComObject<IPropertyPage>
{
public:
    static constexpr char kClassName[] = "CompIPropertyPage";

    explicit CompIPropertyPage(IUnknown *outer);

    HRESULT Activate(QWidget *parent, const RECT *rect, bool modal) override;
    HRESULT Deactivate() override;
    HRESULT GetPageInfo(PROPPAGEINFO *info) override;
    HRESULT SetObjects(ULONG count, IUnknown **objects) override;
    HRESULT Show(unsigned command) override;
    HRESULT Move(const RECT *rect) override;

    HRESULT SetPageSite(IUnknown *) override { return S_OK; }
    HRESULT IsPageDirty() override { return S_OK; }
    HRESULT Apply() override { return S_OK; }
    HRESULT Help(const char16_t *) override { return S_OK; }
    HRESULT TranslateAccelerator(void *) override { return E_NOTIMPL; }

private:
    ~CompIPropertyPage() override;
    void finalRelease() override;

    /// The page lives until the call has run.
    std::future<void> carry(std::function<void()> call);
    /// Called off the GUI thread. False when there is nothing to remove, and nothing on its way.
    bool prepareRemoval();
    void removeUserInterface();
    void destroy();
    CUserInterfaceServer *server();

    /// Guards the two pointers. The GUI thread, which alone changes the window's, reads that
    /// freely.
    QMutex m_mutex;
    /// Stands for the component, on which the page holds no reference, and goes with it.
    QPointer<CUserInterfaceServer> m_server;
    QPointer<CForeignWindowWrapper> m_mainWindow;
    std::atomic<int> m_pendingActivations = 0;
    bool m_removing = false;
};
