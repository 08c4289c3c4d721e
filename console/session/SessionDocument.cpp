/*
 * Makes the console's state a document that can be created, opened, saved and exchanged with the
 * host. The controller's files and the host's stream share write() and read(), but each path
 * records which document and edit its bytes belong to. A later rename uses that record to decide
 * what the new path stands for and whether edits have been made since. The parameter memory's lock
 * keeps values, document ticket and edit count in step across threads.
 */
#include "console/session/SessionDocument.h"

#include "console/Errors.h"
#include "console/ParameterMemory.h"
#include "console/session/SessionFile.h"
#include "console/session/WindowLayout.h"
#include "interfaces/IClientServices.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/TMemLock.h"

#include <QDataStream>
#include <QDir>
#include <QIODevice>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>

namespace Console {

namespace {

constexpr int kServiceIntervalMs = 40;
// Used while nothing is connected to frequentServiceEvent(); status changes are then noticed
// within about a fifth of a second.
constexpr int kIdleIntervalMs = 200;

} // namespace

SessionDocument::SessionDocument(ParameterMemory &memory)
    : m_memory(memory), m_layout(new WindowLayout(memory, this))
{
    DSL_registerExtension(".cvx2", "CORVEX2 Session");
}

// Call once: each call would add another timer. The interval is chosen again at every tick, so a
// new listener may wait one idle interval before the faster pace begins.
void SessionDocument::start()
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // The controller and the component change the flags without a word, so they are looked at.
        reportStatus();
        emit frequentServiceEvent();
        const auto service = QMetaMethod::fromSignal(&SessionDocument::frequentServiceEvent);
        timer->setInterval(isSignalConnected(service) ? kServiceIntervalMs : kIdleIntervalMs);
    });
    timer->start(kServiceIntervalMs);
}

void SessionDocument::toggleBlinkOnOffState()
{
    m_memory.toggleBlinkState();
}

void SessionDocument::markEdited()
{
    // The count, unlike the dirty flag, tells settle() whether an edit came after a particular
    // write or read.
    ++m_edits;
    DSL_setDocumentDirty(true);
}

QString SessionDocument::DSL_applicationTitle() const
{
    return QStringLiteral("CORVEX2");
}

HRESULT SessionDocument::DSL_newDocument()
{
    QWidget *workspace = nullptr;
    if (IClientServices *services = m_memory.MAPI_cs())
        services->workspace(&workspace);
    // Anything but S_OK ends here, before a value has been touched.
    if (const HRESULT result = DSL_discardCurrentDocument(workspace); result != S_OK)
        return result;

    std::vector<Assignment> defaults = ConsoleState().keptValues();
    // Preferences are dropped from the defaults, so a new session does not supply factory values
    // for them.
    std::erase_if(defaults, [](const Assignment &assignment) {
        return ParameterMap::instance().hasRole(assignment.address, Role::Preference);
    });

    // Values and document change under one lock, so a write on the host's thread cannot pair the
    // new values with the old ticket. reportStatus() takes the lock again, so it has to allow
    // nesting.
    const TMemLock lock(&m_memory);
    m_memory.replaceAll(std::move(defaults), Origin::Session);
    m_layout->forget();
    replaceDocument();
    reportStatus();
    return S_OK;
}

HRESULT SessionDocument::DSL_load(QWidget *parent, int options)
{
    {
        // Named now, so that it keeps its name if the open fails.
        DSL_documentName();
        // Held only for the snapshot; the base class's load below runs without this lock.
        const TMemLock lock(&m_memory);
        m_beforeOpen = {.document = documentTicket(), .standing = standing(), .edits = m_edits};
    }
    const HRESULT result = TDocuSaveLoad::DSL_load(parent, options);

    // The controller takes a failed read for a half-loaded document, but nothing has changed.
    if (!errorText(result).isEmpty()) {
        const TMemLock lock(&m_memory);
        settle(m_beforeOpen);
    }
    return result;
}

HRESULT SessionDocument::DSL_write(QDataStream &stream, int)
{
    return write(stream, m_inFile);
}

HRESULT SessionDocument::writeForHost(QDataStream &stream)
{
    return write(stream, m_inHostStream);
}

