#pragma once

// Variants in streams that come from files. Any thread.

#include <QDataStream>
#include <QVariant>

/// The serialisation of the streams that the component makes for itself, which are big-endian as
/// every data stream is unless told otherwise.
inline constexpr QDataStream::Version kOwnStreamVersion = QDataStream::Qt_3_3;

/// In place of Qt's own operator, which reserves whatever a list claims to need and nests without
/// end. It reads what Qt writes for the stream's version. The stream's status tells whether the
/// value is sound.
QVariant readVariant(QDataStream &stream);

/// Whether readVariant() takes a value of this type and depth from a stream of that version.
bool canBeReadBack(const QVariant &value, int version);
