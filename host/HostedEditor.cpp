/*
 * Loads the component's library, creates objects through its exported factory function and keeps
 * one pointer for each interface it uses. start() has to succeed first, because most later calls
 * use those pointers without testing them. Requests about ports and documents go to the component
 * as messages through m_site, while its reports of path and modified state come back through
 * documentChanged() and leave as a signal. The destructor takes the connections down in a fixed
 * order and then runs the events still pending.
 */
#include "host/HostedEditor.h"

#include "host/PngFile.h"
#include "host/SessionStream.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/IPrefsQuery.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Left and top are not named and so are zero: a size of 800 by 600 gives the rectangle 0, 0, 800,
// 600.
RECT pageRect(QSize size)
{
    return {.right = size.width(), .bottom = size.height()};
}

QString takeText(char16_t *text)
{
    // The result is a copy, so the owner can free the component's string on return.
    const TaskMemPtr<char16_t> owner(text);
    return QString::fromUtf16(text);
}

void presetPort(int preference, const QUuid &port)
{
    // Any write makes the start wait for the disk, also one that changes nothing.
    QSettings settings = editorSettings();
    if (settings.value(preferenceSettingsKey(preference)) != port.toString())
        settings.setValue(preferenceSettingsKey(preference), port.toString());
}

/// The component finishes its disposal from the event loop.
void runPendingEvents()
{
    QEventLoop loop;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A zero timer fires once the waiting events have had their turn, which ends the loop. User
    // input stays queued meanwhile.
    timer.start(0);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents();
    // Deferred deletions wait for an outer event loop unless their type is named, so they are
    // delivered explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

HostedEditor::~HostedEditor()
{
    // Null when start() was never called or got no component; then there is nothing to undo.
    if (!m_component)
        return;

    // The observer goes first, so that no status report reaches this object while it is being
    // destroyed.
    m_site.notify(TMPWatchStatusMessage(nullptr));
    if (m_page)
        m_page->Deactivate();
    m_page.reset();
    // The site was given a bare pointer to m_filter, so it has to let go before that reference is
    // released below.
    m_site.deliverEventsTo(nullptr);
    m_component->Uninitialise();

    m_filter.reset();
    m_services.reset();
    m_persist.reset();
    m_component.reset();
    runPendingEvents();
}

bool HostedEditor::start(const QString &libraryFile, const QUuid &input, const QUuid &output,
                         QString *error)
{
    // The library is never unloaded: it has routines that run when the application ends.
    QLibrary library(libraryFile);
    m_getClassObject =
        reinterpret_cast<GetClassObjectFunction>(library.resolve("DllGetClassObject"));
    if (!m_getClassObject) {
        *error = tr("The editor component is missing or damaged (%1).").arg(library.errorString());
        return false;
    }

    // The ports are written before the component is created, so they are already in the settings
    // when it initialises.
    presetPort(ePrefInputPort, input);
    presetPort(ePrefOutputPort, output);

    m_component = create<IMPInitialise>(CLSID_EditorComponent, IID_IMPInitialise);
    m_persist = queryInterface<IPersistStream>(m_component.get(), IID_IPersistStream);
    m_services = queryInterface<IMPServices>(m_component.get(), IID_IMPServices);
    m_filter = queryInterface<IMPEventFilter>(m_component.get(), IID_IMPEventFilter);

    quint32 flags = kMPMidiInputFlag;
    // Evaluated left to right: Initialise runs only when all three interfaces exist, and the page
    // is created only after it. Success codes other than S_OK count as failure here.
    if (!m_persist || !m_services || !m_filter
        || m_component->Initialise(m_site.site(), m_site.client(), nullptr, nullptr, &flags) != S_OK
        || !createPage()) {
        *error = tr("The editor component could not be started.");
        return false;
    }

    // Events and status reports are connected last, so a failed start leaves neither attached.
    m_site.deliverEventsTo(m_filter.get());
    m_site.notify(TMPWatchStatusMessage(this));
    return true;
}

// Returns null when either the factory or the object cannot be had; callers test the pointer
// instead of a result code.
template<typename Interface>
ComPtr<Interface> HostedEditor::create(const CLSID &classId, const IID &iid) const
{
    ComPtr<IClassFactory> factory;
    ComPtr<Interface> object;
    if (SUCCEEDED(m_getClassObject(classId, IID_IClassFactory, factory.putVoid())))
        factory->CreateInstance(nullptr, iid, object.putVoid());
    return object;
}

bool HostedEditor::createPage()
{
    const auto specifier =
        queryInterface<ISpecifyPropertyPages>(m_component.get(), IID_ISpecifyPropertyPages);
    CAUUID pages;
    if (!specifier || FAILED(specifier->GetPages(&pages)))
        return false;
    // The array belongs to the caller and is freed on every path from here. Only its first class
    // is used; an empty array leaves m_page null, and the method returns false.
    const TaskMemPtr<GUID> pageClasses(pages.pElems);
    if (pages.cElems > 0)
        m_page = create<IPropertyPage>(*pageClasses, IID_IPropertyPage);

    const auto identity = queryInterface<IUnknown>(m_component.get(), IID_IUnknown);
    IUnknown *objects[] = {identity.get()};
    return m_page && SUCCEEDED(m_page->SetObjects(1, objects));
}

QSize HostedEditor::pageSize() const
{
    PROPPAGEINFO info;
    m_page->GetPageInfo(&info);
    // The caller owns these three strings. CoTaskMemFree accepts null, so absent ones need no
    // test.
    for (char16_t *text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
        CoTaskMemFree(text);
    return {info.size.cx, info.size.cy};
}

void HostedEditor::showPage(QWidget *window)
{
    // The page takes the window's size at this moment; later changes have to come through
    // resizePage().
    const RECT rect = pageRect(window->size());
    m_page->Activate(window, &rect, false);
    m_page->Show(SW_SHOW);
}

void HostedEditor::resizePage(QSize size)
{
    const RECT rect = pageRect(size);
    if (m_page)
        m_page->Move(&rect);
}

bool HostedEditor::openSession(const QString &file, QString *error)
{
    if (!SessionStream::load(*m_persist, file, error))
        return false;
    // Sent only after a successful load, so a failed one does not announce a new path. A relative
    // name is made absolute first: "a.dat" in C:/work becomes C:/work/a.dat.
    m_site.notify(TMPDocumentPathMessage(QFileInfo(file).absoluteFilePath()));
    return true;
}

bool HostedEditor::saveSession(QWidget *dialogParent, QString *error)
{
    const QString file = sessionFile();
    if (!file.isEmpty())
        return SessionStream::save(*m_persist, file, error);
    return m_site.notify(TMPSaveDocumentMessage(dialogParent)) == S_OK;
}

QString HostedEditor::sessionFile() const
{
    const QMutexLocker locker(&m_fileMutex);
    return m_sessionFile;
}

void HostedEditor::documentChanged(const QString &path, bool modified)
{
    {
        // The lock ends before the signal is emitted. The mutex is not recursive, so a directly
        // connected slot that called sessionFile() would otherwise block forever.
        const QMutexLocker locker(&m_fileMutex);
        m_sessionFile = path;
    }
    emit sessionStatus(path, modified);
}

void HostedEditor::setPorts(const QUuid &input, const QUuid &output)
{
    m_site.notify(TMPSetPortsMessage(input, output));
}

void HostedEditor::announcePorts()
{
    m_site.notify({kMPPortsChanged});
}

QIcon HostedEditor::onlineIcon() const
{
    char16_t *off = nullptr;
    char16_t *on = nullptr;
    m_services->statusIcons(&off, &on);

    const auto picture = [](char16_t *url) {
        return readPngFile(QUrl(takeText(url)).toLocalFile());
    };
    QIcon icon;
    icon.addPixmap(picture(off), QIcon::Normal, QIcon::Off);
    icon.addPixmap(picture(on), QIcon::Normal, QIcon::On);
    return icon;
}
