/*
 * Checks a phantom power key and a gain dial that work on whichever remote head amplifier their
 * channel is patched to. The patch parameter leads to an amplifier, and reading, writing, copying
 * and resetting then go to that amplifier's parameter. When the patch, the port setting or the
 * host setting breaks this path, both controls go dead and must write nothing. The write count
 * covers only what the controls do, not what a test sets in the model.
 */
#include "tests/support/model/TestModel.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"

#include <QDataStream>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int kFirstSlotInput = 57;
constexpr char kPatch[] = "03kPatchInInput/kPatchIn";

// Channel 3 starts on the third input of remote unit 1, which is head amplifier 0x0A.
class PhantomPowerTest : public testing::Test
{
protected:
    PhantomPowerTest()
    {
        button->setNamedAddress("FEkInputHeadAmp/kPhantom");
        // Has no element number, because the patch decides which amplifier is meant.
        button->setXtraInfo("kRemoteHeadAmp/kPhantom");
        dial->setNamedAddress("FEkInputHeadAmp/kGain");
        dial->setXtraInfo("kRemoteHeadAmp/kGain");
        model.set("01kSetupRX319/kRX319Port", 1);
        model.set(kPatch, kFirstSlotInput + 2);
        model.set("0AkRemoteHeadAmp/kGain", 30);
        model.bind(&window, 3);
    }

    TestModel model;
    QWidget window;
    C48V *button = new C48V(&window);
    C48VDial *dial = new C48VDial(&window);
};

TEST_F(PhantomPowerTest, WorkThePatchedAmplifierAndFollowThePatch)
{
    EXPECT_EQ(dial->value(), 30);
    button->click();
    dial->addLine();
    EXPECT_EQ(model.get("0AkRemoteHeadAmp/kPhantom"), 1);
    EXPECT_EQ(model.get("0AkRemoteHeadAmp/kGain"), 31);

    model.set(kPatch, kFirstSlotInput + 3);
    // One input further is amplifier 0x0B, whose phantom power is still off.
    EXPECT_FALSE(button->isChecked());
    model.set("0BkRemoteHeadAmp/kPhantom", 1);
    model.set("0BkRemoteHeadAmp/kGain", 12);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(dial->value(), 12);
    // The click and the dial step are the two writes; following the patch adds none.
    EXPECT_EQ(model.writeCount(), 2);
}

TEST_F(PhantomPowerTest, AreDeadWhileNoAmplifierCanBeReached)
{
    model.set("0AkRemoteHeadAmp/kPhantom", 1);
    QByteArray records;
    QDataStream out(&records, QIODevice::WriteOnly);
    button->copyParameters(out);
    dial->copyParameters(out);

    // Each entry alone is enough to cut the path, and is put back before the next one is tried.
    const std::pair<const char *, int> cuts[] = {
        {kPatch, 1}, {"01kSetupRX319/kRX319Port", 0}, {"00kRX319Host/kRX319HostID", 1}};
    for (const auto &[name, value] : cuts) {
        SCOPED_TRACE(name);
        QSignalSpy enabled(dial, &C48VDial::enabledUpdate);
        const int before = model.get(name);
        model.set(name, value);
        EXPECT_FALSE(button->isEnabled() || button->isChecked());
        EXPECT_EQ(dial->maximum(), 0);

        QDataStream in(records);
        for (TMemProxy *control : std::initializer_list<TMemProxy *>{button, dial}) {
            // A dead control must still read its record to the end, or the dial would start in the
            // middle of the key's record.
            control->pasteParameters(in);
            control->reset2defaults();
            // Appends to the same stream as the first two copies, so even one byte written by a
            // dead control would raise the final size above 20.
            control->copyParameters(out);
        }
        EXPECT_TRUE(in.atEnd());
        // A lit key would promise power that no amplifier gives.
        button->setChecked(true);
        EXPECT_FALSE(button->isChecked());

        model.set(name, before);
        EXPECT_TRUE(button->isEnabled() && button->isChecked());
        EXPECT_EQ(dial->value(), 30);
        EXPECT_EQ(QList<QVariantList>(enabled), (QList<QVariantList>{{false}, {true}}));
    }
    EXPECT_EQ(model.writeCount(), 0);
    EXPECT_EQ(records.size(), 20);
}

TEST_F(PhantomPowerTest, CopyDefaultAndPasteUseTheRemoteParameter)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    dial->copyParameters(out);
    QDataStream check(record);
    // The record names the amplifier's parameter and not the channel's own.
    EXPECT_EQ(TParamInfoReader(&check).key(), model.address("0AkRemoteHeadAmp/kGain").key());

    dial->reset2defaults();
    EXPECT_EQ(model.get("0AkRemoteHeadAmp/kGain"), 0);
    QDataStream in(record);
    dial->pasteParameters(in);
    EXPECT_EQ(model.get("0AkRemoteHeadAmp/kGain"), 30);
}

TEST_F(PhantomPowerTest, FollowThePatchOfANewChannelOrOfAnInsert)
{
    model.bind(&window, 4);
    EXPECT_FALSE(dial->isEnabled());
    model.set("04kPatchInInput/kPatchIn", kFirstSlotInput + 2);
    EXPECT_EQ(dial->value(), 30);

    dial->setNamedAddress("FEkPatchInInsertInput/kPatchIn;24FEkPatchOutInsertInput/kPatchIn");
    // The index runs on into the second address: 58 - 56 gives element 2 there.
    model.bind(dial, 56 + 2);
    EXPECT_FALSE(dial->isEnabled());
    model.set("02kPatchOutInsertInput/kPatchIn", kFirstSlotInput + 2);
    EXPECT_EQ(dial->value(), 30);
    EXPECT_EQ(model.writeCount(), 0);
}

} // namespace
