/*
 * Checks the parameter table, the rules that tie parameters together and the texts made from their
 * values. Names are resolved to an element, an index and a channel, values are written through the
 * model or a bare ConsoleState, and related parameters are read back to see what the write changed
 * beside its own target. Further tests compare label lists, convert values to text and back, and
 * create a model on a foreign thread.
 */
#include "console/Factory.h"
#include "console/parameters/ConsoleState.h"
#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/ParameterMap.h"
#include "memapi/CSimpleNotifier.h"
#include "tests/console/Probe.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QSet>
#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

using namespace Console;
using testing::ElementsAre;

namespace {

TEST(Parameters, EveryDefaultIsInRangeAndEveryAddressFitsTheProtocol)
{
    const ParameterMap &map = ParameterMap::instance();
    ConsoleState state;
    // Ranges depend on the effect type, so the check is repeated for each. One state is carried
    // through them, so what a change of type leaves behind is checked too.
    for (int type = 0; type < kEffectTypes; ++type) {
        Changes changes;
        ASSERT_TRUE(state.write(map.at("kEffect/kEffectType"), type, changes));
        for (const Address address : map.addresses()) {
            ASSERT_TRUE(state.form(address).contains(state.value(address)))
                << qPrintable(map.name(address)) << " with type " << type;
            // Index and channel each travel in one seven-bit byte, whose highest value is 127.
            ASSERT_LT(std::max(address.index, address.channel), 128);
        }
    }
}

TEST(Parameters, ANameFindsOnlyWhatTheTableHolds)
{
    // kOn takes index 0. With a count of 2, kValue takes indexes 1 and 2 under the names kValue1
    // and kValue2, so plain kValue finds nothing.
    static constexpr Parameter kRows[] = {{.name = "kOn"}, {.name = "kValue", .count = 2}};
    static constexpr Parameter kAfterAGap[] = {{.name = "kLevel", .index = 2}};
    // A bare element name means index 0. It therefore fails for kGapped, whose one row lies at
    // index 2, and an element with no channels cannot be found at all, even by a full name.
    const Element table[] = {
        {0, "kPlain", 2, kRows}, {1, "kGapped", 1, kAfterAGap}, {2, "kNoChannels", 0, kRows}};
    const ParameterMap map(table);

    const struct
    {
        const char *name;
        std::optional<Address> found;
    } cases[] = {
        {"kPlain", Address{0, 0, 0}},         {"kPlain/kValue2", Address{0, 2, 0}},
        {"kPlain/kValue", std::nullopt},      {"kGapped", std::nullopt},
        {"kGapped/kLevel", Address{1, 2, 0}}, {"kNoChannels", std::nullopt},
        {"kNoChannels/kOn", std::nullopt},    {"kMissing", std::nullopt},
    };
    for (const auto &[name, found] : cases)
        EXPECT_EQ(map.find(name), found) << name;
}

TEST(Parameters, NumbersThatWindowsUseDirectlyAreFixed)
{
    // The digits in front are a hexadecimal channel: 3F is 63, 13 is 19 and 29 is 41. Effect
    // parameters follow the type, which is at index 10, so number 32 is at 10 + 32 = 42.
    const std::pair<const char *, TSingleBaseAddress> cases[] = {
        {"00kNumActiveFx/kActiveFx", {117, 0, 0}},
        {"07kEffect/kEffectType", {118, 10, 7}},
        {"07kEffect/kEffectParam32", {118, 42, 7}},
        {"3FkPatchInInput/kPatchIn", {125, 0, 63}},
        {"03kPatchInSlotOutSrc/kSlotOut16", {128, 15, 3}},
        {"02kPatchMonitorInsertInput/kPatchIn", {134, 0, 2}},
        {"07kPatchOutEffectSrc/kEffectIn2", {137, 1, 7}},
        {"13kPatchOutGEQSrc/kGEQIn", {138, 0, 19}},
        {"05kPatchOutD2trSrc/kD2trOut", {139, 0, 5}},
        {"29kSetupPreference/kPreference", {146, 0, 41}},
    };
    TestModel model;
    for (const auto &[name, address] : cases) {
        EXPECT_EQ(model.address(name).key(), address.key()) << name;
        EXPECT_EQ(model->writeValue(address, 0), S_OK) << name;
    }
}

TEST(Parameters, RefusedAndIdleWritesLeaveNoTrace)
{
    TestModel model;
    const TSingleBaseAddress level = model.address("00kSetupOutPortAttLevel/kOutPortLevel");
    // The first entry is spelled as a pair to give the list its type; the braces behind it rely on
    // that.
    for (const auto &[address, value] : {std::pair(level, 1),
                                         {level, -10},
                                         {level.withChannel(111), 0},
                                         {level.withIndex(1), 0},
                                         {{}, 0},
                                         {{197, 0, 0}, 0},
                                         {{9999, 0, 0}, 0},
                                         {model.address("00kMeterMixRaw/kMeterOutPreEQ"), 0}})
        EXPECT_LT(model->writeValue(address, value), 0) << address.key();
    // Writing the value that is already there succeeds but is no change, so it neither marks the
    // document as modified nor adds something to undo.
    EXPECT_EQ(model->writeValue(level, 0), S_OK);

    HRESULT status = S_OK;
    // A failed read returns 0, which is also an ordinary value, so a caller has to look at the
    // status.
    EXPECT_EQ(model->MAPI_getValue(-1, -1, -1, 0, &status), 0);
    EXPECT_LT(status, 0);
    EXPECT_EQ(model->readValue(level), 0);
    EXPECT_FALSE(model->MAPI_documentModified(0) || model->MAPI_undoAvailable());
}

TEST(Parameters, ADestinationHasOneSource)
{
    TestModel model;
    Probe twin("02kPatchOutOMNIOutSrc/kPatchOut");
    model.bind(&twin);
    model.edit("02kPatchInOMNIOutSrc/kPatchOut", 95);
    model.edit("02kPatchOutOMNIOutSrc/kPatchOut", 7);
    EXPECT_EQ(model.get("02kPatchInOMNIOutSrc/kPatchOut"), 0);
    model.edit("02kPatchInOMNIOutSrc/kPatchOut", 0);
    // Output 02 starts with source 3 in this grid. The 95 in the other grid clears it to 0, and 7
    // then takes the output back. Clearing the other grid once more is no change and must not
    // disturb the 7.
    EXPECT_THAT(twin.values, ElementsAre(3, 0, 7));
}

TEST(Parameters, EffectPatchMirrorsTheGrids)
{
    TestModel model;
    // This parameter shows whichever grid holds the source: first 30 from the input grid, then 100
    // from the output grid. Clearing it here has to clear the grid that holds it.
    model.edit("05kBackupEffectSrc/kEffectIn2", 30);
    EXPECT_EQ(model.get("05kPatchInEffectSrc/kEffectIn2"), 30);
    model.edit("05kPatchOutEffectSrc/kEffectIn2", 100);
    EXPECT_EQ(model.get("05kBackupEffectSrc/kEffectIn2"), 100);
    model.edit("05kBackupEffectSrc/kEffectIn2", 0);
    EXPECT_EQ(model.get("05kPatchOutEffectSrc/kEffectIn2"), 0);

    // Unit 1's left output starts on input 57; unit 2's right one takes its new place from it.
    EXPECT_EQ(model.get("00kBackupEffectDst/kEffectOut1"), 57);
    // Places are counted from 1 and channels from 0, so place 57 is channel 56, written 38 in
    // hexadecimal. Moving the output to 158 has to empty it.
    model.edit("00kBackupEffectDst/kEffectOut1", 158);
    EXPECT_EQ(model.get("38kPatchInInput/kPatchIn"), 0);
    EXPECT_EQ(model.get("01kPatchMonitorInsertInput/kPatchIn"), 121);
    model.edit("01kBackupEffectDst/kEffectOut2", 158);
    EXPECT_EQ(model.get("00kBackupEffectDst/kEffectOut1"), 0);
}

TEST(Parameters, ATypeChangeResetsAndReportsTheUnit)
{
    TestModel model;
    // Its value is 0 before and after the change of type. The second 0 in its list shows that the
    // whole unit is reported, since ranges and texts may differ although the number does not.
    Probe unused("01kEffect/kEffectParam32");
    model.bind(&unused);
    const TSingleBaseAddress gain = model.address("01kEffect/kEffectParam3");

    // The type is passed counted from 1, so 57 is stored as 56, while the unit is counted from 0.
    // The refusals at the end mark the limits: types 0 and 64, and unit 8.
    EXPECT_EQ(model->MAPI_changeEffectType(57, 1), S_OK);
    model.settle();
    EXPECT_EQ(model.get("01kEffect/kEffectType"), 56);
    EXPECT_EQ(model.getText("01kEffect/kTitle1"), "6-Ba");
    EXPECT_EQ(model->readMaximum(gain), 360);
    EXPECT_EQ(model->valueText(1, 0, model->readValue(gain), false, gain.element, gain.index),
              "0.0dB");
    // The same parameter of unit 0 has a maximum of 9, so a range has to be looked up for the
    // unit's own type.
    EXPECT_EQ(model->readMaximum(gain.withChannel(0)), 9);
    EXPECT_THAT(unused.values, ElementsAre(0, 0));

    for (const auto &[type, unit] : {std::pair(0, 0), {64, 0}, {1, 8}})
        EXPECT_LT(model->MAPI_changeEffectType(type, unit), 0);
}

TEST(Parameters, EffectInfoShowsTheDialsAndGroupsOfTheType)
{
    TestModel model;
    const auto shownSlots = [&](int type) {
        model.set("00kEffect/kEffectType", type);
        std::vector<int> found;
        for (int asked : {0, 26, 66, 71, 83, 84, 88}) {
            qintptr info = 0;
            QString name;
            TSingleAddress address;
            // Slots start at index 11, right behind the type at 10, so slot 26 is asked for with
            // index 37.
            auto index = short(asked + 11);
            bool shown = false;
            const HRESULT result =
                model->MAPI_effectParamInfo(info, asked, name, address, index, 0, shown);
            EXPECT_EQ(result == S_OK, shown);
            if (shown)
                found.push_back(asked);
        }
        return found;
    };
    EXPECT_THAT(shownSlots(56), ElementsAre(0, 88));
    EXPECT_THAT(shownSlots(62), ElementsAre(0, 84));

    for (const auto &[name, type] :
         {std::pair("SPOOLET", 53), {"KLAMP470", 50}, {"KLAMP436S", 49}, {"KLAMP470S", 51}})
        EXPECT_EQ(model->MAPI_addOnEffectId(name), type);
    // The number is replaced through the pointer: 0x235 comes back as 53, which is 0x35, its low
    // byte.
    int raw = 0x235;
    model->MAPI_addOnEffectId(nullptr, &raw);
    EXPECT_EQ(raw, 53);
}

TEST(Parameters, RemoteHeadAmpFollowsPatchAndPort)
{
    TestModel model;
    const TSingleBaseAddress gain = model.address("00kRemoteHeadAmp/kGain");
    // Nothing is reachable for patch 67 until the port below is set; then the same call succeeds.
    EXPECT_LT(model->MAPI_setRemoteHeadAmpForPatch(67, gain.element, gain.index, 0, 30), 0);

    model.set("02kSetupRX319/kRX319Port", 2);
    EXPECT_EQ(model->MAPI_setRemoteHeadAmpForPatch(67, gain.element, gain.index, 0, 30), S_OK);
    // The address passed in gives the element and index, while patch and port choose the channel.
    // The gain therefore lands on 12 in hexadecimal, channel 18, and not on the channel 0 of that
    // address.
    EXPECT_EQ(model.get("12kRemoteHeadAmp/kGain"), 30);
}

TEST(Texts, ListsHaveTheirLengthsAndNoLabelTwice)
{
    TestModel model;
    // A repeated label would make the set smaller than the list, so comparing both with the same
    // size catches it. Table 999 has to give an empty list.
    for (const auto &[table, size] : {std::pair(14, 131),
                                      {15, 167},
                                      {16, 120},
                                      {17, 195},
                                      {18, 96},
                                      {23, 100},
                                      {24, 71},
                                      {25, 111},
                                      {29, 426},
                                      {37, 160},
                                      {260, 63},
                                      {999, 0}}) {
        QStringList list;
        model->MAPI_stringList(table, &list);
        EXPECT_EQ(list.size(), size) << table;
        EXPECT_EQ(QSet(list.begin(), list.end()).size(), size) << table;
    }
}

TEST(Texts, Values)
{
    const struct
    {
        // The flag switches to paired numbering, in which value 1 of table 23 is CH25 and not CH
        // 2. A value outside its table gives an empty text: table 15 has 167 labels, so 166 is its
        // last value and 167 is past the end. Table -1 shows the plain number.
        int table;
        int value;
        const char *text;
        bool flag = false;
    } cases[] = {
        {3, 573, "-12.50"},
        {3, 823, " 0.00"},
        {3, 1023, "+10.00"},
        {3, 0, "-\u221E  "},
        {3, 1024, ""},
        {-1, -6, "-6"},
        {15, 0, "NONE"},
        {15, 120, "SLOT4-16"},
        {15, 149, "2TR D1L"},
        {15, 159, "GEQOUT 13"},
        {15, 167, ""},
        {15, -1, ""},
        {16, 81, "INS MIX 1"},
        {17, 37, "DIR CH 1"},
        {17, 191, "OSC"},
        {17, 192, "TALKBACK"},
        {23, 1, "CH 2"},
        {23, 1, "CH25", true},
        {23, 96, "ST AL"},
        {29, 211, "#1 DCA 8"},
        {260, 62, "63. De-Esser"},
        {-7, 480, "10.00ms"},
        {0, 1, ""},
    };
    TestModel model;
    for (const auto &row : cases)
        EXPECT_EQ(model->valueText(500, row.table, row.value, row.flag), row.text) << row.table;

    // The pair mode of the setup works like the flag above. CH25 is value 2 in table 37 and value
    // 1 in table 23, since the two tables count from different starts.
    model.set("00kSetupPairMode/kPairMode", 1);
    EXPECT_EQ(model->valueText(0, 37, 2), "CH25");
}

TEST(Texts, TypedFaderLevelsComeBackAsTheirValue)
{
    TestModel model;
    // The text has to be exact enough to tell neighbouring values apart, or reading it back would
    // return the wrong one.
    for (int value = 1; value <= 1023; ++value)
        ASSERT_EQ(model->MAPI_numberToValue(5, model->valueText(0, 5, value).toFloat()), value);
    // Levels far beyond the table are held at its ends, 1023 and 0, before they can overflow.
    EXPECT_EQ(model->MAPI_numberToValue(5, 1e30F), 1023);
    EXPECT_EQ(model->MAPI_numberToValue(5, -1e30F), 0);
    EXPECT_EQ(model->MAPI_numberToValue(-1, -6), -6);

    // With these tables a "2" on the screen is not the value 2.
    for (const int table : {0, -10, -101, 15, 4096, 999}) {
        HRESULT status = S_OK;
        model->MAPI_numberToValue(table, 2, &status);
        EXPECT_EQ(status, E_INVALIDARG) << table;
    }
}

TEST(Factory, AModelMadeOnAnotherThreadSignalsOnTheGuiThread)
{
    ComPtr<IMemAPI> api;
    // A QObject belongs to the thread that creates it, and this thread ends at once. Unless the
    // model moves to the GUI thread, its timers and queued signals have no event loop to run in.
    const std::unique_ptr<QThread> host(QThread::create([&] {
        api = queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    }));
    host->start();
    // Joins the thread before api is read, because the lambda writes it through a reference.
    host->wait();
    ASSERT_TRUE(api);
    EXPECT_EQ(api->MAPI_online(), 0U);
    EXPECT_EQ(api->MAPI_qself()->thread(), QThread::currentThread());
    EXPECT_TRUE(QSignalSpy(api->MAPI_qself(), SIGNAL(frequentServiceEvent())).wait());
    EXPECT_EQ(api->MAPI_fsNotifier()->getValue(), api->MAPI_samplingFrequency());
    api->MAPI_closingDown(true);
    // Delivers what closing has queued while api still holds the model.
    QCoreApplication::sendPostedEvents();
}

} // namespace
