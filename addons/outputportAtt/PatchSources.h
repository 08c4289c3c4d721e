#pragma once

// The signals that can be patched to an output port, and where a port keeps its source.
// Any thread.

#include <QString>

/// The console model's texts for the sources.
inline constexpr int kSourceTable = 17;
inline constexpr int kNoSource = 0;

struct SourceRange
{
    int first;
    int last;

    constexpr bool contains(int source) const { return source >= first && source <= last; }
};

inline constexpr SourceRange kDirectOuts{37, 92};
inline constexpr SourceRange kInputInsertOuts{93, 148};
inline constexpr SourceRange kCueSources{193, 194};

bool isInputSource(int source);
/// The channel whose name the source bears; 0 for a source without a name.
int sourceChannel(int source);
/// The named address of the source's short name; empty for a source without a name.
QString sourceNameAddress(int source);

/// Output ports of one kind. Each keeps its source in one of two elements.
struct PortKind
{
    /// Holds the sources that are input channels, and prevails over the other.
    short inputElement;
    short otherElement;
    /// The sizes of the groups in the popup's grid.
    const char *groups = "1;24;8;4;48;8;48;8;24;8;4;3;3;2";
    bool offersDirectOuts = true;
    /// Which of the two a pick of "no source" looks at first.
    bool clearsInputFirst = true;

    constexpr bool has(int element) const
    {
        return element == inputElement || element == otherElement;
    }
};

inline constexpr PortKind kMixOutPorts{.inputElement = 127,
                                       .otherElement = 135,
                                       .groups = "1;24;8;4;48;8;24;8;4;3;3;2",
                                       .offersDirectOuts = false,
                                       .clearsInputFirst = false};
inline constexpr PortKind kSlotPorts{.inputElement = 128, .otherElement = 136};
inline constexpr PortKind kTwoTrackPorts{.inputElement = 131, .otherElement = 139};
