#pragma once

#include "utilities/TDocuSaveLoad.h"

#include <QObject>

#include <utility>

namespace Console {

class ParameterMemory;
class WindowLayout;

/// The model's Qt object: the session as a document, and the source of the model's signals. It
/// lives on the GUI thread; the host may also write and read it on a thread of its own.
class SessionDocument : public QObject, public NS_Utilities::TDocuSaveLoad
{
    Q_OBJECT

public:
    explicit SessionDocument(ParameterMemory &memory);

    /// Starts the regular frequentServiceEvent().
    void start();
    /// Any thread, under the model's lock.
    void markEdited();

    // The host's own stream, on any thread. What the host names its file goes by the stream that
    // it wrote or read last, not by the document's files.

    HRESULT writeForHost(QDataStream &stream);
    /// DSL_read(), followed by the reopening of the session's windows.
    HRESULT readForHost(QDataStream &stream);
    void renameForHost(const QString &path);

    /// The file last opened or saved; empty when there is none.
    QString file() const;
    WindowLayout &layout() { return *m_layout; }

    QString DSL_applicationTitle() const override;
    HRESULT DSL_newDocument() override;
    HRESULT DSL_load(QWidget *parent, int options) override;
    HRESULT DSL_write(QDataStream &stream, int extension) override;
    HRESULT DSL_read(QDataStream &stream, int extension) override;
    HRESULT DSL_loadTest(QDataStream &stream, int extension) override;
    void DSL_prepareLoad(int) override {}
    /// Only for the controller's own files.
    void DSL_documentRenamed(const QString &path) override;
    void DSL_documentHook() override {}

public slots:
    void toggleBlinkOnOffState();

signals:
    void onlineChanged(bool online);
    void frequentServiceEvent();
    void editMenuChanged();
    void softVersionChanged();
    void statusChanged(const QString &file, bool modified);

private:
    /// A standing as it was at an edit: the edits since then are changes too.
    struct Kept
    {
        quint64 document = 0;
        Standing standing;
        quint64 edits = 0;
    };

    HRESULT write(QDataStream &stream, Kept &inStream);
    HRESULT read(QDataStream &stream, Kept &inStream, bool reopenWindows);
    /// Gives `inStream`'s document the standing of a file that holds the stream.
    bool rename(const QString &path, const Kept &inStream);
    /// Under the model's lock.
    bool settle(const Kept &kept);
    void reportStatus();

    ParameterMemory &m_memory;
    WindowLayout *m_layout;
    /// What a failed open gives back. GUI thread.
    Kept m_beforeOpen;

    // Under the model's lock.
    quint64 m_edits = 0;
    /// The document and edit of the bytes that the controller wrote or read last, and of the
    /// host's.
    Kept m_inFile;
    Kept m_inHostStream;
    std::pair<QString, bool> m_reported;
};

} // namespace Console
