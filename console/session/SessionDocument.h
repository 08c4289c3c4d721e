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
    /// DSL_read(), followed by the reopening of the session's windows.
    HRESULT readForHost(QDataStream &stream);

    /// The file last opened or saved; empty when there is none.
    QString file() const { return m_file; }
    WindowLayout &layout() { return *m_layout; }

    QString DSL_applicationTitle() const override;
    HRESULT DSL_newDocument() override;
    HRESULT DSL_load(QWidget *parent, int options) override;
    HRESULT DSL_write(QDataStream &stream, int extension) override;
    HRESULT DSL_read(QDataStream &stream, int extension) override;
    HRESULT DSL_loadTest(QDataStream &stream, int extension) override;
    void DSL_prepareLoad(int) override {}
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
    /// The document's flags, and the edit at which they were true.
    struct Standing
    {
        bool dirty = false;
        bool saved = false;
        quint64 edits = 0;
    };

    HRESULT read(QDataStream &stream, bool reopenWindows);
    void settle(Standing standing);
    void reportStatus();

    ParameterMemory &m_memory;
    WindowLayout *m_layout;
    QString m_file;
    Standing m_standing;
    std::pair<QString, bool> m_reported;

    // Under the model's lock.
    quint64 m_edits = 0;
    quint64 m_editsInStream = 0;
};

} // namespace Console
