/*
 * Runs the save, save-as, load and discard commands of a document, and leaves the reading and
 * writing of its bytes to DSL_read() and DSL_write(). The document's path and its dirty and saved
 * flags form one standing, guarded by m_standingMutex. Dialogs let events run, so a command takes
 * the document's ticket first and passes it to later changes, which do nothing once
 * replaceDocument() has issued a new one. A save goes through chooseFileToSave() if needed, then
 * writeFile() and finish(); a load discards the current document, picks, opens and probes a file,
 * then reads it and ends in finish() too.
 */
#include "utilities/TDocuSaveLoad.h"

#include "platform/FileSystem.h"
#include "utilities/BasicHelpers.h"
#include "utilities/DocumentDialogs.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace NS_Utilities {
namespace {

// Positions in a descriptor split at semicolons: in "a;1.5;b;Song" the version is 1.5 and the kind
// is "Song". A descriptor with fewer than four fields matches nothing.
enum DescriptorField { VersionField = 1, KindField = 3, FieldCount = 4 };

QStringList descriptorFields(const QVariant &descriptor)
{
    return descriptor.toString().split(u';', Qt::SkipEmptyParts);
}

// Counted in the local 8-bit encoding, because kLongestPath is a number of bytes: in UTF-8 an
// accented letter takes two.
qsizetype byteSize(const QString &path)
{
    return path.toLocal8Bit().size();
}

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString notSavedText(const QString &path)
{
    return QStringLiteral("Document \"%1\" not saved.").arg(path);
}

} // namespace

// The callback runs with m_standingMutex held, so it should touch just the standing and its own
// captures, and open no dialog.
template<typename Change>
void TDocuSaveLoad::change(Change change)
{
    const QMutexLocker locker(&m_standingMutex);
    change(m_standing);
    // Saved, a document without a full path would go to its bare name.
    m_standing.saved &= QDir::isAbsolutePath(m_standing.path);
}

// Compares the ticket under the same lock as the change, so the document cannot be replaced
// between the two. False means that another document has taken its place and nothing was changed.
template<typename Change>
bool TDocuSaveLoad::change(quint64 ticket, Change change)
{
    bool isThere = false;
    this->change([&](Standing &standing) {
        isThere = ticket == m_ticket;
        if (isThere)
            change(standing);
    });
    return isThere;
}

TDocuSaveLoad::TDocuSaveLoad() = default;

TDocuSaveLoad::~TDocuSaveLoad() = default;

QString TDocuSaveLoad::DSL_documentKind() const
{
    return {};
}

HRESULT TDocuSaveLoad::DSL_save(QWidget *parent, int /*options*/)
{
    // The window may close while a dialog is open.
    const QPointer window = dialogParent(parent);
    // Taken before a dialog can open, so that writeFile() notices a document replaced in the
    // meantime.
    const quint64 ticket = documentTicket();
    Choice choice{.path = DSL_documentName(), .filter = m_selectedFilter};

    if (DSL_documentSaved()) {
        // Whatever its name: changing the extension here would overwrite another file unasked.
        choice.extension = extensionIn(choice.filter);
    } else if (const HRESULT result = chooseFileToSave(window, &choice); result != S_OK) {
        return result;
    }
    return writeFile(window, choice, ticket);
}

HRESULT TDocuSaveLoad::DSL_saveAs(QWidget *parent, int options)
{
    const quint64 ticket = documentTicket();
    bool wasSaved = false;
    // With the saved flag down, DSL_save() asks for a file name instead of writing to the present
    // path.
    change(ticket,
           [&wasSaved](Standing &standing) { wasSaved = std::exchange(standing.saved, false); });
    const HRESULT result = DSL_save(parent, options);
    // E_ABORT is a failure code too, so a cancelled dialog also gives the flag back, and the
    // document still belongs to its earlier file.
    if (FAILED(result) && wasSaved)
        change(ticket, [](Standing &standing) { standing.saved = true; });
    return result;
}

