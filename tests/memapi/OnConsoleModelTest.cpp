/*
 * Runs the notifiers and name observers against TestModel instead of a scripted one. The first
 * test writes a burst from another thread and expects the last value alone to arrive, the second
 * sends a long name from one observer to another and takes it back with one undo.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/TNameObserver.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ProxiesOnConsoleModel, TheLastValueOfABurstIsReported)
{
    TestModel model;
    const QString name = "03kInputFader/kFader";
    // Element and index come from the model, and channel 3 is the one that the name gives with its
    // leading 03.
    const TSingleAddress address = {model.address(name).element, model.address(name).index, 3};
    QObject window;
    QList<int> byName;
    QList<int> byNumbers;
    CSimpleNotifier::Create(*model.api(), &window, name, 0, [&](int value) { byName << value; });
    CSimpleNotifier::Create(*model.api(), &window, &address, 0,
                            [&](int value) { byNumbers << value; });
    model.settle();

    // All 501 writes are over before settle() runs, because the temporary thread is joined first.
    // Only the first value, 823, and the final 500 are reported, by name and by numbers alike.
    std::jthread([&] {
        for (int value = 0; value <= 500; ++value)
            model->writeValue(address, value);
    }).join();
    model.settle();
    EXPECT_EQ(byName, QList({823, 500}));
    EXPECT_EQ(byNumbers, byName);
}

TEST(ProxiesOnConsoleModel, ALongNameReachesOtherObserversAndIsOneUndoStep)
{
    TestModel model;
    QWidget window;
    QLabel label(&window);
    TNameObserver writer(&window, "FEkEffect/kTitle1", 0, TNameObserver::kLongNameLength);
    TNameObserver::CreateAndConnect(&label, "FEkEffect/kTitle1", true);
    model.bind(&window, 2);
    const QString before = label.text();

    // These 16 characters take up four values, yet a single undo must bring back the whole earlier
    // name.
    writer.setLongName("Lead vocal plate");
    model.settle();
    EXPECT_EQ(label.text(), "Lead vocal plate");
    model.undo();
    EXPECT_EQ(label.text(), before);
}

} // namespace
