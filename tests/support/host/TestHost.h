#pragma once

#include "interfaces/HostComponent.h"
#include "interfaces/IClientServices.h"
#include "interfaces/IPersistStream.h"
#include "interfaces/IPropertyPage.h"
#include "memapi/IMemAPI.h"
#include "tests/support/host/ComponentLibrary.h"
#include "tests/support/host/TestSite.h"

#include <QAction>
#include <QDataStream>
#include <QMdiArea>
#include <QMenuBar>
#include <QWidget>

#include <functional>

struct TestHostOptions
{
    enum Stage { Created, Initialised, Shown };

    /// Empty: the real "Plugins" folder, with whatever add-ons have been built.
    QString pluginFolder;
    /// How far the constructor goes.
    Stage stage = Shown;
    /// Whether the site's ports are stored as the preferred ones, so that MIDI flows.
    bool midi = false;
    QSize size{1280, 900};
};

/// Runs the real component, with the real console model, inside a test or a benchmark:
///
///     TestHost host;
///     QWidget *window = host.pick("Windows/Scene/Fade Time");
///     auto *dial = window->findChild<CDial *>("fadeTime1");
///     EXPECT_EQ(host.api()->readValue(address), 0);
///
/// Link `corvex2_test_host`, and name the add-ons under NEEDS. Operations return once the event
/// loop has settled, and throw std::runtime_error when the component refuses them. The destructor
/// runs the whole tear-down. GUI thread only.
class TestHost
{
    Q_DISABLE_COPY_MOVE(TestHost)

public:
    explicit TestHost(const TestHostOptions &options = {});
    ~TestHost();

    /// Null before initialise().
    IMemAPI *api() const;
    IClientServices *services() const { return api()->MAPI_cs(); }
    /// The parameter of that name, such as "kInputFadeTime/kFadeTime".
    TSingleBaseAddress address(const char *name, int channel = 0) const;
    QWidget &window() { return m_window; }
    /// Null while the page is not active.
    QMdiArea *workspace() const;
    QMenuBar *menuBar() const { return m_window.findChild<QMenuBar *>(); }

    // A path is the texts of the levels without their "&", joined by "/", as in "Edit/Undo".

    /// The path of every item that starts with `prefix`, in the order of the menus.
    QStringList menuPaths(const QString &prefix = {}) const;
    /// Those that open a window.
    QStringList windowPaths() const;
    /// Opens the menus on the way, as a user would. Null when there is no such item or submenu.
    QAction *menuItem(const QString &path) const;
    /// Returns the editor that is active afterwards, or null.
    QWidget *pick(const QString &path, Qt::KeyboardModifiers modifiers = {});

    /// Opens a view by its add-on's identifier, also one that has no menu item.
    QWidget *openEditor(const QUuid &addOn, int index = 1);
    /// The windows in the workspace, from back to front. Embedded editors are their children.
    QList<QWidget *> editors() const;
    /// The window has been deleted afterwards, unless it refused or only hides. Null closes all.
    void closeEditor(QWidget *editor);

    QByteArray saveSession();
    /// Returns the component's answer. After S_OK the session's windows have been reopened.
    HRESULT loadSession(const QByteArray &session);
    /// The same, but the page is left as it is: one that is hidden or away stays so.
    HRESULT loadSessionLeavingThePage(const QByteArray &session);
    QByteArray saveLayout(QDataStream::Version version = QDataStream::Qt_DefaultCompiledVersion);
    /// Reopens the layout's windows, beside those that are open.
    void loadLayout(const QByteArray &layout,
                    QDataStream::Version version = QDataStream::Qt_DefaultCompiledVersion);

    /// Delivers posted events, timers that are due and deferred deletions, and what they post.
    static void settle();

    // The host's single steps, for tests of the component itself.

    void initialise();
    /// Activates and shows the page.
    void activate();
    void deactivate();
    /// Hides the page and gives the host's own window the keyboard, as after a dialog of its own.
    void hidePage();
    /// Takes the page away and brings it back, and hides it again before the posted reopening of
    /// its windows has run. `whileAway` runs while the page is away.
    void returnHidden(const std::function<void()> &whileAway = {});
    /// Uninitialises the component and lets go of it, whatever the page is doing.
    void releaseComponent();

    const ComponentLibrary &library() const { return m_library; }
    TestSite &site() { return m_site; }
    ComPtr<IMPInitialise> &component() { return m_component; }
    ComPtr<IPropertyPage> &page() { return m_page; }

    template<typename Interface>
    ComPtr<Interface> query(const IID &iid) const
    {
        return queryInterface<Interface>(m_component.get(), iid);
    }

private:
    /// Hands the page the component and activates it in the host's window.
    void attachPage();

    ComponentLibrary m_library;
    TestSite m_site;
    QWidget m_window;
    ComPtr<IMPInitialise> m_component;
    ComPtr<IPropertyPage> m_page;
};
