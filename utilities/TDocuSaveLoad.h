#pragma once

#include "platform/Com.h"
#include "utilities/Export.h"

#include <QList>
#include <QString>

#include <atomic>

class QDataStream;
class QFile;
class QVariant;
class QWidget;

namespace NS_Utilities {

class DocumentDialogs;

/// The part of a document on disk that does not depend on its contents: the file dialogs, the
/// questions before changes are lost or a file is overwritten, the path and the working folder.
/// A save that fails leaves the earlier file as it was.
///
/// Results are S_OK, E_ABORT when the user cancelled, E_FAIL for a file error that the user has
/// been told about, or what DSL_write() or DSL_read() returned.
///
/// GUI thread only, except for the dirty and saved flags.
class CORVEX2_UTILITIES_EXPORT TDocuSaveLoad
{
    Q_DISABLE_COPY_MOVE(TDocuSaveLoad)

public:
    TDocuSaveLoad();
    virtual ~TDocuSaveLoad();

    /// The caption of message boxes that have no parent.
    virtual QString DSL_applicationTitle() const = 0;
    /// Shown in captions.
    virtual QString DSL_documentKind() const;

    virtual HRESULT DSL_newDocument() = 0;
    /// Asks for a file name when the document has no file yet.
    virtual HRESULT DSL_save(QWidget *parent, int options = 0);
    virtual HRESULT DSL_saveAs(QWidget *parent, int options = 0);
    virtual HRESULT DSL_load(QWidget *parent, int options = 0);
    /// Opens `file` for reading, or tells the user why not.
    virtual HRESULT DSL_okToLoad(QWidget *parent, int options, QFile &file);
    /// Offers to save any changes. S_OK means that the document may be replaced.
    HRESULT DSL_discardCurrentDocument(QWidget *parent, int options = 0);

    virtual bool DSL_documentDirty() const;
    /// True when the document has a file.
    virtual bool DSL_documentSaved() const;
    void DSL_setDocumentDirty(bool dirty);
    /// A document is saved only while its path is a full one. Clearing it may be done on any
    /// thread.
    void DSL_setDocumentSaved(bool saved);
    /// The path, or "Untitled 1" and so on while there is none.
    QString DSL_documentName();

    /// `extension` includes its dot. The first one is the default.
    void DSL_registerExtension(const QString &extension, const QString &description);
    void DSL_replaceExtension(int index, const QString &extension);

    /// Takes a folder or a file in it. A relative or missing one brings back the default.
    void DSL_setWorkingDirectry(const QString &path);
    /// Ends with "/".
    QString DSL_getWorkingDirectry();
    static QString DSL_defaultWorkingDirectory();

    /// A descriptor has at least four fields, separated by ";". The fourth is the kind.
    static bool DSL_checkFileFormat(const QString &kind, const QVariant &descriptor);
    /// The second field is the version, of which the whole-number part must match.
    static bool DSL_checkFileFormat(const float &version, const QVariant &descriptor);

    /// Not owned. Null brings back the real dialogs.
    void DSL_setDialogs(DocumentDialogs *dialogs);

    // What a concrete document supplies. `extension` is the index of the file's extension.

    virtual HRESULT DSL_write(QDataStream &stream, int extension) = 0;
    virtual HRESULT DSL_read(QDataStream &stream, int extension) = 0;
    /// Anything but S_OK refuses the file before the document is touched.
    virtual HRESULT DSL_loadTest(QDataStream &stream, int extension);
    virtual void DSL_prepareLoad(int extension) = 0;
    /// Follows a good write or read. The document sets m_path and its two flags here.
    virtual void DSL_documentRenamed(const QString &path) = 0;
    /// For the document's own use; the controller never calls it.
    virtual void DSL_documentHook() = 0;

protected:
    /// Empty it to get the next "Untitled" name.
    QString m_path;

private:
    struct FileType
    {
        QString extension;
        QString description;
    };

    struct Choice
    {
        QString path;
        QString filter;
        int extension = 0;
    };

    HRESULT chooseFileToSave(QWidget *parent, Choice *choice);
    HRESULT writeFile(QWidget *parent, const Choice &choice);
    HRESULT finish(HRESULT result, const Choice &choice);

    QString dialogFilters() const;
    int extensionIn(const QString &filter) const;
    void appendExtension(Choice *choice) const;

    QWidget *dialogParent(QWidget *parent);
    QString caption(const QWidget *parent, const QString &title) const;
    void showError(QWidget *parent, const QString &text) const;
    DocumentDialogs &dialogs() const;

    std::atomic<bool> m_dirty = false;
    /// The saved flag is bit 0; above it, the number of times the document has set the flag. In one
    /// word, so that a state given back after a dialog cannot overwrite one set meanwhile.
    std::atomic<quint64> m_saved = 0;
    QString m_selectedFilter;
    QList<FileType> m_fileTypes;
    int m_untitledCounter = 1;
    QString m_workingFolder;
    DocumentDialogs *m_dialogs = nullptr;
};

} // namespace NS_Utilities
