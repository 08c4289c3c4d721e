#pragma once

#include "platform/Com.h"
#include "utilities/Export.h"

#include <QList>
#include <QMutex>
#include <QString>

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
/// The document's standing, its file and its two flags, is one value. A document that takes this
/// one's place, such as a loaded or a new one, replaces it as a whole, and a command that was under
/// way meanwhile then leaves it alone when it ends.
///
/// GUI thread only, except for the standing.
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
    /// A document is saved only while its path is a full one.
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
    /// Follows a good write or read. The document settles its standing here, unless another has
    /// taken its place since the bytes were written or read.
    virtual void DSL_documentRenamed(const QString &path) = 0;
    /// For the document's own use; the controller never calls it.
    virtual void DSL_documentHook() = 0;

protected:
    /// What the document is to the files. Any thread.
    struct Standing
    {
        /// Empty for the next "Untitled" name.
        QString path;
        bool dirty = false;
        /// Kept only with a full path.
        bool saved = false;
    };

    Standing standing() const;
    /// Tells documents apart: one that takes the place of another has a ticket of its own.
    quint64 documentTicket() const;
    /// Another document takes this one's place, without a file or changes. Returns its ticket.
    quint64 replaceDocument();
    /// Gives the document of `ticket` that standing. False when another has taken its place.
    bool settle(quint64 ticket, const Standing &standing);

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
    HRESULT writeFile(QWidget *parent, const Choice &choice, quint64 ticket);
    /// `ticket` is that of the document when the command began.
    HRESULT finish(HRESULT result, const Choice &choice, quint64 ticket);
    /// Changes the standing of the document that is there now.
    template<typename Change>
    void change(Change change);
    /// The same for the document of `ticket`, if it is still there.
    template<typename Change>
    bool change(quint64 ticket, Change change);

    QString dialogFilters() const;
    int extensionIn(const QString &filter) const;
    void appendExtension(Choice *choice) const;

    QWidget *dialogParent(QWidget *parent);
    QString caption(const QWidget *parent, const QString &title) const;
    void showError(QWidget *parent, const QString &text) const;
    DocumentDialogs &dialogs() const;

    /// Guards nothing but the standing, its ticket and the "Untitled" counter, and is never held
    /// while anything else is called.
    mutable QMutex m_standingMutex;
    Standing m_standing;
    quint64 m_ticket = 0;
    int m_untitledCounter = 1;

    QString m_selectedFilter;
    QList<FileType> m_fileTypes;
    QString m_workingFolder;
    DocumentDialogs *m_dialogs = nullptr;
};

} // namespace NS_Utilities
