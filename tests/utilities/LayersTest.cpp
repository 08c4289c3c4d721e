/*
 * Tests the folding of a window's layers through a menu, a context menu and a stored default, and
 * the record of layer names. The test window keeps its layering in one mask, in which a set bit
 * means that the layer is shown. The handler reads and changes that mask through the window's
 * overrides, so the tests need only compare it after each action.
 */
#include "tests/support/Printers.h"
#include "utilities/CLayerData.h"
#include "utilities/CLayerHandler.h"
#include "utilities/layerBase.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct LayeredWindow : QWidget, layerBase
{
    // Yields null past the end of the list, which is how the number of layers becomes known.
    const char *layerName(int index) override { return names.value(index); }
    bool isFolded(int index) override { return !(shown >> index & 1); }
    void setFolded(int index, bool folded) override
    {
        shown = folded ? shown & ~(1U << index) : shown | 1U << index;
    }
    void setMask(unsigned int mask) override { shown = mask; }
    unsigned int mask() override { return shown; }
    CLayerHandler *layerHandler() override { return handler; }

    QList<const char *> names{"EQ_Section", "Sends"};
    // Bit 0 is clear and bit 1 set, so "EQ_Section" starts folded and "Sends" shown.
    unsigned int shown = 0b10;
    CLayerHandler *handler = new CLayerHandler(this);
};

TEST(Layers, TheMenuShowsAndChangesTheLayering)
{
    LayeredWindow window;
    QMenu menu;
    // Must be gone afterwards, since filling the menu replaces what it held.
    menu.addAction("Stale");
    ASSERT_TRUE(window.handler->populateLayerMenu(&menu, &window));
    const QList<QAction *> items = menu.actions();
    QStringList texts;
    for (const QAction *item : items)
        texts << item->text() + (item->isChecked() ? "*" : "");
    ASSERT_EQ(texts, (QStringList{"Show All", "Hide All", "", "EQ-Section", "Sends*"}));

    // Each pick builds on the mask left by the one before: entry 3 adds bit 0 to 0b10, and entry 4
    // then takes bit 1 away from 0b11. Show All sets every bit, even those without a layer.
    const std::pair<int, unsigned int> picks[] = {{3, 0b11}, {4, 0b01}, {0, 0xFFFFFFFF}, {1, 0}};
    for (const auto &[item, mask] : picks) {
        items[item]->trigger();
        EXPECT_EQ(window.shown, mask);
    }

    window.names.clear();
    EXPECT_FALSE(window.handler->populateLayerMenu(&menu, &window));
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_FALSE(menu.actions()[0]->isEnabled() || menu.actions()[1]->isEnabled());
}

TEST(Layers, TheContextMenuOpensOnlyWithinAWindowThatHasLayers)
{
    LayeredWindow window;
    // Two levels below the window, so the filter has to look further up than the direct parent.
    auto *inner = new QWidget(new QWidget(&window));
    QWidget outside;
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
    EXPECT_FALSE(window.handler->eventFilter(&outside, &event));

    ASSERT_TRUE(window.handler->eventFilter(inner, &event));
    // The filter returns while the menu is still open. The guarded pointer then shows that the
    // menu deletes itself once it has been used.
    const QPointer menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    menu->setActiveAction(menu->actions()[1]);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(window.shown, 0U);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));

    window.names.clear();
    EXPECT_FALSE(window.handler->eventFilter(inner, &event));
    EXPECT_EQ(window.findChild<QMenu *>(), nullptr);
}

TEST(Layers, TheDefaultIsAppliedOnlyOnceStored)
{
    LayeredWindow window;
    window.layerSetName = "Channel";
    window.handler->applyDefaultLayering(&window);
    EXPECT_EQ(window.shown, 0b10U);

    // A stored 0 must be told apart from nothing stored, which left the mask alone above.
    for (const unsigned int mask : {0xFFFFFFFFU, 0U}) {
        window.shown = mask;
        QMetaObject::invokeMethod(window.handler, "setDefault");
        // Differs from both masks, so the check passes only if the default is really applied.
        window.shown = 1;
        window.handler->applyDefaultLayering(&window);
        EXPECT_EQ(window.shown, mask);
    }
}

TEST(Layers, DataRecordsNamesAndWhichCanFold)
{
    QWidget widget;
    widget.setObjectName("own");
    CLayerData data;
    data.appendUILayer(&widget, true, "first");
    // Without a widget nothing is recorded and no bit is used up.
    data.appendUILayer(nullptr, true, "none");
    data.appendUILayer(&widget, false, "second");
    data.appendUILayer(&widget, true, nullptr);
    EXPECT_EQ(data.getLayerNames(), (QStringList{"first", "second", "own"}));
    // Bits follow the recorded layers: "first" is bit 0, "second" is bit 1 and cannot fold, and
    // the unnamed one, called by its object name, is bit 2.
    EXPECT_EQ(data.getCollapsibleMask(), 0b101U);
}

} // namespace
