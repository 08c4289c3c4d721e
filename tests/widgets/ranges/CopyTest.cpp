/*
 * Runs one test for each of three control types: once the model holds 7 but its notification is
 * still pending, copying the control's parameters must bring the control to 7 and write nothing
 * back to the model.
 */
#include "tests/widgets/ranges/RangeTest.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CTextSlider.h"

#include <QDataStream>

namespace {

template<typename Control>
class CopyTest : public RangeTest
{};

using Controls = testing::Types<CDial, CFader, CTextSlider>;
TYPED_TEST_SUITE(CopyTest, Controls);

TYPED_TEST(CopyTest, DoesNotEchoAChangeWhoseNotificationIsStillOnItsWay)
{
    TypeParam control(&this->window);
    this->bind(control, 5);
    this->model->store(this->kParameter, 7);

    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    control.copyParameters(out);

    EXPECT_EQ(control.value(), 7);
    EXPECT_THAT(this->model->writes, IsEmpty());
}

} // namespace
