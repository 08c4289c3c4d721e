/*
 * Maps a source number to the channel and the parameter that hold its name. Both public lookups go
 * through `namedSourcesWith`, which finds the range in the table; the channel is the distance from
 * the start of that range.
 */
#include "addons/outputportAtt/PatchSources.h"

namespace {

struct NamedSources
{
    SourceRange range;
    const char *element;
};

// The ranges do not overlap and together cover 1 to 184, so 0 and the cue sources find no entry.
constexpr NamedSources kNamedSources[] = {
    {.range = {1, 24}, .element = "kNameMixModule"},
    {.range = {25, 32}, .element = "kNameMatrixModule"},
    {.range = {33, 36}, .element = "kNameStereoOutModule"},
    {.range = kDirectOuts, .element = "kNameInputChannel"},
    {.range = kInputInsertOuts, .element = "kNameInputChannel"},
    // The insert outs of the buses.
    {.range = {149, 172}, .element = "kNameMixModule"},
    {.range = {173, 180}, .element = "kNameMatrixModule"},
    {.range = {181, 184}, .element = "kNameStereoOutModule"},
};

const NamedSources *namedSourcesWith(int source)
{
    for (const NamedSources &sources : kNamedSources) {
        if (sources.range.contains(source))
            return &sources;
    }
    return nullptr;
}

} // namespace

bool isInputSource(int source)
{
    return kDirectOuts.contains(source) || kInputInsertOuts.contains(source);
}

int sourceChannel(int source)
{
    const NamedSources *sources = namedSourcesWith(source);
    // 0 is also the answer for the first source of each range, so it does not prove that a source
    // has no name.
    return sources ? source - sources->range.first : 0;
}

QString sourceNameAddress(int source)
{
    const NamedSources *sources = namedSourcesWith(source);
    // The channel is written in hexadecimal: source 92 is 92 - 37 = 55, which gives
    // `37kNameInputChannel/kNameShort`.
    return sources ? QString::asprintf("%02x%s/kNameShort", sourceChannel(source), sources->element)
                   : QString();
}
