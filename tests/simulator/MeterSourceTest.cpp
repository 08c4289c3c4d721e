/*
 * Tests the simulated meters by writing parameters into a console state and reading the levels
 * that the source derives from it. Most tests read repeatedly at the same second, so that a
 * difference comes from the changed setting and not from the moving signal.
 */
#include "simulator/MeterSource.h"

#include <gtest/gtest.h>

#include <set>

using namespace Console;

namespace {

class SimulatedMeters : public testing::Test
{
protected:
    void set(const char *name, int channel, int value)
    {
        Changes ignored;
        // A failed assertion leaves this helper only, and the test itself goes on.
        ASSERT_TRUE(state.write(map.at(name, channel), value, ignored));
    }

    /// The level and the peak.
    std::pair<int, int> at(double seconds, Address stream)
    {
        source.advanceTo(seconds);
        const Reading reading = source.readings(stream.onChannel(0)).at(stream.channel);
        // Each figure is split into two bytes of seven bits, high part first: 2 and 5 give 2 * 128
        // + 5 = 261.
        return {reading[0] << 7 | reading[1], reading[2] << 7 | reading[3]};
    }

    const ParameterMap &map = ParameterMap::instance();
    ConsoleState state;
    // The source reads the state that set() writes, so the state has to be built before it.
    MeterSource source{state};
};

TEST_F(SimulatedMeters, EveryLevelAndReductionMovesAndSomeInputClips)
{
    std::map<Address, std::set<std::vector<Reading>>> seen;
    for (double seconds = 0; seconds < 30; seconds += 0.11) {
        source.advanceTo(seconds);
        for (const Address stream : map.addresses()) {
            // One call gives the readings of the whole element, so channel 0 is enough.
            if (stream.channel == 0 && map.hasRole(stream, Role::Stream))
                seen[stream].insert(source.readings(stream));
        }
    }
    const Address clips = map.at("kMeterSigmaClip/kMeterInput1_24");
    for (const auto &[stream, frames] : seen) {
        // Within the element of the clip meters, only this one stream has to change. Streams of
        // other elements must each show at least two different frames.
        if (stream.element != clips.element || stream == clips) {
            EXPECT_GT(frames.size(), 1U) << qPrintable(map.name(stream));
        }
    }
}

TEST_F(SimulatedMeters, FaderPatchAndMuteSafeAreFollowed)
{
    const Address postOn = map.at("kMeterInputRaw/kMeterInPostOn", 1);
    const int unity = at(1, postOn).first;
    set("kInputFader", 1, nearestFaderValue(-6));
    // Six decibels are 256 steps. The tolerance covers the fader value, which is only the nearest
    // to -6.
    EXPECT_NEAR(at(1, postOn).first, unity - 256, 2);

    set("kInputMute", 1, 1);
    set("kSceneMuteMaster", 0, 1);
    EXPECT_EQ(at(1, postOn).first, 0);
    set("kMuteSafeInput", 1, 1);
    // Both mutes are still set here, so it is the safe setting that brings the signal back. Taking
    // away the patch then silences it again.
    EXPECT_GT(at(1, postOn).first, 0);
    set("kPatchInInput", 1, 0);
    EXPECT_EQ(at(1, postOn).first, 0);
}

TEST_F(SimulatedMeters, PeakIsHeldOnlyWhileTheSettingIsOn)
{
    const Address stream = map.at("kMeterInputRaw/kMeterInPostFader");
    set("kSetupMeterSetup/kMeterSetupPeakHold", 0, 1);
    const int loud = at(1, stream).first;
    set("kInputFader", 0, 0);
    // The closed fader takes the level to zero at once, while the peak keeps the earlier level
    // until the hold is switched off.
    EXPECT_EQ(at(1, stream), std::pair(0, loud));
    set("kSetupMeterSetup/kMeterSetupPeakHold", 0, 0);
    EXPECT_EQ(at(1, stream), std::pair(0, 0));
}

TEST_F(SimulatedMeters, ReductionRestsAtFullScaleForBarsAndAtZeroForNeedles)
{
    const Address reduction = map.at("kMeterEffectRaw/kMeterGR1");
    set("kEffect/kEffectBypass", 0, 1);
    set("kEffect/kEffectType", 0, 62);
    // The bypass leaves nothing to reduce, so the effect type alone decides which end of the scale
    // means rest.
    EXPECT_EQ(at(1, reduction).first, kFullScale);
    set("kEffect/kEffectType", 0, 49);
    EXPECT_EQ(at(1, reduction).first, 0);
}

TEST_F(SimulatedMeters, AddOnNeedlesFollowTheirReference)
{
    constexpr int kSixDecibels = 256;
    const Address needle = map.at("kMeterEffectRaw/kMeterVU1");
    set("kEffect/kEffectType", 0, 49);
    EXPECT_GT(at(1, map.at("kMeterEffectRaw/kMeterVU3")).first, at(1, needle).first);

    set("kEffect/kEffectType", 0, 53);
    const int centred = at(1, needle).first;
    set("kBackupEffect/kEffectVUAdjust", 0, 0);
    EXPECT_NEAR(at(1, needle).first, centred - kSixDecibels, 2);
}

} // namespace
