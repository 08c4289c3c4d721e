/*
 * Encodes pictures as PNG, and frames as an MNG movie. The movie is a signature followed by
 * chunks: a header, the rule for repeating, the chunks of each frame's PNG, and an end mark.
 * words() and chunk() make the binary layout.
 */
#include "artwork/paint/Encoding.h"

#include <QBuffer>
#include <QtEndian>

#include <initializer_list>

namespace Art {
namespace {

constexpr char kMngSignature[] = "\x8aMNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;
constexpr char kActionRepeat = 3;
constexpr char kThenShowLastFrame = 0;
constexpr quint32 kForEver = 0x7fffffff;
constexpr quint32 kVeryLowComplexity = 1;

// The formats store numbers with the high byte first: 1 becomes the bytes 0, 0, 0, 1.
QByteArray words(std::initializer_list<quint32> values)
{
    QByteArray bytes(static_cast<qsizetype>(values.size() * sizeof(quint32)), Qt::Uninitialized);
    qToBigEndian<quint32>(values.begin(), static_cast<qsizetype>(values.size()), bytes.data());
    return bytes;
}

quint32 crc32(const QByteArray &bytes)
{
    // Starts with all bits set and is inverted at the end, as PNG requires. No bytes at all give
    // 0.
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = type + data;
    // The length counts the data alone, while the checksum covers the type as well. An empty chunk
    // thus takes 12 bytes.
    return words({static_cast<quint32>(data.size())}) + body + words({crc32(body)});
}

} // namespace

QByteArray encodePng(const QImage &image)
{
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

QByteArray encodeMng(const QList<QImage> &frames, int framesPerSecond)
{
    if (frames.isEmpty())
        return {};
    // The first frame sets the size of the whole movie.
    const QSize size = frames.first().size();
    QByteArray movie = kMngSignature;
    // The counts of layers and frames and the playing time may be left at 0, for "not stated".
    movie += chunk("MHDR", words({quint32(size.width()), quint32(size.height()),
                                  quint32(framesPerSecond), 0, 0, 0, kVeryLowComplexity}));
    constexpr quint32 kTicksBetweenRounds = 1;
    // Both constants are `char`, so each adds one byte; with the two words the data is 10 bytes
    // long.
    movie += chunk("TERM", QByteArray(1, kActionRepeat) + kThenShowLastFrame
                               + words({kTicksBetweenRounds, kForEver}));
    for (const QImage &frame : frames)
        movie += encodePng(frame).mid(kSignatureSize);
    return movie + chunk("MEND", {});
}

} // namespace Art
