/*
 * Turns messages into MIDI system exclusive byte strings and back, and splits a recall's values
 * into blocks that fit one message. encode() and decode() handle the frame, route, type and
 * checksum, while the layOut() overloads go through each body field by field. Their io is a Writer
 * or a Reader, so both directions share one layout. decode() builds an empty body of the type
 * named, has it filled in, and looks for an overrun or a wrong checksum only at the end.
 */
#include "console/link/Protocol.h"

#include <algorithm>
#include <concepts>
#include <string>

namespace Console::Protocol {

namespace {

constexpr char kStart = char(0xF0);
constexpr char kEnd = char(0xF7);
/// The identifier for non-commercial use, and a "C" to tell ours from others that use it.
constexpr QByteArrayView kIdentity("\x7D\x43", 2);
constexpr int kFromConsole = 0x40;
constexpr int kLastDevice = 7;
constexpr int kChecksumBytes = 2;

// Cut to 14 bits, which is what two groups of seven can hold.
int checksumOf(QByteArrayView bytes)
{
    return qChecksum(bytes) & 0x3FFF;
}

/// Numbers are written in groups of seven bits, the highest first.
class Writer
{
public:
    // Bits beyond the width are dropped without notice. With width 2, 300 becomes 02 2C, as 300 =
    // 2 * 128 + 44. Five groups hold 35 bits, enough for any int: a negative one travels as its
    // 32-bit pattern and comes back unchanged.
    template<std::integral Number>
    void number(const Number &value, int width)
    {
        for (int group = width - 1; group >= 0; --group)
            bytes += char(quint32(value) >> 7 * group & 0x7F);
    }

    // The length and each letter get one group, so a text is limited to 127 letters, all ASCII.
    void text(const QString &value)
    {
        number(value.size(), 1);
        for (const QChar letter : value)
            number(letter.unicode(), 1);
    }

    template<typename List, typename Visit>
    void list(List &items, int countWidth, Visit visit)
    {
        number(items.size(), countWidth);
        for (auto &item : items)
            visit(item);
    }

    /// Not a QByteArray, which is slow to grow a byte at a time.
    std::string bytes;
};

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    template<std::integral Number>
    void number(Number &value, int width)
    {
        // An overrun sticks: later reads leave their targets alone, so a layout can run to its end
        // on a short message without checks of its own.
        m_overrun |= m_rest.size() < width;
        if (m_overrun)
            return;
        quint32 bits = 0;
        for (const char group : m_rest.first(width))
            bits = bits << 7 | quint8(group);
        value = Number(bits);
        m_rest = m_rest.sliced(width);
    }

    void text(QString &value)
    {
        std::vector<char> letters;
        list(letters, 1, [this](char &letter) { number(letter, 1); });
        value = QString::fromLatin1(letters.data(), qsizetype(letters.size()));
    }

    template<typename List, typename Visit>
    void list(List &items, int countWidth, Visit visit)
    {
        int count = 0;
        number(count, countWidth);
        // No item takes less than a byte, whatever the count claims.
        items.reserve(items.size() + std::min<qsizetype>(count, m_rest.size()));
        for (; count > 0 && !m_overrun; --count)
            visit(items.emplace_back());
    }

