/*
 * Checks how meter readings reach the probes that ask for them, and the tables and level codes
 * behind the meter scales. A test binds probes to one model, feeds readings for a meter and
 * compares what the probes collected. Readings fed through feedUnsettled() stay pending, so a test
 * can change the subscribers before settle() delivers them.
 */
#include "console/ConsoleModel.h"
#include "tests/console/Probe.h"
#include "tests/support/model/TestModel.h"

#include <gmock/gmock.h>

using namespace Console;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kMeter[] = "01kMeterMixRaw/kMeterOutPreEQ";

class Streams : public testing::Test
{
protected:
    std::unique_ptr<Probe> subscriber()
    {
        auto probe = std::make_unique<Probe>(kMeter);
        model.bind(probe.get());
        probe->requestStream(true);
        return probe;
    }

    void feedUnsettled(int level)
    {
        const TSingleBaseAddress address = model.address(kMeter);
        dynamic_cast<ConsoleModel &>(*model.api())
            .feedReading({address.element, address.index, address.channel},
                         meterReading(level, level));
    }

    TestModel model;
};

TEST_F(Streams, EverySubscriberGetsOnlyTheNewestReading)
{
    const auto first = subscriber();
    const auto second = subscriber();
    // Asking twice must not deliver twice: the second probe is later expected to hold the same
    // single reading as the first.
    second->requestStream(true);
    feedUnsettled(1);
    model.feedMeter(kMeter, 4095, 8191);
    model.feedMeter("02kMeterMixRaw/kMeterOutPreEQ", 7);

    // Each level arrives as two 7-bit halves, high one first: 4095 = 31 * 128 + 127 and 8191 = 63
    // * 128 + 127. The superseded level 1 and the other channel's 7 must not show up.
    EXPECT_THAT(first->readings, ElementsAre(Reading{31, 127, 63, 127}));
    EXPECT_EQ(second->readings, first->readings);
    EXPECT_FALSE(model->MAPI_documentModified(0));
}

TEST_F(Streams, AReadingOnItsWayMissesWhoeverHasLeft)
{
    const auto stopped = subscriber();
    const auto moved = subscriber();
    auto deleted = subscriber();
    const auto killer = subscriber();
    auto victim = subscriber();
    // The victim disappears while the killer is handling its reading, so the delivery must cope
    // with a list of subscribers that changes under it.
    killer->afterProcess = [&] { victim.reset(); };

    feedUnsettled(1);
    stopped->requestStream(false);
    moved->channel = 2;
    moved->requestStream(true);
    deleted.reset();
    model.settle();

    EXPECT_THAT(stopped->readings, IsEmpty());
    EXPECT_THAT(moved->readings, IsEmpty());
    // An empty victim also proves that the killer, which stayed subscribed, did get the reading.
    EXPECT_FALSE(victim);
}

TEST_F(Streams, LevelCodesMatchTheMeterScales)
{
    for (const auto &[decibels, code] :
         {std::pair(0, 4095), {-6, 3840}, {-12, 3585}, {-20, 3225}, {-40, 2375}, {-70, 1099}})
        EXPECT_NEAR(levelCode(decibels), code, 1) << decibels;

    for (const auto &[id, size] :
         {std::pair(1100, 40), {1101, 51}, {1110, 19}, {1120, 17}, {1121, 59}, {0, 0}}) {
        // Starting from -1 shows up a call that leaves the count alone, even for the unknown id 0,
        // where 0 is expected.
        int count = -1;
        const ushort *table = model->MAPI_meterTable(id, count);
        ASSERT_EQ(count, size);
        // The search stops at the first entry that is not below its successor, so reaching the end
        // means strictly ascending values. An empty table passes too.
        EXPECT_EQ(std::adjacent_find(table, table + count, std::greater_equal()), table + count);
    }
}

} // namespace
