/*
 * Checks two select keys that share one selected-channel parameter. A key adds its base offset to
 * the element in its address, writes the sum when clicked, and lights when the parameter holds
 * that sum. With both mixes paired, the key whose partner is selected blinks instead.
 */
#include "widgets/controls/CSelectButton.h"

#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr char kSelection[] = "00kChannelSelection/kSelectedChannel";

// The keys of mixes 5 and 6.
class CSelectButtonTest : public testing::Test
{
protected:
    CSelectButtonTest()
    {
        left->setNamedAddress("04kChannelSelection/kSelectedChannel");
        right->setNamedAddress("05kChannelSelection/kSelectedChannel");
        // Element 4 plus 64 makes 68 for the left key, and 5 plus 64 makes 69 for the right.
        left->setselBaseOffset(64);
        right->setselBaseOffset(64);
        model.bind(&window);
    }

    TestModel model;
    QWidget window;
    CSelectButton *left = new CSelectButton(&window);
    CSelectButton *right = new CSelectButton(&window);
};

TEST_F(CSelectButtonTest, SelectsItsChannelAndStaysOn)
{
    model.bind(&window); // Binding again must not start from the shared channel 0.
    right->click();
    // A second click must neither switch the key off nor write again, hence the single write
    // counted below.
    right->click();
    model.settle();
    EXPECT_EQ(model.get(kSelection), 69);
    EXPECT_TRUE(right->isChecked());

    model.set(kSelection, 68);
    EXPECT_TRUE(left->isChecked());
    EXPECT_FALSE(right->isChecked());
    EXPECT_EQ(model.writeCount(), 1);
}

TEST_F(CSelectButtonTest, BlinksWhileItsPartnerIsSelected)
{
    model.set(kSelection, 68);
    EXPECT_FALSE(right->blinkingMode());
    model.set("04kMixPair/kPair", 1);
    model.set("05kMixPair/kPair", 1);
    EXPECT_TRUE(right->blinkingMode());
    EXPECT_FALSE(left->blinkingMode());

    right->click();
    model.settle();
    EXPECT_TRUE(left->blinkingMode());
    EXPECT_FALSE(right->blinkingMode());
    // Channel 70 belongs to neither key, so the blinking has to end.
    model.set(kSelection, 70);
    EXPECT_FALSE(left->blinkingMode());
}

} // namespace
