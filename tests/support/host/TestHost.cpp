/*
 * Takes the component through a host's steps, from creation over initialising to showing its page,
 * as far as the options ask, and tears it down again. Operations go through the component's own
 * interfaces and then call settle(), so that posted work is done when they return. Where a step
 * has to succeed, require() turns a refusal into an exception. Menu paths are listed and looked up
 * with the same plainText(), so the two always agree on an item's text.
 */
#include "tests/support/host/TestHost.h"

#include "artwork/theme/Style.h"
#include "genericeditor/IComponentCore.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/IPrefsQuery.h"
#include "platform/DeviceStream.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <stdexcept>

namespace {

/// More than the longest chain of calls that post one another. Waiting for an empty queue would
/// never end while MIDI arrives.
constexpr int kTurnsToSettle = 8;

void require(bool condition, const QString &what)
{
    if (!condition)
        throw std::runtime_error("TestHost: cannot " + what.toStdString());
}

QString plainText(const QAction &action)
{
    // "&&" stands for a real ampersand, so the text is split there before the single ones go:
    // "&Cut && Paste" becomes "Cut " and " Paste", then "Cut & Paste".
    QStringList pieces = action.text().split("&&");
    return pieces.replaceInStrings("&", "").join(u'&');
}

void collectPaths(const QWidget &menu, const QString &base, QStringList &paths)
{
    // Reads the menus as they stand, without aboutToShow(), so a submenu that fills itself on
    // opening lists only what it already holds. Submenus themselves are not listed.
    for (const QAction *action : menu.actions()) {
        if (const QMenu *submenu = action->menu())
            collectPaths(*submenu, base + plainText(*action) + u'/', paths);
        else if (!action->isSeparator())
            paths.append(base + plainText(*action));
    }
}

/// Compares whole texts, because a text may contain "/".
QAction *findItem(const QWidget &menu, const QString &path)
{
    for (QAction *action : menu.actions()) {
        const QString text = plainText(*action);
        if (path == text && !action->isSeparator())
            return action;
        // A failed match must not end the search. For "Input/Output/Gain" a submenu "Input"
        // matches first and finds nothing, then "Input/Output" matches and is searched for "Gain".
        if (QMenu *submenu = action->menu(); submenu && path.startsWith(text + u'/')) {
            // Lets a submenu that is filled on demand create its items before they are searched.
            emit submenu->aboutToShow();
            if (QAction *item = findItem(*submenu, path.sliced(text.size() + 1)))
                return item;
        }
    }
    return nullptr;
}

void applyThemeOnce()
{
    [[maybe_unused]] static const bool applied = (Theme::apply(), true);
}

} // namespace

TestHost::TestHost(const TestHostOptions &options) : m_library(options.pluginFolder)
{
    applyThemeOnce();
    m_window.resize(options.size);
    // Stored before the component exists, so that they are there whenever it reads them. Without
    // `midi` the keys are left alone, so ports stored by an earlier host remain until the settings
    // are cleared.
    if (options.midi) {
        QSettings settings = editorSettings();
        settings.setValue(preferenceSettingsKey(ePrefInputPort),
                          TestSite::kInputPort.toUuid().toString());
        settings.setValue(preferenceSettingsKey(ePrefOutputPort),
                          TestSite::kOutputPort.toUuid().toString());
    }

    m_component = m_library.create<IMPInitialise>(CLSID_EditorComponent, IID_IMPInitialise);
    m_page = m_library.create<IPropertyPage>(CLSID_EditorPropertyPage, IID_IPropertyPage);
    require(m_component && m_page, "create the component");
    if (options.stage >= TestHostOptions::Initialised)
        initialise();
    if (options.stage >= TestHostOptions::Shown)
        activate();
}

TestHost::~TestHost()
{
    // The page goes while the component that it shows is still there. The settle() in
    // releaseComponent() then carries out the deletions that both have deferred.
    m_page.reset();
    releaseComponent();
}

IMemAPI *TestHost::api() const
{
    // Casts across to another base of the same object. It also gives null once m_component has
    // been released.
    auto *core = dynamic_cast<IComponentCore *>(m_component.get());
    return core ? core->memApi() : nullptr;
}

QMdiArea *TestHost::workspace() const
{
    // While the page is hidden, the workspace is out of the host's window.
    QWidget *workspace = nullptr;
    // services() calls through api(), so api() has to be checked first.
    if (IClientServices *services = api() ? this->services() : nullptr)
        services->workspace(&workspace);
    return qobject_cast<QMdiArea *>(workspace);
}

TSingleBaseAddress TestHost::address(const char *name, int channel) const
{
    // The empty second entry ends the table. Resolving fills in the first one, from which the
    // channel's address is then taken.
    TNamedParam table[] = {{name}, {}};
    require(api()->MAPI_resolveAddressTable(table) == S_OK, QString("resolve ") + name);
    return table[0].at(channel);
}

QStringList TestHost::menuPaths(const QString &prefix) const
{
    QStringList paths;
    if (const QMenuBar *bar = menuBar())
        collectPaths(*bar, {}, paths);
    paths.removeIf([&](const QString &path) { return !path.startsWith(prefix); });
    return paths;
}

QStringList TestHost::windowPaths() const
{
    QStringList paths = menuPaths("Windows/");
    // Goes by the text alone: whatever starts with "Close" counts as a command and not as a
    // window.
    paths.removeIf([](const QString &path) { return path.startsWith("Windows/Close"); });
    return paths;
}

