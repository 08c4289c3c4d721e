/*
 * Turns a session into one checksummed block of bytes and back. Encoding groups the values by
 * parameter name into a body, then puts signature, version and length before it and a SHA-256 of
 * all that behind it. Decoding checks the header fields in file order and parses the body only
 * once the checksum agrees.
 */
#include "console/session/SessionFile.h"

#include "console/Errors.h"
#include "console/parameters/ConsoleState.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QtEndian>

namespace Console {

namespace {

constexpr QByteArrayView kSignature("CORVEX2S", 8);
constexpr quint32 kVersion = 1;
constexpr qsizetype kVersionOffset = kSignature.size();
constexpr qsizetype kLengthOffset = kVersionOffset + 4;
// Bytes 0 to 7 hold the signature, 8 to 11 the version and 12 to 15 the length, so the body starts
// at 16. The length is the one that QDataStream itself writes before a byte array.
constexpr qsizetype kHeaderSize = kLengthOffset + 4;
constexpr qsizetype kChecksumSize = 32;
constexpr qint64 kLargestBody = 15 << 20;

QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray encodeBody(const Session &session)
{
    const ParameterMap &map = ParameterMap::instance();
    // A value's place in its row becomes its channel on reading, so the assignments of one name
    // must come in channel order, from 0 and without gaps.
    QMap<QString, QList<qint32>> rows;
    for (const Assignment &assignment : session.values)
        rows[map.name(assignment.address)].append(assignment.value);

    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << quint32(rows.size());
    for (const auto &[name, values] : rows.asKeyValueRange()) {
        stream << name.toLatin1() << quint32(values.size());
        for (const qint32 value : values)
            stream << value;
    }
    stream << session.preferences << session.layout;
    return body;
}

bool decodeBody(const QByteArray &body, Session &session)
{
    const ParameterMap &map = ParameterMap::instance();
    QDataStream stream(body);
    std::vector<Assignment> values;

    // No count is trusted: the loops end with the data.
    quint32 rows = 0;
    stream >> rows;
    for (; rows > 0 && stream.status() == QDataStream::Ok; --rows) {
        QByteArray name;
        qint32 channels = 0;
        stream >> name >> channels;
        // The values of an unknown name are still read one by one, which keeps the stream in step
        // with the next row.
        const Address row = map.find(QString::fromLatin1(name)).value_or(Address());
        for (int channel = 0; channel < channels && stream.status() == QDataStream::Ok; ++channel) {
            qint32 value = 0;
            stream >> value;
            const Parameter *parameter = map.parameter(row.onChannel(channel));
            if (parameter && isKept(parameter->role))
                values.push_back({row.onChannel(channel), value});
        }
    }

    Session decoded;
    stream >> decoded.preferences >> decoded.layout;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;

    // Going through a fresh state fills in the parameters that the file did not mention.
    ConsoleState state;
    Changes ignored;
    state.writeAll(std::move(values), ignored);
    decoded.values = state.keptValues();
    session = std::move(decoded);
    return true;
}

} // namespace

QByteArray encodeSession(const Session &session)
{
    QByteArray file = kSignature.toByteArray();
    QDataStream(&file, QIODevice::Append) << kVersion << encodeBody(session);
    return file + checksum(file);
}

bool startsLikeSession(QIODevice &device)
{
    // A device with fewer bytes passes if they match so far: "CORV" alone is accepted here, and
    // decodeSession() then calls it truncated. An empty device is no session.
    const QByteArray start = device.peek(kSignature.size());
    return !start.isEmpty() && kSignature.startsWith(start);
}

HRESULT decodeSession(QIODevice &device, Session &session)
{
    if (!startsLikeSession(device))
        return kNotASession;
    const QByteArray header = device.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        return kSessionTruncated;
    if (qFromBigEndian<quint32>(header.data() + kVersionOffset) > kVersion)
        return kSessionTooNew;
    const qint64 length = qFromBigEndian<quint32>(header.data() + kLengthOffset);
    if (length > kLargestBody)
        return kSessionDamaged;

    // If the device ends within the body, nothing is left for the checksum, so the size test below
    // covers both.
    const QByteArray body = device.read(length);
    const QByteArray stated = device.read(kChecksumSize);
    if (stated.size() < kChecksumSize)
        return kSessionTruncated;
    const bool sound = device.atEnd() && stated == checksum(header + body);
    return sound && decodeBody(body, session) ? S_OK : kSessionDamaged;
}

} // namespace Console
