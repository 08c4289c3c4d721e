#include "genericeditor/StoredVariant.h"

#include <QDataStream>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kDeepestNesting = 8;

/// The types that Qt reads without trusting a length from the stream.
constexpr QMetaType::Type kPlainTypes[] = {
    QMetaType::Bool,       QMetaType::Int,    QMetaType::UInt,  QMetaType::LongLong,
    QMetaType::ULongLong,  QMetaType::Double, QMetaType::QChar, QMetaType::QString,
    QMetaType::QByteArray, QMetaType::QPoint, QMetaType::QSize, QMetaType::QRect,
    QMetaType::QUuid,
};

bool isPlain(int type)
{
    return std::ranges::find(kPlainTypes, type) != std::end(kPlainTypes);
}

bool canBeReadBack(const QVariant &value, int depth)
{
    if (depth > kDeepestNesting)
        return false;
    const auto nested = [depth](const QVariant &item) { return canBeReadBack(item, depth + 1); };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList:
        return std::ranges::all_of(value.toList(), nested);
    case QMetaType::QVariantMap:
        return std::ranges::all_of(value.toMap().values(), nested);
    default:
        return isPlain(value.typeId());
    }
}

template<typename T>
T read(QDataStream &stream)
{
    T value{};
    stream >> value;
    return value;
}

template<typename Container, typename ReadItem>
Container readItems(QDataStream &stream, ReadItem readItemInto)
{
    Container items;
    for (auto left = read<quint32>(stream); left > 0 && stream.status() == QDataStream::Ok; --left)
        readItemInto(items);
    return items;
}

QVariant readVariant(QDataStream &stream, int depth)
{
    const auto type = read<qint32>(stream);
    read<qint8>(stream); // Whether it is null, which the type already tells.
    if (stream.status() != QDataStream::Ok || type == QMetaType::UnknownType)
        return {};

    if (isPlain(type)) {
        QVariant value{QMetaType(type)};
        value.metaType().load(stream, value.data());
        return value;
    }
    if (type == QMetaType::QStringList) {
        return readItems<QStringList>(stream,
                                      [&](QStringList &list) { list << read<QString>(stream); });
    }
    if (type == QMetaType::QVariantList && depth <= kDeepestNesting) {
        return readItems<QVariantList>(
            stream, [&](QVariantList &list) { list.append(readVariant(stream, depth + 1)); });
    }
    if (type == QMetaType::QVariantMap && depth <= kDeepestNesting) {
        return readItems<QVariantMap>(stream, [&](QVariantMap &map) {
            const auto key = read<QString>(stream);
            map.insert(key, readVariant(stream, depth + 1));
        });
    }
    stream.setStatus(QDataStream::ReadCorruptData);
    return {};
}

} // namespace

QVariant readVariant(QDataStream &stream)
{
    return readVariant(stream, 0);
}

bool canBeReadBack(const QVariant &value)
{
    return canBeReadBack(value, 0);
}