QAction *TestHost::menuItem(const QString &path) const
{
    const QMenuBar *bar = menuBar();
    return bar ? findItem(*bar, path) : nullptr;
}

QWidget *TestHost::pick(const QString &path, Qt::KeyboardModifiers modifiers)
{
    QAction *item = menuItem(path);
    require(item && item->isEnabled(), "pick " + path);
    // Qt remembers the modifiers of the last input event, which may be an earlier test's.
    QTest::simulateEvent(m_window.windowHandle(), false, Qt::Key_unknown, modifiers, {}, false);
    item->trigger();
    settle();
    QWidget *editor = nullptr;
    if (api())
        services()->activeEditor(&editor);
    return editor;
}

QWidget *TestHost::openEditor(const QUuid &addOn, int index)
{
    QWidget *editor = nullptr;
    require(services()->openEditor(&addOn, index, &editor, nullptr, true) == S_OK,
            QString("open view %1 of %2").arg(index).arg(addOn.toString()));
    settle();
    return editor;
}

QList<QWidget *> TestHost::editors() const
{
    QList<QWidget *> editors;
    if (const QMdiArea *area = workspace()) {
        for (const QMdiSubWindow *frame : area->subWindowList(QMdiArea::StackingOrder)) {
            // A window that hides instead of closing keeps its frame in the area, but does not
            // count as open.
            if (!frame->isHidden())
                editors.append(frame->widget());
        }
    }
    return editors;
}

void TestHost::closeEditor(QWidget *editor)
{
    services()->closeEditor(editor);
    settle();
}

QByteArray TestHost::saveSession()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto persist = query<IPersistStream>(IID_IPersistStream);
    require(persist->Save(createDeviceStream(&buffer).get(), true) == S_OK, "save the session");
    return buffer.data();
}

HRESULT TestHost::loadSession(const QByteArray &session)
{
    const HRESULT result = loadSessionLeavingThePage(session);
    // Without an active page there is no workspace, and so nothing to show again.
    if (result == S_OK && workspace()) {
        m_page->Show(SW_SHOW);
        settle();
    }
    return result;
}

HRESULT TestHost::loadSessionLeavingThePage(const QByteArray &session)
{
    QBuffer buffer;
    buffer.setData(session);
    buffer.open(QIODevice::ReadOnly);
    // A refusal is returned and not thrown, so tests can check how the component answers a bad
    // session.
    const HRESULT result =
        query<IPersistStream>(IID_IPersistStream)->Load(createDeviceStream(&buffer).get());
    settle();
    return result;
}

QByteArray TestHost::saveLayout(QDataStream::Version version)
{
    QByteArray layout;
    QDataStream stream(&layout, QIODevice::WriteOnly);
    // The version decides how Qt's types are written, so loadLayout() needs the same one to read
    // the bytes back.
    stream.setVersion(version);
    services()->saveLayout(&stream);
    return layout;
}

void TestHost::loadLayout(const QByteArray &layout, QDataStream::Version version)
{
    QDataStream stream(layout);
    stream.setVersion(version);
    services()->loadLayout(&stream);
    // Opens windows from the layout just read, so it has to come second.
    services()->reopenEditors(true);
    settle();
}

void TestHost::settle()
{
    for (int turn = 0; turn < kTurnsToSettle; ++turn) {
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions out, so they are sent by hand. What they post
        // in turn is delivered by the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestHost::initialise()
{
    quint32 flags = kMPMidiInputFlag;
    require(m_component->Initialise(m_site.unknown(), m_site.client(), nullptr, nullptr, &flags)
                == S_OK,
            "initialise the component");
    m_site.setFilter(query<IMPEventFilter>(IID_IMPEventFilter));
    settle();
}

void TestHost::activate()
{
    // pick() sends its key event to the window's handle, which is null until the window has been
    // shown.
    m_window.show();
    m_window.activateWindow();
    attachPage();
    require(m_page->Show(SW_SHOW) == S_OK, "show the page");
    settle();
}

void TestHost::deactivate()
{
    m_page->Deactivate();
    settle();
}

void TestHost::hidePage()
{
    m_page->Show(SW_HIDE);
    m_window.setFocus();
    settle();
}

void TestHost::returnHidden(const std::function<void()> &whileAway)
{
    deactivate();
    if (whileAway)
        whileAway();
    // Nothing may call settle() from here until the page is hidden, or the reopening that should
    // still be waiting would run.
    attachPage();
    m_page->Show(SW_SHOW);
    hidePage();
}

void TestHost::attachPage()
{
    // The temporary ComPtr lets go at the end of this line. The bare pointer stays valid because
    // m_component holds the same object.
    IUnknown *identity = query<IUnknown>(IID_IUnknown).get();
    const RECT rect{.right = m_window.width(), .bottom = m_window.height()};
    m_page->SetObjects(1, &identity);
    m_page->Activate(&m_window, &rect, false);
}

void TestHost::releaseComponent()
{
    // The filter is one of the component's own interfaces, so the site has to drop it before the
    // component shuts down.
    m_site.setFilter(nullptr);
    // Null when a test has already released the component, since the destructor comes through here
    // again.
    if (m_component)
        m_component->Uninitialise();
    m_component.reset();
    settle();
}