HRESULT TDocuSaveLoad::DSL_load(QWidget *parent, int options)
{
    const QPointer window = dialogParent(parent);
    const quint64 ticket = documentTicket();
    // Noted before the discard, because answering No there clears the dirty flag.
    const bool wasDirty = DSL_documentDirty();
    if (const HRESULT result = DSL_discardCurrentDocument(window, options); result != S_OK)
        return result;

    // The document stays after all, unless another took its place while a dialog was open. It
    // may also have changed meanwhile.
    const auto keepDocument = [this, ticket, wasDirty](HRESULT result, bool unlessSaved = false) {
        // The flag is added with |=, so a change made while a dialog was open is not lost.
        change(ticket, [&](Standing &standing) {
            standing.dirty |= wasDirty && !(unlessSaved && standing.saved);
        });
        return result;
    };

    Choice choice;
    choice.path = dialogs().chooseFileToLoad(window, DSL_getWorkingDirectry(), dialogFilters(),
                                             &choice.filter);
    // If the user answered No to saving and then cancels here, the document becomes dirty again.
    // One that was saved on the way stays clean.
    if (choice.path.isEmpty())
        return keepDocument(E_ABORT, true);
    appendExtension(&choice);

    QFile file(choice.path);
    if (const HRESULT result = DSL_okToLoad(window, options, file); FAILED(result))
        return keepDocument(result);

    // The probe has a stream of its own, so a read error in the test does not carry over to the
    // real read. The seek below then undoes whatever the test consumed.
    if (QDataStream probe(&file); DSL_loadTest(probe, choice.extension) != S_OK) {
        showError(window, QStringLiteral("Different Kinds of Data!"));
        return keepDocument(E_ABORT);
    }
    file.seek(0);

    DSL_prepareLoad(choice.extension);
    // Lets pending events such as repaints run before the read, but holds back user input, so no
    // second command can start from a key or click.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QDataStream stream(&file);
    const HRESULT result = DSL_read(stream, choice.extension);
    file.close();
    return finish(result, choice, ticket);
}

// On S_OK the file is left open for DSL_load(), which probes and reads it. On failure the user has
// already been told why.
HRESULT TDocuSaveLoad::DSL_okToLoad(QWidget *parent, int /*options*/, QFile &file)
{
    if (const QString refusal = refusalToRead(file.fileName()); !refusal.isEmpty()) {
        showError(parent, refusal);
        return E_FAIL;
    }
    if (file.open(QIODevice::ReadOnly))
        return S_OK;
    showError(parent, QStringLiteral("Could not open '%1' for reading: %2")
                          .arg(file.fileName(), file.errorString()));
    return E_FAIL;
}

HRESULT TDocuSaveLoad::DSL_discardCurrentDocument(QWidget *parent, int /*options*/)
{
    const QPointer window = dialogParent(parent);
    if (!cancelPopupWidgets())
        return E_ABORT;
    if (!DSL_documentDirty())
        return S_OK;

    const quint64 ticket = documentTicket();
    const QString question = QStringLiteral("Save changes to %1?").arg(DSL_documentName());
    const DocumentDialogs::Answer answer =
        dialogs().askToSaveChanges(window, caption(window, "Save Changes..."), question);
    // The answer is about the document that was asked about. One that took its place meanwhile
    // was neither saved nor given up, and the command goes no further.
    if (documentTicket() != ticket)
        return E_ABORT;
    switch (answer) {
    case DocumentDialogs::Answer::Yes:
        // The result of the save is passed on, so cancelling its file dialog also stops the
        // command that wanted the document gone.
        return DSL_save(window, 0);
    case DocumentDialogs::Answer::No:
        // Clearing the saved flag as well makes a later DSL_save() ask for a file name, so changes
        // that were given up do not overwrite the old file unasked.
        return change(ticket, [](Standing &standing) { standing.dirty = standing.saved = false; })
                   ? S_OK
                   : E_ABORT;
    case DocumentDialogs::Answer::Cancel:
        break;
    }
    return E_ABORT;
}

bool TDocuSaveLoad::DSL_documentDirty() const
{
    return standing().dirty;
}

bool TDocuSaveLoad::DSL_documentSaved() const
{
    return standing().saved;
}

void TDocuSaveLoad::DSL_setDocumentDirty(bool dirty)
{
    change([dirty](Standing &standing) { standing.dirty = dirty; });
}

// Setting the flag has no effect while the path is not absolute, because change() takes it down
// again.
void TDocuSaveLoad::DSL_setDocumentSaved(bool saved)
{
    change([saved](Standing &standing) { standing.saved = saved; });
}

// A document without a path gets its name on the first request and keeps it: "Untitled 1", say,
// while the counter moves on. Such a name is no absolute path, so the document cannot count as
// saved under it.
QString TDocuSaveLoad::DSL_documentName()
{
    const QMutexLocker locker(&m_standingMutex);
    QString &path = m_standing.path;
    if (path.isEmpty())
        path = QStringLiteral("Untitled %1").arg(m_untitledCounter++);
    return path;
}

// The order of registration matters: a type's index is the extension number handed to DSL_write(),
// DSL_read() and DSL_loadTest(), and index 0 is the fallback in extensionIn().
void TDocuSaveLoad::DSL_registerExtension(const QString &extension, const QString &description)
{
    m_fileTypes.append({.extension = extension, .description = description});
}

void TDocuSaveLoad::DSL_replaceExtension(int index, const QString &extension)
{
    if (index >= 0 && index < m_fileTypes.size())
        m_fileTypes[index].extension = extension;
}

