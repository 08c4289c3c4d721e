/*
 * Checks how proxies are bound to parameters and notified, above all across threads and at the end
 * of an object's life. Probe is a widget that counts its notifications and keeps streamed bytes,
 * and ProxyTest raises alerts from a worker thread. An alert only queues a notification. It is
 * delivered when the GUI thread handles its events, so tests can delete the target, the model or
 * the notifier in between. Binding brings a first notification of its own, which the expected
 * counts include.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/TObserverDataEvent.h"
#include "memapi/TObserverProxy.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QDataStream>
#include <QWidget>

#include <memory>
#include <thread>

namespace {

class Probe : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    using QWidget::QWidget;
    // Cut here, while the object is still a Probe. Once this destructor is done, a call to
    // process() would no longer reach this class.
    ~Probe() override { cutConnections(); }

    void connectMemAPI() override { observeParameter(); }
    bool disableAutoHide() const override { return keepVisible; }

    bool keepVisible = false;
    int notifications = 0;
    QByteArray streamed;
};

// beginProcess() decides whether the notification still counts, so nothing may be touched before
// it. Raw data is optional, and when present it must be at least four bytes long. They are copied,
// so they stay valid after the event is gone.
void Probe::process(const quint8 *rawData, int, quint32)
{
    if (!beginProcess(this))
        return;
    ++notifications;
    if (rawData)
        streamed = QByteArray(reinterpret_cast<const char *>(rawData), 4);
}

class ProxyTest : public ScriptedModelTest
{
protected:
    // Returns after the worker has ended. The GUI thread handles no events meanwhile, so the
    // alerts are queued but not delivered.
    void alertFromWorker(int times = 1)
    {
        std::jthread([&] {
            for (int i = 0; i < times; ++i)
                model->task.alertProxy(kParameter.element, kParameter.index, kParameter.channel);
        }).join();
    }

    QWidget window;
};

TEST(Address, KeyPacksElementIndexAndChannel)
{
    // The element starts at bit 22, the index at bit 11 and the channel at bit 0: 0x400000 +
    // 0x1000 + 3.
    EXPECT_EQ(TSingleBaseAddress(1, 2, 3).key(), 0x00401003U);
    EXPECT_FALSE(TSingleBaseAddress(1, 2, -1).isReady());
}

TEST(ParamInfo, RecordIsChannelElementIndexValue)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Two bytes each for channel, element and index and four for the value, most significant byte
    // first: 3, 287 = 0x011f, 47 = 0x2f. The last argument of the second writer replaces the index
    // by 5.
    TParamInfoWriter({287, 47, 3}, -1, &out);
    TParamInfoWriter({287, 47, 3}, 2, &out, 5);
    EXPECT_EQ(bytes.toHex(), "0003011f002fffffffff0003011f000500000002");

    // Of the 20 bytes 19 are left: one whole record and another that lacks its last byte.
    QDataStream in(bytes.chopped(1));
    const TParamInfoReader whole(&in);
    EXPECT_TRUE(whole.isComplete());
    EXPECT_EQ(whole, TSingleBaseAddress(287, 47, 3));
    EXPECT_EQ(whole.value, -1);
    EXPECT_FALSE(TParamInfoReader(&in).isComplete());
}

TEST_F(ProxyTest, OnlyANameThatFailsToResolveHides)
{
    // A resolved name shows the control and an unresolved one hides it, but keepVisible switches
    // both off. An empty name leaves the control as it was.
    const struct
    {
        const char *name;
        bool keepVisible;
        bool hiddenBefore;
        bool hiddenAfter;
    } cases[] = {
        {kName, false, true, false},         {kName, true, true, true},
        {"00kNo/kSuch", false, false, true}, {"00kNo/kSuch", true, false, false},
        {"", false, false, false},           {"", false, true, true},
    };
    for (const auto &c : cases) {
        Probe probe(&window);
        probe.keepVisible = c.keepVisible;
        probe.setHidden(c.hiddenBefore);
        ASSERT_TRUE(probe.setProperty("namedAddress", c.name));
        api->MAPI_bindObject(&window, 0);
        EXPECT_EQ(probe.isHidden(), c.hiddenAfter) << c.name << ' ' << c.keepVisible;
    }
}

TEST_F(ProxyTest, ANewAddressOrNameEndsTheOldObservation)
{
    Probe probe(&window);
    bind(probe, 0);
    // A channel of -1 keeps the present one. The value received below belongs to the old address,
    // so the count stays at the 1 from binding.
    probe.setMemAPIaddress(3, 7, -1);
    EXPECT_EQ(probe.address(), TSingleBaseAddress(3, 7, kParameter.channel));
    receive(1);
    EXPECT_EQ(probe.notifications, 1);

    bind(probe, 0);
    probe.setNamedAddress("00k4/k5");
    EXPECT_EQ(probe.parsed.sections.at(0).element, 4);
    receive(2);
    EXPECT_EQ(probe.notifications, 2);
}

TEST_F(ProxyTest, TheModelMayHideOrDisableAControl)
{
    Probe probe(&window);
    probe.setEnabled(false);
    // Binding does not enable a control that was disabled before. The changed edit state takes
    // effect with the next notification.
    bind(probe, 0);
    EXPECT_FALSE(probe.isEnabled());

    model->editState = {.shown = false, .enabled = true};
    receive(1);
    EXPECT_TRUE(probe.isEnabled());
    EXPECT_TRUE(probe.isHidden());
}

TEST_F(ProxyTest, NumbersAreCutTowardZeroAndGetATagEach)
{
    Probe probe(&window);
    EXPECT_FALSE(probe.setInformation(1));
    bind(probe, 0);
    // Both are cut and not rounded: 2.9 becomes 2, and -2.9 becomes -2 and not -3. Each write
    // carries the next tag.
    probe.setInformation(2.9);
    probe.setInformation(-2.9);
    EXPECT_THAT(model->takeWrites(), ElementsAre(2, -2));
    EXPECT_THAT(model->tags, ElementsAre(1, 2));

    // The four start out different from what is expected below, so the comparison shows that each
    // of them was filled in.
    double value = 0, minimum = 1, maximum = 0;
    bool flag = false;
    EXPECT_TRUE(probe.getInformation(value, minimum, maximum, flag));
    EXPECT_EQ(std::tuple(value, minimum, maximum, flag), std::tuple(-2, 0, 100, true));
}

TEST_F(ProxyTest, ABurstFromTheWorkerIsOneCallOnTheGuiThread)
{
    Probe probe(&window);
    bind(probe, 0);
    // The first alert queues a notification and the other 99 join it, so the count goes from 1 to
    // 2 and not to 101.
    alertFromWorker(100);
    EXPECT_EQ(probe.notifications, 1);
    model->settle();
    EXPECT_EQ(probe.notifications, 2);
    EXPECT_EQ(model->frequentTasks, 2);

    // Once closing down has begun, further alerts must not reach the proxy.
    api->MAPI_closingDown(true);
    alertFromWorker();
    model->settle();
    EXPECT_EQ(probe.notifications, 2);
}

TEST_F(ProxyTest, AQueuedNotificationOutlivesItsTargetAndKeepsTheModel)
{
    Probe survivor(&window);
    auto doomed = std::make_unique<Probe>(&window);
    bind(survivor, 0);
    bind(*doomed, 0);
    alertFromWorker();
    // The order matters: the notification is queued first, then one target and the test's hold on
    // the model go. The queued notification keeps the model alive, so the survivor is still bound.
    doomed.reset();
    model.reset();
    EXPECT_TRUE(survivor.isBound());

    // Posted events are sent directly because there is no model left to settle. Delivery skips the
    // deleted probe, and afterwards the model goes, which unbinds the survivor.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(survivor.notifications, 2);
    EXPECT_FALSE(survivor.isBound());
    // Giving a name to a proxy whose model is gone must do no harm.
    survivor.setNamedAddress("00k1/k1");
}

TEST_F(ProxyTest, AReceiverMayDeleteTheNotifier)
{
    // The notifier is deleted from inside its own call, so it must not touch its members after
    // calling the receiver.
    const QPointer notifier =
        CSimpleNotifier::Create(*api, &window, kName, 0, [](int, CSimpleNotifier *n) { delete n; });
    model->settle();
    EXPECT_FALSE(notifier);
}

TEST_F(ProxyTest, ProxiesComeAndGoWhileTheWorkerNotifies)
{
    // Leaving the scope asks the worker to stop and joins it, also when an assertion ends the test
    // early.
    const std::jthread worker([&](const std::stop_token &stop) {
        while (!stop.stop_requested()) {
            model->task.alertProxy(kParameter.element, kParameter.index, kParameter.channel);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 300; ++round) {
        // Each round destroys a notifier while alerts for its parameter keep coming in, and the
        // next one must still start with its own value.
        CSimpleNotifier notifier;
        bind(notifier, round);
        ASSERT_EQ(notifier.getValue(), round);
    }
}

TEST_F(ProxyTest, ADataEventReachesEveryObserverOfItsKey)
{
    Probe first(&window);
    Probe second(&window);
    bind(first, 0);
    bind(second, 0);
    // The event must come from new, because the event queue takes ownership and deletes it after
    // delivery.
    QCoreApplication::postEvent(api->MAPI_findObserver(kParameter.key()),
                                new TObserverDataEvent({1, 2, 3, 4}));
    model->settle();
    EXPECT_EQ(first.streamed.toHex(), "01020304");
    EXPECT_EQ(second.streamed.toHex(), "01020304");
}

TEST_F(ProxyTest, RegisteringTwiceNotifiesTwiceUntilUnregistered)
{
    Probe probe(&window);
    bind(probe, 0);
    api->MAPI_registerObserver(&probe, kParameter.key());
    receive(1);
    // One from binding and one for each of the two registrations. A single disconnect then removes
    // both.
    EXPECT_EQ(probe.notifications, 3);
    probe.disconnectMemAPI();
    receive(2);
    EXPECT_EQ(probe.notifications, 3);
}

TEST_F(ProxyTest, TheDetachableKeyGivesItsObserverBack)
{
    TObserverProxy observer;
    // The observer lives on the caller's stack, so unregistering must only let go of it and not
    // delete it.
    api->MAPI_registerObserver(nullptr, IMemAPI::kDetachableKey, &observer);
    EXPECT_EQ(api->MAPI_findObserver(IMemAPI::kDetachableKey), &observer);
    api->MAPI_unregisterObserver(nullptr, IMemAPI::kDetachableKey);
    EXPECT_EQ(api->MAPI_findObserver(IMemAPI::kDetachableKey), nullptr);
}

} // namespace

#include "ProxyTest.moc"