    bool endedExactly() const { return !m_overrun && m_rest.isEmpty(); }

private:
    QByteArrayView m_rest;
    bool m_overrun = false;
};

// Each layout is given once, for a Writer and a Reader alike.

void layOut(auto &io, std::vector<Assignment> &values)
{
    // Nine bytes each. A block of 110 values takes 990 bytes for them and 13 for the rest, 1003 in
    // all.
    io.list(values, 1, [&](Assignment &assignment) {
        io.number(assignment.address.element, 2);
        io.number(assignment.address.index, 1);
        io.number(assignment.address.channel, 1);
        io.number(assignment.value, 5);
    });
}

void layOut(auto &io, BlockId &id)
{
    io.number(id.transfer, 2);
    io.number(id.number, 1);
}

void layOut(auto &io, Hello &hello)
{
    io.number(hello.isNew, 1);
    io.list(hello.streams, 1, [&](Address &stream) {
        io.number(stream.element, 2);
        io.number(stream.index, 1);
        stream.channel = 0;
    });
}

void layOut(auto &io, Presence &presence)
{
    io.list(presence.versions, 1, [&](QString &version) { io.text(version); });
}

void layOut(auto &io, ChangeBatch &batch)
{
    io.number(batch.serial, 1);
    layOut(io, batch.values);
}

void layOut(auto &io, ChangeReceipt &receipt)
{
    io.number(receipt.serial, 1);
}

void layOut(auto &io, Readings &readings)
{
    io.number(readings.element, 2);
    io.list(readings.rows, 1, [&](Readings::Row &row) {
        io.number(row.index, 1);
        io.list(row.channels, 1, [&](Reading &reading) {
            for (quint8 &byte : reading)
                io.number(byte, 1);
        });
    });
}

void layOut(auto &io, BlockRequest &request)
{
    layOut(io, request.id);
}

void layOut(auto &io, Block &block)
{
    layOut(io, block.id);
    io.number(block.count, 1);
    layOut(io, block.values);
}

void layOut(auto &io, BlockReceipt &receipt)
{
    layOut(io, receipt.id);
    io.number(receipt.accepted, 1);
}

void layOut(auto &io, Echo &echo)
{
    io.number(echo.serial, 1);
}

// Tries the alternatives of Body in turn. Types 1 to 9 give a default body of that kind; 0, or 10
// and above, gives nothing. Inserting an alternative anywhere but at the end renumbers those
// behind it.
template<std::size_t place = 0>
std::optional<Body> emptyBody(std::size_t type)
{
    if constexpr (place == std::variant_size_v<Body>)
        return std::nullopt;
    else
        return type == place + 1 ? Body(std::in_place_index<place>) : emptyBody<place + 1>(type);
}

} // namespace

QByteArray encode(const Message &message)
{
    Writer writer = {{kIdentity.begin(), kIdentity.end()}};
    writer.number(message.device | (message.sender == Sender::Console ? kFromConsole : 0), 1);
    writer.number(message.body.index() + 1, 1);
    // The body is copied because the layouts need fields they can write to, and Hello's does write
    // when sending.
    std::visit([&](auto body) { layOut(writer, body); }, message.body);
    writer.number(checksumOf(writer.bytes), kChecksumBytes);
    return QByteArray::fromStdString(kStart + std::move(writer.bytes) + kEnd);
}

std::optional<Message> decode(QByteArrayView bytes)
{
    if (bytes.startsWith(kStart))
        bytes = bytes.sliced(1);
    if (!bytes.startsWith(kIdentity) || !bytes.endsWith(kEnd))
        return std::nullopt;
    // F7 has its top bit set, so it must go before the test that the rest are seven-bit bytes.
    bytes.chop(1);
    if (std::ranges::any_of(bytes, [](char byte) { return byte & 0x80; }))
        return std::nullopt;

    Reader reader(bytes.sliced(kIdentity.size()));
    int route = 0;
    std::size_t type = 0;
    reader.number(route, 1);
    reader.number(type, 1);
    std::optional<Body> body = emptyBody(type);
    // Route 0x43 is the console on device 3; 0x10 would be device 16 and is turned away.
    const int device = route & ~kFromConsole;
    if (!body || device > kLastDevice)
        return std::nullopt;

    int checksum = 0;
    std::visit([&](auto &fields) { layOut(reader, fields); }, *body);
    reader.number(checksum, kChecksumBytes);
    // As in encode(), the checksum covers everything from the identity to the end of the body, but
    // not F0. Bytes left over also make the message invalid.
    if (!reader.endedExactly() || checksum != checksumOf(bytes.chopped(kChecksumBytes)))
        return std::nullopt;
    return Message{route & kFromConsole ? Sender::Console : Sender::Editor, device,
                   std::move(*body)};
}

// 250 values make blocks of 110, 110 and 30, each with a count of 3; no values make no blocks. A
// block's number has one group in the message, so 128 blocks are the limit.
std::vector<Block> cutIntoBlocks(int transfer, const std::vector<Assignment> &values)
{
    const int size = int(values.size());
    const int count = (size + kValuesPerMessage - 1) / kValuesPerMessage;
    std::vector<Block> blocks;
    for (int number = 0; number < count; ++number) {
        const int first = number * kValuesPerMessage;
        const int last = std::min(size, first + kValuesPerMessage);
        blocks.push_back({.id = {transfer, number},
                          .count = count,
                          .values = {values.begin() + first, values.begin() + last}});
    }
    return blocks;
}

} // namespace Console::Protocol
