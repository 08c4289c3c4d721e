/*
 * Checks the notifiers that report a parameter's value to a slot or function and write changes
 * back. Receiver collects what arrives, bind() and receive() bring values in from the scripted
 * model, and takeWrites() shows what went out to it. The tests cover the ways to create and bind a
 * notifier, when an equal value is passed on, copying and pasting, stepping within a range, and
 * observing several channels at once.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/CSimpleNotifierRange.h"
#include "memapi/CValueRangeProxy.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QDataStream>

namespace {

// Keeps the values in the order of arrival, over all notifiers connected to it, and the notifier
// that last called takeFrom().
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<int> values;
    CSimpleNotifier *speaker = nullptr;

public slots:
    void take(int value) { values << value; }
    void takeFrom(int value, CSimpleNotifier *notifier)
    {
        take(value);
        speaker = notifier;
    }
};

using NotifierTest = ScriptedModelTest;

TEST_F(NotifierTest, CreateReportsToEveryKindOfMember)
{
    Receiver receiver;
    const TSingleAddress numbers(1, 2, 3);
    model->store(kParameter, 7, 0);
    // Four ways to name the same parameter and its receiver: by name with the channel apart, by
    // full name with a member function, by numbers, and with a slot that also gets the notifier.
    // Each must deliver one 7 and one 8.
    CSimpleNotifier::Create(*api, &receiver, "FEk1/k2", 3, SLOT(take(int)));
    CSimpleNotifier::Create(*api, &receiver, kName, 0, &Receiver::take);
    CSimpleNotifier::Create(*api, &receiver, &numbers, 0, SLOT(take(int)));
    CSimpleNotifier::Create(*api, &receiver, kName, 0,
                            SLOT(takeFrom(int,CSimpleNotifier*)), nullptr, this);
    // Creating a notifier does not call the receiver yet. The first value comes with settle().
    EXPECT_THAT(receiver.values, IsEmpty());

    model->settle();
    receive(8);
    EXPECT_THAT(receiver.values, ElementsAre(7, 7, 7, 7, 8, 8, 8, 8));
    EXPECT_EQ(receiver.speaker->refCon(), this);
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(NotifierTest, BindingMayBeLeftToTheWindow)
{
    Receiver receiver;
    CSimpleNotifier::Create(*api, &receiver, "FEk1/k2", CSimpleNotifier::kBindLater,
                            &Receiver::take);
    receive(5);
    EXPECT_THAT(receiver.values, IsEmpty());
    // The value received before binding is not lost: binding reads the current 5 and reports it.
    api->MAPI_bindObject(&receiver, 3);
    model->settle();
    EXPECT_THAT(receiver.values, ElementsAre(5));
}

TEST_F(NotifierTest, AnUnchangedValueIsDroppedUnlessAskedFor)
{
    CSimpleNotifier notifier;
    bind(notifier, 5);
    QSignalSpy spy(&notifier, &CSimpleNotifier::valueChanged);
    receive(5);
    notifier.setValue(5);
    // The notifier already holds 5, so neither the model's value nor the caller's is reported.
    EXPECT_THAT(takeArguments(spy), IsEmpty());

    // While the parameter is disabled, setting the same value twice gives one report and still no
    // write.
    model->editState = {.enabled = false};
    notifier.setValue(5);
    notifier.setValue(5);
    EXPECT_THAT(takeArguments(spy), ElementsAre(5));

    notifier.setAlwaysUpdate(true);
    receive(5);
    EXPECT_THAT(takeArguments(spy), ElementsAre(5));
    EXPECT_THAT(model->takeWrites(), IsEmpty());

    // Always updating concerns reports only. An equal value is written to the model only with this
    // switch.
    notifier.setForceSetValue(true);
    notifier.setValue(5);
    EXPECT_THAT(model->takeWrites(), ElementsAre(5));
}

TEST_F(NotifierTest, OnlyAWholeRecordOfAMatchingParameterIsPasted)
{
    CSimpleNotifier notifier;
    bind(notifier, 42);
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    notifier.copyParameters(out);
    // Moves the parameter away from the copied 42, so that pasting the record is a real change and
    // shows up as a write.
    receive(1);
    const auto paste = [&](const QByteArray &bytes) {
        QDataStream in(bytes);
        notifier.pasteParameters(in);
        return model->takeWrites();
    };

    // Each shorter piece of the record, the empty one included, must be refused without a write.
    for (int length = 0; length < record.size(); ++length)
        EXPECT_THAT(paste(record.first(length)), IsEmpty()) << length;
    // A complete record for channel 3, element 1, index 7 and value 42. The notifier's parameter
    // has index 2, so the value must not be taken.
    EXPECT_THAT(paste(QByteArray::fromHex("0003000100070000002a")), IsEmpty());
    EXPECT_THAT(paste(record), ElementsAre(42));
}

TEST_F(NotifierTest, TakesTheDefaultButNotTheAlternative)
{
    model->defaultValue = 9;
    model->altDefault = 11;
    CSimpleNotifier notifier;
    bind(notifier, 1);
    notifier.reset2AltDefaults();
    notifier.reset2defaults();
    EXPECT_THAT(model->takeWrites(), ElementsAre(9));
}

TEST_F(NotifierTest, RangeProxyStepsAndWraps)
{
    CValueRangeProxy proxy;
    QSignalSpy spy(&proxy, &CSimpleNotifier::valueChanged);
    // The upper bound is not part of the range: from 0 the steps give 1 and 2, and the third
    // changes nothing and reports nothing. With the loop on, 2 goes up to 0, 0 goes down to 2, and
    // 2 down to 1.
    proxy.setRange(0, 3);
    for (int i = 0; i < 3; ++i)
        proxy.incValue();
    proxy.setLoop(true);
    proxy.incValue();
    proxy.decValue();
    proxy.decValue();
    EXPECT_THAT(takeArguments(spy), ElementsAre(1, 2, 0, 2, 1));
}

TEST_F(NotifierTest, RangeProxyStepsFromTheParameterBeforeItsFirstNotification)
{
    model->store(kParameter, 40, 0);
    CValueRangeProxy proxy;
    proxy.setNamedAddress(kName);
    api->MAPI_bindProxy(&proxy, 0);
    // No value has been delivered yet, so the step must start from the model's 40 and not from the
    // proxy's own initial value.
    proxy.incValue();
    EXPECT_THAT(model->takeWrites(), ElementsAre(41));
}

TEST_F(NotifierTest, InactiveRangeProxyNeitherFollowsNorWrites)
{
    CValueRangeProxy proxy;
    bind(proxy, 4);
    // From here on the proxy only keeps what it is given: the 6 is not written, and the 9 from the
    // model does not replace it.
    proxy.disableActiveMode();
    proxy.setValue(6);
    receive(9);
    EXPECT_EQ(proxy.getValue(), 6);
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(NotifierTest, ChannelRangeUnregistersWhatItRegistered)
{
    CSimpleNotifierRange notifier(nullptr, nullptr, 3);
    // The channels all get the same value, so without this the second and third would be dropped
    // as unchanged.
    notifier.setAlwaysUpdate(true);
    bind(notifier, 0);
    const QSignalSpy spy(&notifier, &CSimpleNotifier::valueChanged);
    const auto changeAllChannels = [&] {
        for (int channel = 0; channel < ScriptedModel::kCount; ++channel)
            model->store(kParameter.withChannel(channel), 1);
        model->settle();
    };

    changeAllChannels();
    EXPECT_EQ(spy.size(), 3);
    notifier.setChannelCount(1);
    bind(notifier, 0);
    changeAllChannels();
    // Three from the first round, one from binding again, and one from the single channel left. A
    // registration that survived the change of the channel count would add to this.
    EXPECT_EQ(spy.size(), 3 + 1 + 1);
}

} // namespace

#include "NotifierTest.moc"
