#pragma once

// The messages between editor and console, as docs/protocol.md describes them. Plain values.

#include "console/Export.h"
#include "console/parameters/Address.h"
#include "console/parameters/Reading.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <optional>
#include <variant>
#include <vector>

namespace Console::Protocol {

inline constexpr int kLargestBlock = 1024;
/// As many as keep a message within kLargestBlock.
inline constexpr int kValuesPerMessage = 110;
inline constexpr int kBytesPerSecond = 3125;
inline constexpr int kSerials = 128;
inline constexpr std::chrono::milliseconds kHelloInterval(500);
/// Either side takes the other for gone after this many intervals of silence.
inline constexpr int kSilentIntervals = 4;

/// The editor's regular call.
struct Hello
{
    /// The editor takes the console for offline.
    bool isNew = false;
    /// All that the editor wants to be sent; their channels are 0.
    std::vector<Address> streams;
};

/// The console's answer to it.
struct Presence
{
    /// Only for a new editor.
    QStringList versions;
};

struct ChangeBatch
{
    int serial = 0;
    std::vector<Assignment> values;
};

struct ChangeReceipt
{
    int serial = 0;
};

/// One frame of one element's requested streams.
struct Readings
{
    struct Row
    {
        int index = 0;
        /// From channel 0 up.
        std::vector<Reading> channels;
    };

    int element = 0;
    std::vector<Row> rows;
};

/// Names one block of one total recall.
struct BlockId
{
    int transfer = 0;
    int number = 0;

    friend constexpr bool operator==(const BlockId &, const BlockId &) = default;
};

struct BlockRequest
{
    BlockId id;
};

struct Block
{
    BlockId id;
    int count = 0;
    std::vector<Assignment> values;
};

struct BlockReceipt
{
    BlockId id;
    bool accepted = false;
};

/// The console sends it behind a frame and the editor sends it back, which tells the console how
/// fast the link is.
struct Echo
{
    int serial = 0;
};

/// A message's type byte is its place here, counted from 1.
using Body = std::variant<Hello, Presence, ChangeBatch, ChangeReceipt, Readings, BlockRequest,
                          Block, BlockReceipt, Echo>;

enum class Sender { Editor, Console };

struct Message
{
    Sender sender = Sender::Editor;
    /// 0 to 7.
    int device = 0;
    Body body;
};

/// From F0 to F7.
CORVEX2_CONSOLE_EXPORT QByteArray encode(const Message &message);
/// Takes a message with or without its F0. Empty for one that is foreign or not whole and sound.
/// Addresses and values are not checked.
CORVEX2_CONSOLE_EXPORT std::optional<Message> decode(QByteArrayView bytes);

/// Cuts the values of a total recall into its blocks.
CORVEX2_CONSOLE_EXPORT std::vector<Block> cutIntoBlocks(int transfer,
                                                        const std::vector<Assignment> &values);

} // namespace Console::Protocol
