#pragma once

// Variants in streams that come from files. Any thread.

#include <QVariant>

class QDataStream;

/// In place of Qt's own operator, which reserves whatever a list claims to need and nests without
/// end. It reads what Qt writes for the stream's version. The stream's status tells whether the
/// value is sound.
QVariant readVariant(QDataStream &stream);

/// Whether readVariant() takes a value of this type and depth from a stream of that version.
bool canBeReadBack(const QVariant &value, int version);