// Takes a folder or a file in it: "/d/a.xyz" gives "/d/". A relative path or a missing folder
// leaves the setting empty, and the getter then falls back to the default.
void TDocuSaveLoad::DSL_setWorkingDirectry(const QString &path)
{
    m_workingFolder.clear();
    if (QDir::isRelativePath(path))
        return;
    const QFileInfo entry(path);
    const QString folder = entry.isDir() ? path : entry.absolutePath();
    if (QFileInfo(folder).isDir())
        m_workingFolder = withTrailingSlash(folder);
}

QString TDocuSaveLoad::DSL_getWorkingDirectry()
{
    // Covers both an empty setting and a folder removed since it was set. The trailing slash lets
    // chooseFileToSave() append a name directly.
    if (!QFileInfo(m_workingFolder).isDir())
        m_workingFolder = withTrailingSlash(DSL_defaultWorkingDirectory());
    return m_workingFolder;
}

QString TDocuSaveLoad::DSL_defaultWorkingDirectory()
{
    // The desktop names a documents folder even where there is none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool TDocuSaveLoad::DSL_checkFileFormat(const QString &kind, const QVariant &descriptor)
{
    const QStringList fields = descriptorFields(descriptor);
    return fields.size() >= FieldCount && fields[KindField] == kind;
}

// Compares whole version numbers: 1.2 matches 1.9 but not 2.0.
bool TDocuSaveLoad::DSL_checkFileFormat(const float &version, const QVariant &descriptor)
{
    const QStringList fields = descriptorFields(descriptor);
    return fields.size() >= FieldCount
           && std::floor(fields[VersionField].toFloat()) == std::floor(version);
}

// Null brings back the real dialogs. The object is not deleted here, so it must stay alive for as
// long as it is set.
void TDocuSaveLoad::DSL_setDialogs(DocumentDialogs *dialogs)
{
    m_dialogs = dialogs;
}

// Accepts whatever it is given; an override that returns something other than S_OK makes
// DSL_load() refuse the file before the current document is touched by the read.
HRESULT TDocuSaveLoad::DSL_loadTest(QDataStream & /*stream*/, int /*extension*/)
{
    return S_OK;
}

HRESULT TDocuSaveLoad::chooseFileToSave(QWidget *parent, Choice *choice)
{
    const QPointer window = parent;
    const QString name = QFileInfo(choice->path).fileName();
    QString start = DSL_getWorkingDirectry();
    // A name that would make the suggestion too long is left out, and the dialog starts in the
    // bare folder.
    if (byteSize(start) + byteSize(name) <= kLongestPath)
        start += name;

    for (;;) {
        choice->path = dialogs().chooseFileToSave(window, start, dialogFilters(), &choice->filter);
        const qsizetype size = byteSize(choice->path);
        // A cancelled dialog gives an empty path of 0 bytes, which also ends the loop and is
        // turned into E_ABORT below.
        if (size <= kLongestPath)
            break;
        showError(window, QStringLiteral("The chosen name is %1 bytes long, but a path can have at "
                                         "most %2 bytes. Please choose a shorter one.")
                              .arg(size)
                              .arg(kLongestPath));
    }
    if (choice->path.isEmpty())
        return E_ABORT;
    // Must come before the test for an existing file, so that the question is about the name that
    // will really be written.
    appendExtension(choice);

    const QFileInfo existing(choice->path);
    if (!existing.exists())
        return S_OK;

    const QString question =
        QStringLiteral("A file called %1 already exists. Do you want to overwrite it?")
            .arg(choice->path);
    if (!dialogs().askToOverwrite(window, caption(window, "Overwrite File?"), question))
        return E_ABORT;
    // Agreeing to overwrite is not enough for a folder or a read-only file; both end in an error
    // here.
    if (existing.isFile() && existing.isWritable())
        return S_OK;
    showError(window, notSavedText(choice->path));
    return E_FAIL;
}

HRESULT TDocuSaveLoad::writeFile(QWidget *parent, const Choice &choice, quint64 ticket)
{
    const QPointer window = parent;
    // QSaveFile writes to a temporary file and replaces the target in commit(). A return without
    // commit() therefore leaves an existing file as it was.
    QSaveFile file(choice.path);
    if (!file.open(QIODevice::WriteOnly)) {
        showError(window, QStringLiteral("Could not open '%1' for writing: %2")
                              .arg(choice.path, file.errorString()));
        return E_FAIL;
    }

    QDataStream stream(&file);
    const HRESULT result = DSL_write(stream, choice.extension);
    // A document that took this one's place while a dialog was open, or while the bytes were
    // taken, has no claim on this one's file.
    if (documentTicket() != ticket)
        return E_ABORT;

    // commit() overlooks an error in writing out what is still buffered, so flush first.
    const bool sound = stream.status() == QDataStream::Ok && file.flush();
    // When the bytes went out well but DSL_write() returned something other than S_OK, commit() is
    // skipped and that result goes to finish(). A stream, flush or commit error falls through to
    // the message below.
    if (sound && (result != S_OK || file.commit()))
        return finish(result, choice, ticket);

    // The standing is settled before the message, because events run while the box is open and may
    // look at it.
    finish(E_FAIL, choice, ticket);
    showError(window, notSavedText(choice.path));
    return E_FAIL;
}

// Any result but S_OK, S_FALSE included, leaves the document dirty and unsaved. On S_OK the path
// becomes the document's own, and its filter and folder are offered in the next dialog.
HRESULT TDocuSaveLoad::finish(HRESULT result, const Choice &choice, quint64 ticket)
{
    if (result != S_OK) {
        change(ticket, [](Standing &standing) {
            standing.dirty = true;
            standing.saved = false;
        });
        return result;
    }
    DSL_documentRenamed(choice.path);
    m_selectedFilter = choice.filter;
    DSL_setWorkingDirectry(choice.path);
    return S_OK;
}

TDocuSaveLoad::Standing TDocuSaveLoad::standing() const
{
    const QMutexLocker locker(&m_standingMutex);
    return m_standing;
}

quint64 TDocuSaveLoad::documentTicket() const
{
    const QMutexLocker locker(&m_standingMutex);
    return m_ticket;
}

quint64 TDocuSaveLoad::replaceDocument()
{
    quint64 ticket = 0;
    // Resetting the standing and raising the ticket happen under one lock, so a command with the
    // old ticket cannot change the new document.
    change([&](Standing &standing) {
        standing = {};
        ticket = ++m_ticket;
    });
    return ticket;
}

// Replaces the whole standing at once, if the ticket still holds; the rule about absolute paths
// applies afterwards.
bool TDocuSaveLoad::settle(quint64 ticket, const Standing &standing)
{
    return change(ticket, [&standing](Standing &own) { own = standing; });
}

// Gives text such as "Song( *.xyz);;Bank( *.abc)", in which extensionIn() later finds the
// extension again.
QString TDocuSaveLoad::dialogFilters() const
{
    QStringList filters;
    for (const FileType &type : m_fileTypes)
        filters.append(QStringLiteral("%1( *%2)").arg(type.description, type.extension));
    return filters.join(QStringLiteral(";;"));
}

int TDocuSaveLoad::extensionIn(const QString &filter) const
{
    // The first registered type whose extension occurs in the filter wins. An empty or unknown
    // filter gives 0.
    for (int index = 0; index < m_fileTypes.size(); ++index) {
        if (filter.contains(m_fileTypes[index].extension, Qt::CaseInsensitive))
            return index;
    }
    return 0;
}

void TDocuSaveLoad::appendExtension(Choice *choice) const
{
    choice->extension = extensionIn(choice->filter);
    // value() yields an empty extension when no type is registered, where indexing would run out
    // of bounds.
    const QString extension = m_fileTypes.value(choice->extension).extension;

    // File names are case-sensitive: "A.XYZ" must not become "A.xyz".
    QString &path = choice->path;
    if (!extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive))
        return;

    // The dot must lie after the last slash to belong to the file name. With ".xyz", "/d/take.old"
    // becomes "/d/take.xyz", while "/d.x/take" keeps its folder and becomes "/d.x/take.xyz".
    if (const qsizetype dot = path.lastIndexOf(u'.'); dot > path.lastIndexOf(u'/'))
        path.truncate(dot);
    path += extension;
}

QWidget *TDocuSaveLoad::dialogParent(QWidget *parent)
{
    // A controller that is itself a widget serves as parent; otherwise the result is null and the
    // dialog has no parent.
    return parent ? parent : dynamic_cast<QWidget *>(this);
}

QString TDocuSaveLoad::caption(const QWidget *parent, const QString &title) const
{
    // "[*]" is where a window's title shows its modified mark.
    QStringList parts{parent ? parent->window()->windowTitle().remove("[*]") : title,
                      DSL_documentKind()};
    // Drops empty parts, so that a missing window title or document kind leaves no stray dash.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" - "));
}

void TDocuSaveLoad::showError(QWidget *parent, const QString &text) const
{
    dialogs().showError(parent, caption(parent, DSL_applicationTitle()), text);
}

DocumentDialogs &TDocuSaveLoad::dialogs() const
{
    // One shared instance, made on first use, serves the controllers that have no dialogs of their
    // own set.
    static DocumentDialogs realDialogs;
    return m_dialogs ? *m_dialogs : realDialogs;
}

} // namespace NS_Utilities