HRESULT SessionDocument::write(QDataStream &stream, Kept &inStream)
{
    // The layout is collected before the lock is taken, and encoding and output follow after its
    // release, so a slow stream does not hold up the model.
    Session session = {.layout = m_layout->current()};
    {
        const TMemLock lock(&m_memory);
        session.values = m_memory.state().keptValues();
        // Taken with the values under one lock. If this write sees edit 7 and another edit makes
        // it 8, the later rename finds 7 != 8 and leaves the document modified.
        inStream = {.document = documentTicket(), .edits = m_edits};
        if (IPrefsQuery *prefs = m_memory.MAPI_prefs()) {
            QDataStream preferences(&session.preferences, QIODevice::WriteOnly);
            // Must match the version set in read(), or the preferences could be decoded
            // differently from how they were written.
            preferences.setVersion(QDataStream::Qt_6_0);
            prefs->saveToStream(&preferences, false);
        }
    }
    const QByteArray bytes = encodeSession(session);
    return stream.writeRawData(bytes.data(), int(bytes.size())) == bytes.size() ? S_OK : E_FAIL;
}

HRESULT SessionDocument::DSL_loadTest(QDataStream &stream, int)
{
    return stream.device() && startsLikeSession(*stream.device()) ? S_OK : kNotASession;
}

HRESULT SessionDocument::DSL_read(QDataStream &stream, int)
{
    return read(stream, m_inFile, false);
}

HRESULT SessionDocument::readForHost(QDataStream &stream)
{
    return read(stream, m_inHostStream, true);
}

HRESULT SessionDocument::read(QDataStream &stream, Kept &inStream, bool reopenWindows)
{
    if (!stream.device())
        return kNotASession;
    Session session;
    // Decoding fills a local session, so a damaged stream returns before preferences, values or
    // layout change.
    if (const HRESULT result = decodeSession(*stream.device(), session); result != S_OK)
        return result;

    // An empty block, as write() leaves when there is no preferences interface, keeps the current
    // preferences.
    if (IPrefsQuery *prefs = m_memory.MAPI_prefs(); prefs && !session.preferences.isEmpty()) {
        QDataStream preferences(session.preferences);
        preferences.setVersion(QDataStream::Qt_6_0);
        prefs->loadFromStream(&preferences, 0);
        m_memory.reloadMidiCommunicationChannel();
    }
    {
        const TMemLock lock(&m_memory);
        m_memory.replaceAll(std::move(session.values), Origin::Session);
        // Without a file until it is told one: the file before holds another session.
        inStream = {.document = replaceDocument(), .edits = m_edits};
    }
    // Comes last, once the session's values are in place and the lock is released.
    m_layout->restore(session.layout, reopenWindows);
    return S_OK;
}

void SessionDocument::DSL_documentRenamed(const QString &path)
{
    const TMemLock lock(&m_memory);
    // A file saved before an open that then fails is what the open gives back.
    if (rename(path, m_inFile))
        m_beforeOpen = {.document = m_inFile.document, .standing = standing(), .edits = m_edits};
}

void SessionDocument::renameForHost(const QString &path)
{
    // Leaves m_beforeOpen alone: that belongs to the GUI thread, and the host may call from
    // another. The record is passed by reference and read only under the lock in rename().
    rename(path, m_inHostStream);
}

bool SessionDocument::rename(const QString &path, const Kept &inStream)
{
    const TMemLock lock(&m_memory);
    return settle({.document = inStream.document,
                   .standing = {.path = path, .saved = true},
                   .edits = inStream.edits});
}

bool SessionDocument::settle(const Kept &kept)
{
    // The console may have changed something while the file was written or a dialog was open.
    Standing standing = kept.standing;
    // Only ever adds the modified mark; a standing that was already dirty stays so even when the
    // counts agree.
    standing.dirty |= kept.edits != m_edits;
    const bool settled = TDocuSaveLoad::settle(kept.document, standing);
    reportStatus();
    return settled;
}

QString SessionDocument::file() const
{
    // Until the document has a file, its path is an "Untitled" name.
    const QString path = standing().path;
    return QDir::isAbsolutePath(path) ? path : QString();
}

void SessionDocument::reportStatus()
{
    const TMemLock lock(&m_memory);
    const std::pair status(file(), DSL_documentDirty());
    // Stores the new status and compares the old one in one step, so an unchanged status emits
    // nothing. Directly connected slots run with the model's lock held.
    if (std::exchange(m_reported, status) != status)
        emit statusChanged(status.first, status.second);
}

} // namespace Console
