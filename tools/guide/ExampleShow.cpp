/*
 * Fills a model with an example show: named inputs in seven sections, then a table of single
 * settings. setUpExampleShow() numbers inputs and groups by their order in kSections, and many
 * rows of kSettings refer to those numbers, so the two tables must be changed together. All writes
 * go through set(), which throws on the first failure; values written before that stay in the
 * model.
 */
#include "tools/guide/ExampleShow.h"

#include "console/parameters/ValueForm.h"
#include "memapi/IMemAPI.h"

#include <QStringList>

#include <stdexcept>

namespace {

/// Neighbouring inputs that share a DCA group and a mute group.
struct Section
{
    const char *dcaName;
    // Names are separated by exactly one space. A second space would yield an empty name, which
    // takes up an input of its own.
    const char *inputNames;
};

// The position in the list is the group number, and the names are counted through all sections:
// drums are inputs 0 to 7, bass 8 and 9, and the lead voices 23 and 24. Inserting a name moves all
// inputs after it, and with them the meaning of the channels below.
constexpr Section kSections[] = {
    {.dcaName = "Drum", .inputNames = "Kick Snr HiHt Tom1 Tom2 Tom3 OH-L OH-R"},
    {.dcaName = "Bass", .inputNames = "BsDI BsMc"},
    {.dcaName = "Gtrs", .inputNames = "Gtr1 Gtr2 AcGt"},
    {.dcaName = "Keys", .inputNames = "PnoL PnoR Orgn"},
    {.dcaName = "Horn", .inputNames = "Sax Trpt Tbn"},
    {.dcaName = "BVox", .inputNames = "BV1 BV2 BV3 BV4"},
    {.dcaName = "Lead", .inputNames = "Lead Spar"},
};

/// A value for `count` channels from `channel` on, rising by `step` from each to the next.
struct Setting
{
    const char *parameter;
    int channel = 0;
    int count = 1;
    // With these defaults, a row that gives just a parameter writes 1 to channel 0, which suits
    // switches.
    int value = 1;
    int step = 0;
};

constexpr int kTapeDeck = 53;

// clang-format off
constexpr Setting kSettings[] = {
    {.parameter = "kInputPair/kPair",                    .channel = 6,  .count = 2},
    {.parameter = "kMixPair/kPair",                                     .count = 4},
    {.parameter = "kPatchInInput/kPatchIn",              .channel = 19, .count = 6, .value = 31, .step = 1},
    {.parameter = "kPatchInInsertInput/kPatchIn",        .channel = 8,  .count = 2, .value = 14, .step = 1},
    {.parameter = "kPatchOutInsertInput/kPatchIn",                      .count = 4, .value = 9, .step = 1},
    {.parameter = "kPatchOutEffectSrc/kEffectIn1",                      .count = 8, .value = 17, .step = 1},
    {.parameter = "kPatchInSlotOutSrc/kSlotOut1",                       .count = 2, .value = 37, .step = 8},
    {.parameter = "kPatchInSlotOutSrc/kSlotOut2",                       .count = 2, .value = 38, .step = 8},
    {.parameter = "kPatchInSlotOutSrc/kSlotOut3",                       .count = 2, .value = 39, .step = 8},
    {.parameter = "kMixDCA/kDCAAssign",                  .channel = 16, .count = 8, .value = 0x80},
    {.parameter = "kMixGroup/kMuteAssign",               .channel = 16, .count = 8, .value = 0x80},
    {.parameter = "kSceneMuteMaster/kMuteMaster",        .channel = 4},
    {.parameter = "kMuteSafeInput/kMuteSafeOn",          .channel = 23, .count = 2},
    {.parameter = "kSceneFadeTimeEnable/kFadeLevelOn"},
    {.parameter = "kInputFadeTime/kFadeLevelOn",         .channel = 8,  .count = 16},
    {.parameter = "kInputFadeTime/kFadeTime",            .channel = 8,  .count = 16, .value = 25},
    {.parameter = "kInputFadeTime/kFadeStartOffset",     .channel = 16, .count = 8, .value = 5, .step = 5},
    {.parameter = "kDCAFadeTime/kFadeLevelOn",                          .count = 7},
    {.parameter = "kDCAFadeTime/kFadeTime",                             .count = 7, .value = 40},
    {.parameter = "kSetupDCAAssign/kDCAAssign1",                        .count = 6, .value = 2, .step = 8},
    {.parameter = "kSetupOutPortAttLevel/kOutPortLevel", .channel = 11, .count = 12, .value = -3},
    {.parameter = "kSetupOutPortPhase/kPhase",           .channel = 7},
    {.parameter = "kSetupPreference/kPreference",        .channel = 9,  .count = 2},
    {.parameter = "kSetupPreference/kPreference",        .channel = 12},
    {.parameter = "kEffect/kEffectType",                 .channel = 7,  .value = kTapeDeck},
};
// clang-format on

void set(IMemAPI &model, const char *parameter, int channel, int value)
{
    TNamedParam table[] = {{parameter}, {}};
    // The order matters: if the name cannot be resolved, the write is skipped, as the address in
    // the table would not be usable.
    if (model.MAPI_resolveAddressTable(table) != S_OK
        || model.writeValue(table[0].at(channel), value) < 0) {
        throw std::runtime_error(std::string("The example show cannot set ") + parameter);
    }
}

} // namespace

void setUpExampleShow(IMemAPI &model)
{
    using Console::packCharacters;

    // Runs on across sections, while the group number goes up once per section.
    int input = 0;
    for (int group = 0; const Section &section : kSections) {
        set(model, "kDCAName/kNameShort", group, packCharacters(section.dcaName));
        for (const QString &name : QString(section.inputNames).split(u' ')) {
            set(model, "kNameInputChannel/kNameShort", input, packCharacters(name));
            set(model, "kInputDCA/kDCAAssign", input, 1 << group);
            set(model, "kInputMute/kMuteAssign", input, 1 << group);
            ++input;
        }
        ++group;
    }

    // A row with value 5, step 5 and count 8 from channel 16 writes 5, 10 and so on up to 40 to
    // channels 16 to 23.
    for (const Setting &setting : kSettings) {
        for (int n = 0; n < setting.count; ++n)
            set(model, setting.parameter, setting.channel + n, setting.value + n * setting.step);
    }
}
