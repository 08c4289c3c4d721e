#pragma once

#include "host/HostSite.h"
#include "interfaces/HostComponent.h"
#include "interfaces/IPersistStream.h"
#include "interfaces/IPropertyPage.h"
#include "platform/IClassFactory.h"

#include <QIcon>
#include <QObject>
#include <QSize>

class MidiPorts;

/// The editor component from its loading to its release, reached through the host interfaces
/// alone. Operations that take `error` put one sentence there when they fail. GUI thread only.
class HostedEditor : public QObject, private IMPStatusObserver
{
    Q_OBJECT

public:
    explicit HostedEditor(MidiPorts &ports) : m_site(ports) {}
    /// Runs the component's whole tear-down. The page's window must still exist.
    ~HostedEditor() override;

    /// Loads the library and initialises the component on these ports. Nothing else may be called
    /// until it has succeeded.
    bool start(const QString &libraryFile, const QUuid &input, const QUuid &output, QString *error);

    /// The size that the page would like.
    QSize pageSize() const;
    /// Builds the user interface inside `window`, and reopens the session's editor windows.
    void showPage(QWidget *window);
    void resizePage(QSize size);

    bool openSession(const QString &file, QString *error);
    /// Writes the session to the file that was last opened or saved, and asks for one if there is
    /// none. Leaves `error` empty when the user has cancelled, or has been told already.
    bool saveSession(QWidget *dialogParent, QString *error);
    bool isModified() const { return m_persist && m_persist->IsDirty() == S_OK; }
    /// Empty until the session has a file.
    QString sessionFile() const;

    void setPorts(const QUuid &input, const QUuid &output);
    /// Tells the component that ports have come or gone.
    void announcePorts();

    ComPtr<IMPServices> services() const { return m_services; }
    /// The component's indicator: its two pictures as the states On and Off.
    QIcon onlineIcon() const;

signals:
    // These two may be emitted on any thread and under the model's lock: connect them queued.
    void sessionStatus(const QString &file, bool modified);
    void onlineStatus(bool online);

private:
    void documentChanged(const QString &path, bool modified) override;
    void onlineChanged(bool online) override { emit onlineStatus(online); }

    template<typename Interface>
    ComPtr<Interface> create(const CLSID &classId, const IID &iid) const;
    bool createPage();

    HostSite m_site;
    GetClassObjectFunction m_getClassObject = nullptr;
    ComPtr<IMPInitialise> m_component;
    ComPtr<IPersistStream> m_persist;
    ComPtr<IMPServices> m_services;
    ComPtr<IMPEventFilter> m_filter;
    ComPtr<IPropertyPage> m_page;

    mutable QMutex m_fileMutex;
    QString m_sessionFile;
};
