#include "genericeditor/ui/WindowLayout.h"

#include <QDataStream>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kDeepestNesting = 8;
constexpr int kLargestExtent = 16384;
constexpr int kHeightOfFlatWindow = 100;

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

bool canBeReadBack(const QVariant &value, int depth = 0)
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

/// Qt's own operator reserves whatever a list claims to need, and nests without end.
QVariant readVariant(QDataStream &stream, int depth = 0)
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

QRect usableGeometry(QRect geometry)
{
    // The corners first: the size of a wild rectangle overflows.
    const auto inRange = [](int value) {
        return value > -kLargestExtent && value < kLargestExtent;
    };
    if (!std::ranges::all_of(std::initializer_list<int>{geometry.left(), geometry.top(),
                                                        geometry.right(), geometry.bottom()},
                             inRange)
        || !geometry.isValid())
        return {};
    if (geometry.top() == geometry.bottom())
        geometry.setHeight(kHeightOfFlatWindow);
    return geometry;
}

} // namespace

void writeLayout(QDataStream &stream, const WindowLayout &layout)
{
    for (const SavedWindow &window : layout) {
        stream << QVariant(window.key) << QVariant(window.geometry)
               << (canBeReadBack(window.privateData) ? window.privateData : QVariant())
               << QVariant(window.state);
    }
    stream << QVariant() << QVariant() << QVariant() << QVariant();
}

WindowLayout readLayout(QDataStream &stream)
{
    WindowLayout layout;
    while (true) {
        const QVariant key = readVariant(stream);
        const QVariant geometry = readVariant(stream);
        const QVariant privateData = readVariant(stream);
        const QVariant state = readVariant(stream);
        if (stream.status() != QDataStream::Ok || key.isNull())
            return layout;
        layout.append({.key = key.toString(),
                       .geometry = usableGeometry(geometry.toRect()),
                       .privateData = privateData,
                       .state = state.toUInt()});
    }
}
