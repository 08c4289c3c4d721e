/*
 * Reads variants by hand, admitting only the types in one table and a limited depth. The stream's
 * version decides how a type is numbered and what surrounds the value; plain values are then left
 * to Qt, while lists and maps are read item by item, recursively. Failure shows in the stream's
 * status, which also stops the loops of all enclosing containers. canBeReadBack() applies the same
 * table to a value before it is written.
 */
#include "genericeditor/StoredVariant.h"

#include <QDataStream>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The outermost value is at depth 0, so containers may sit at depths 0 to 8, nine inside one
// another.
constexpr int kDeepestNesting = 8;

// Items of a TextList are bare strings. Those of a List are complete variants, each with its own
// type number, and a Map puts a string key before each.
enum class Shape { Plain, TextList, List, Map };

/// The types that are read back: the plain ones are those that Qt reads without trusting a length
/// from the stream.
struct StoredType
{
    QMetaType::Type type;
    /// Its number in a stream of Qt 3, which had none for some types.
    std::optional<qint32> qt3Number;
    Shape shape = Shape::Plain;
    /// Qt 4 streamed it under its name.
    bool numberedSinceQt5 = false;
};

constexpr StoredType kStoredTypes[] = {
    {.type = QMetaType::Bool, .qt3Number = 18},
    {.type = QMetaType::Int, .qt3Number = 16},
    {.type = QMetaType::UInt, .qt3Number = 17},
    {.type = QMetaType::LongLong, .qt3Number = 33},
    {.type = QMetaType::ULongLong, .qt3Number = 34},
    {.type = QMetaType::Double, .qt3Number = 19},
    {.type = QMetaType::QChar},
    {.type = QMetaType::QString, .qt3Number = 3},
    {.type = QMetaType::QByteArray, .qt3Number = 29},
    {.type = QMetaType::QPoint, .qt3Number = 14},
    {.type = QMetaType::QSize, .qt3Number = 9},
    {.type = QMetaType::QRect, .qt3Number = 8},
    {.type = QMetaType::QUuid, .numberedSinceQt5 = true},
    {.type = QMetaType::QStringList, .qt3Number = 4, .shape = Shape::TextList},
    {.type = QMetaType::QVariantList, .qt3Number = 2, .shape = Shape::List},
    {.type = QMetaType::QVariantMap, .qt3Number = 1, .shape = Shape::Map},
};

bool hasQt3Numbers(int version)
{
    return version < QDataStream::Qt_4_0;
}

bool isInStream(const StoredType &stored, int version)
{
    // A QUuid, for example, has no Qt 3 number and counts as carried only from Qt 5.0 on.
    if (hasQt3Numbers(version))
        return stored.qt3Number.has_value();
    return !stored.numberedSinceQt5 || version >= QDataStream::Qt_5_0;
}

/// Null for a type that the stream's version does not carry, or that is not read back.
const StoredType *storedType(int type, int version)
{
    const auto *const found = std::ranges::find(kStoredTypes, type, &StoredType::type);
    return found != std::end(kStoredTypes) && isInStream(*found, version) ? found : nullptr;
}

/// The same, by the number that the stream gives the type.
const StoredType *typeNumbered(qint32 number, int version)
{
    // The two numberings overlap, so the version must be settled first: 3 is a string in a Qt 3
    // stream, but an unsigned integer from Qt 4 on.
    if (!hasQt3Numbers(version))
        return storedType(number, version);
    // An entry without a Qt 3 number is an empty optional, which equals no number.
    const auto *const found = std::ranges::find(kStoredTypes, number, &StoredType::qt3Number);
    return found != std::end(kStoredTypes) ? found : nullptr;
}

bool canBeReadBack(const QVariant &value, int version, int depth)
{
    if (depth > kDeepestNesting)
        return false;
    // An invalid variant has a form of its own in the stream and needs no table entry.
    if (!value.isValid())
        return true;
    const StoredType *stored = storedType(value.typeId(), version);
    if (!stored)
        return false;
    const auto nested = [=](const QVariant &item) {
        return canBeReadBack(item, version, depth + 1);
    };
    switch (stored->shape) {
    case Shape::List:
        return std::ranges::all_of(value.toList(), nested);
    case Shape::Map:
        return std::ranges::all_of(value.toMap().values(), nested);
    default:
        return true;
    }
}

template<typename T>
T read(QDataStream &stream)
{
    // Initialised, so that a failed read gives zero or an empty value.
    T value{};
    stream >> value;
    return value;
}

template<typename Container, typename ReadItem>
Container readItems(QDataStream &stream, ReadItem readItemInto)
{
    Container items;
    // Nothing is reserved for the claimed count. If it says four thousand million and the data
    // holds three items, the fourth read fails and ends the loop. That failed item may already be
    // in the container, so the result counts only if the status is Ok.
    for (auto left = read<quint32>(stream); left > 0 && stream.status() == QDataStream::Ok; --left)
        readItemInto(items);
    return items;
}

QVariant corrupt(QDataStream &stream)
{
    // QDataStream keeps the first error it is given, so an earlier one, such as reading past the
    // end, is not replaced.
    stream.setStatus(QDataStream::ReadCorruptData);
    return {};
}

QVariant readVariant(QDataStream &stream, int depth)
{
    const int version = stream.version();
    const auto number = read<qint32>(stream);
    if (version >= QDataStream::Qt_4_2)
        read<qint8>(stream); // Whether it is null, which the value itself tells.
    if (stream.status() != QDataStream::Ok)
        return {};
    if (number == QMetaType::UnknownType) {
        if (version < QDataStream::Qt_5_0)
            read<QString>(stream); // Always empty.
        return {};
    }

    const StoredType *stored = typeNumbered(number, version);
    // The length of a value of unknown type is unknown too, so it cannot be skipped and the rest
    // of the stream is lost.
    if (!stored)
        return corrupt(stream);
    switch (stored->shape) {
    case Shape::Plain: {
        // The variant first holds a default value of the type, which gives load() a place to read
        // into.
        QVariant value{QMetaType(stored->type)};
        value.metaType().load(stream, value.data());
        return value;
    }
    case Shape::TextList:
        return readItems<QStringList>(stream,
                                      [&](QStringList &list) { list << read<QString>(stream); });
    case Shape::List:
        // Each level of nesting is a recursive call, so this limit also bounds the use of the
        // stack.
        if (depth > kDeepestNesting)
            return corrupt(stream);
        return readItems<QVariantList>(
            stream, [&](QVariantList &list) { list.append(readVariant(stream, depth + 1)); });
    case Shape::Map:
        if (depth > kDeepestNesting)
            return corrupt(stream);
        return readItems<QVariantMap>(stream, [&](QVariantMap &map) {
            // In a statement of its own, because the order in which arguments are evaluated is not
            // fixed and the key comes first in the stream. If a key occurs twice, the later value
            // replaces the earlier.
            const auto key = read<QString>(stream);
            map.insert(key, readVariant(stream, depth + 1));
        });
    }
    return corrupt(stream);
}

} // namespace

QVariant readVariant(QDataStream &stream)
{
    return readVariant(stream, 0);
}

bool canBeReadBack(const QVariant &value, int version)
{
    return canBeReadBack(value, version, 0);
}
