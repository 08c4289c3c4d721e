/*
 * Converts between a plain session file and the length-prefixed stream that the component reads
 * and writes. load() reads the file into memory, puts the prefix in front and hands the result
 * over. save() lets the component write into memory, checks and strips the prefix, and only then
 * opens the target file.
 */
#include "host/SessionStream.h"

#include "console/Errors.h"
#include "interfaces/IPersistStream.h"
#include "platform/ComPtr.h"
#include "platform/DeviceStream.h"
#include "utilities/BasicHelpers.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr qsizetype kLengthSize = sizeof(quint32);

QByteArray lengthPrefix(qsizetype length)
{
    QByteArray prefix(kLengthSize, 0);
    // A length of 300 becomes the bytes 00 00 01 2C.
    qToBigEndian(quint32(length), prefix.data());
    return prefix;
}

} // namespace

bool SessionStream::load(IPersistStream &component, const QString &file, QString *error)
{
    if (const QString refusal = NS_Utilities::refusalToRead(file); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }

    QFile source(file);
    quint64 largest = 0;
    component.GetSizeMax(&largest);

    // One byte more than a session can have is enough to know that the file is none.
    QByteArray data;
    if (source.open(QIODevice::ReadOnly))
        data = source.read(qint64(largest) + 1);
    // Catches a failed open as well as a failed read, since QFile records both.
    if (source.error() != QFile::NoError) {
        *error = tr("Could not open '%1' for reading: %2.").arg(file, source.errorString());
        return false;
    }

    QBuffer buffer;
    buffer.setData(lengthPrefix(data.size()) + data);
    buffer.open(QIODevice::ReadOnly);
    // With a maximum of 1000, a longer file arrives here as 1001 bytes and fails without reaching
    // the component.
    const HRESULT result =
        quint64(data.size()) > largest ? E_FAIL : component.Load(createDeviceStream(&buffer).get());
    if (result == S_OK)
        return true;

    // The reason that the File menu shows, where the model names one.
    if (const QString reason = Console::errorText(result); !reason.isEmpty())
        *error = tr("Could not open '%1': %2").arg(file, reason);
    else
        *error = tr("'%1' is damaged, or is not a session that this editor can read.").arg(file);
    return false;
}

bool SessionStream::save(IPersistStream &component, const QString &file, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const HRESULT result = component.Save(createDeviceStream(&buffer).get(), false);
    // For a buffer of 304 bytes this leaves 300, and the first four must then say 300. An empty
    // buffer fails the check too, as it lacks even a zero prefix.
    const QByteArray data = buffer.data().mid(kLengthSize);
    if (result != S_OK || !buffer.data().startsWith(lengthPrefix(data.size()))) {
        *error = tr("Document \"%1\" not saved.").arg(file);
        return false;
    }

    // commit() overlooks an error in writing out what is still buffered, so flush first.
    QSaveFile target(file);
    // QSaveFile writes to a temporary file, which replaces the target only in commit(); a step
    // that fails before it leaves the target untouched.
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.flush()
        || !target.commit()) {
        *error = tr("Could not write '%1': %2.").arg(file, target.errorString());
        return false;
    }
    return true;
}
