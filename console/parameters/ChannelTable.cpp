/*
 * Lists the elements that belong to channels (names, pairs, faders, head amps, selection and
 * sends) with their numbers, channel counts and parameters. The tables are constant data, handed
 * out through channelElements(). Default names depend on the channel, so name parameters carry a
 * function that ConsoleState::form() calls with it.
 */
#include "console/parameters/Element.h"

namespace Console {

namespace {

// Channels count from 0 and names from 1, padded with a space to two places: channel 0 gives "ch
// 1" and channel 11 gives "ch12". With a two-letter stem that makes four characters.
int numberedName(const char *stem, int channel)
{
    return packCharacters(QString("%1%2").arg(stem).arg(channel + 1, 2));
}

// Behind the mono inputs come stereo pairs, then returns, each counted from its own start. The
// fourth stereo channel has half 3, which gives "St2R"; the third return channel has half 2, which
// gives "Rt2L".
int inputName(int channel)
{
    if (channel < kMonoInputs)
        return numberedName("ch", channel);
    const bool isReturn = channel >= kInsertableInputs;
    const int half = channel - (isReturn ? kInsertableInputs : kMonoInputs);
    return packCharacters(
        QString("%1%2%3").arg(isReturn ? "Rt" : "St").arg(half / 2 + 1).arg("LR"[half % 2]));
}

int mixName(int channel)
{
    return numberedName("MX", channel);
}

int matrixName(int channel)
{
    return numberedName("MT", channel);
}

// Channel 1 starts at character 4 and gets "STAR". The text has names for four channels, so more
// stereo outputs need a longer one.
int stereoName(int channel)
{
    return packCharacters("STALSTARSTBLSTBR", 4 * channel);
}

int dcaName(int channel)
{
    return packCharacters(QString("DCA%1").arg(channel + 1));
}

// The function is a template argument, so that each name element gets an array of its own with its
// own defaults.
template<int (*initialOf)(int)>
constexpr Parameter kName[] = {{.name = "kNameShort", .form = kCharacters, .initialOf = initialOf}};

constexpr Parameter kPair[] = {{.name = "kPair"}};
constexpr Parameter kFader[] = {{.name = "kFader", .form = kFaderLevel}};
// Shared by the input and remote head amps: a change here applies to both.
constexpr Parameter kHeadAmp[] = {
    {.name = "kPhantom"},
    {.name = "kGain", .form = {.maximum = 72, .origin = -10, .unit = "dB"}},
};

// Only channel 0 holds the selection; the others let every channel's select key be bound.
constexpr int kSelectable = kInputs + kBuses;
// The value is itself a channel number, hence the upper limit of one less than the number of
// selectable channels.
constexpr Parameter kSelection[] = {
    {.name = "kSelectedChannel", .form = upTo(kSelectable - 1), .role = Role::Live},
};

// A send's switches lie just before its level: as indexes for an input, as elements for a bus.
constexpr ValueForm kSendLevel = kFaderLevel.startingAt(0);
// clang-format off
constexpr Parameter kInputSends[] = {
    {.name = "kOn1"}, {.name = "kPre1"}, {.name = "kLevel1", .form = kSendLevel},
    {.name = "kOn2"}, {.name = "kPre2"}, {.name = "kLevel2", .form = kSendLevel},
    {.name = "kOn3"}, {.name = "kPre3"}, {.name = "kLevel3", .form = kSendLevel},
    {.name = "kOn4"}, {.name = "kPre4"}, {.name = "kLevel4", .form = kSendLevel},
    {.name = "kOn5"}, {.name = "kPre5"}, {.name = "kLevel5", .form = kSendLevel},
    {.name = "kOn6"}, {.name = "kPre6"}, {.name = "kLevel6", .form = kSendLevel},
    {.name = "kOn7"}, {.name = "kPre7"}, {.name = "kLevel7", .form = kSendLevel},
    {.name = "kOn8"}, {.name = "kPre8"}, {.name = "kLevel8", .form = kSendLevel},
};
// clang-format on
constexpr Parameter kBusSendOn[] = {{.name = "kOn"}};
// The three bus send tables have one parameter each, because a bus send is spread over three
// elements.
constexpr Parameter kBusSendPoint[] = {{.name = "kPoint", .form = upTo(3)}};
constexpr Parameter kBusSendLevel[] = {{.name = "kLevel", .form = kSendLevel}};

// Each row gives number, name, channel count and parameters. The numbers have a gap, from 25 to
// 80, so a row's place is not its number. Addresses in messages carry these numbers, so editor and
// console must agree on them. Messages also give a channel one group of seven bits, which limits
// an element to 128 channels.
constexpr Element kElements[] = {
    {10, "kNameInputChannel", kInputs, kName<inputName>},
    {11, "kNameMixModule", kMixes, kName<mixName>},
    {12, "kNameMatrixModule", kMatrices, kName<matrixName>},
    {13, "kNameStereoOutModule", kStereos, kName<stereoName>},
    {14, "kDCAName", kDcas, kName<dcaName>},
    {15, "kInputPair", kInputs, kPair},
    {16, "kMixPair", kMixes, kPair},
    {17, "kMatrixPair", kMatrices, kPair},
    {18, "kStereoPair", kStereos, kPair},
    {19, "kInputFader", kInputs, kFader},
    {20, "kMixFader", kMixes, kFader},
    {21, "kMatrixFader", kMatrices, kFader},
    {22, "kStereoFader", kStereos, kFader},
    {23, "kInputHeadAmp", kInputs, kHeadAmp},
    {24, "kRemoteHeadAmp", (kRemoteUnits * kRemoteUnitPorts), kHeadAmp},
    {25, "kChannelSelection", kSelectable, kSelection},
    {80, "kInputSend", kInputs, kInputSends},
    {81, "kBusSendOn", kMixes, kBusSendOn},
    {82, "kBusSendPoint", kMixes, kBusSendPoint},
    {83, "kBusSendLevel", kMixes, kBusSendLevel},
};

} // namespace

std::span<const Element> channelElements()
{
    return kElements;
}

} // namespace Console
