#include "tests/support/model/TestModel.h"
#include "tests/widgets/ranges/RangeTest.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CTextSlider.h"

namespace {

class RangesOnConsoleModel : public RangeTest
{
protected:
    TestModel console;
};

TEST_F(RangesOnConsoleModel, ControlsOfOneParameterFollowEachOtherWithoutEcho)
{
    const QString level = "05kInputFader/kFader";
    CDial dial(&window);
    CFader fader(&window);
    CTextSlider field(&window);
    field.setUseTableId(true);
    for (TMemProxy *control : std::initializer_list<TMemProxy *>{&dial, &fader, &field})
        control->setNamedAddress("FEkInputFader/kFader");
    console.bind(&window, 5);
    const auto shown = [&] { return QList{dial.value(), fader.value(), field.value()}; };

    console.set(level, 500);
    EXPECT_THAT(shown(), ElementsAre(500, 500, 500));
    EXPECT_EQ(console.writeCount(), 0);

    fader.acceptNum(0);
    console.settle();
    EXPECT_THAT(shown(), ElementsAre(823, 823, 823));
    EXPECT_TRUE(field.valueText().contains("0.00"));
    EXPECT_EQ(console.writeCount(), 1);

    console.set("06kInputFader/kFader", 0);
    console.bind(&window, 6);
    console.set(level, 1);
    EXPECT_THAT(shown(), ElementsAre(0, 0, 0));
    EXPECT_EQ(console.writeCount(), 1);
}

TEST_F(RangesOnConsoleModel, AWholeDragIsOneUndoStep)
{
    const QString time = "00kInputFadeTime/kFadeTime";
    CTextSlider field(&window);
    field.setNamedAddress(time);
    console.bind(&window);
    EXPECT_EQ(field.valueText(), "0.0");

    drag(field, {{5, 10}, {5, 6}, {5, 2}});
    console.settle();
    EXPECT_EQ(console.get(time), 40);
    console.undo();
    EXPECT_EQ(field.valueText(), "0.0");
}

} // namespace
