/*
 * Checks how names travel between text fields and the model, which stores them as 32-bit values of
 * four characters each. observe() ties a field to a name and delivers the first value, type()
 * enters text as a user would, and the tests then compare the field with the values written.
 * Deliveries wait until settle(), so a test can change, delete or disconnect something while one
 * is still on its way.
 */
#include "memapi/TNameObserver.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class Edit : public QLineEdit
{
    Q_OBJECT

signals:
    void abortEdit();
};

class NameObserverTest : public ScriptedModelTest
{
protected:
    TNameObserver *observe(QObject &field, bool longName)
    {
        TNameObserver *observer = TNameObserver::CreateAndConnect(&field, kName, longName);
        api->MAPI_bindObject(&field, 0);
        model->settle();
        return observer;
    }

    // Setting the text alone does not finish an edit. The Return key does, and settle() then
    // delivers what came of it.
    void type(const QString &text)
    {
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key_Return);
        model->settle();
    }

    Edit edit;
};

TEST_F(NameObserverTest, AShortNameIsOneValuePaddedWithSpaces)
{
    // The bytes are 'A', 'B', 0 and 'C'. Reading stops at the zero, so the C never shows.
    model->store(kParameter, 0x41420043);
    observe(edit, false);
    EXPECT_EQ(edit.text(), "AB");

    // Typing the name already shown writes nothing, even though "AB" padded with spaces would be
    // 0x41422020 and not the stored value.
    type("AB");
    EXPECT_THAT(model->takeWrites(), IsEmpty());
    type("IN1");
    // 'I', 'N' and '1' are 49, 4E and 31, and the space that fills the fourth place is 20.
    EXPECT_THAT(model->takeWrites(), ElementsAre(0x494E3120));
    EXPECT_EQ(edit.text(), "IN1 ");
    // The first letter is C4 in Latin-1. The euro sign has no place there and becomes 0, which
    // ends the name when it is read back, although x and y were written as 78 and 79.
    type(QStringLiteral("\u00C4\u20ACxy"));
    EXPECT_THAT(model->takeWrites(), ElementsAre(int(0xC4007879)));
    EXPECT_EQ(edit.text(), QStringLiteral("\u00C4"));
}

TEST_F(NameObserverTest, ALongNameFollowsItsOwnFourValues)
{
    QLabel label;
    observe(edit, true);
    observe(label, true);
    // Only the first 16 characters fit, as four values of four characters.
    type("Sixteen letters: and more");
    EXPECT_EQ(label.text(), "Sixteen letters:");
    EXPECT_EQ(model->writes.size(), 4);

    // The fourth value holds characters 13 to 16. It becomes '!' followed by zeros, so "ers:"
    // gives way to a single character.
    model->store(kParameter.withIndex(kParameter.index + 3), 0x21000000);
    model->settle();
    EXPECT_EQ(label.text(), "Sixteen lett!");
}

TEST_F(NameObserverTest, ANameOfTheOtherLengthOrWithoutAnAddressIsNotWritten)
{
    observe(edit, true)->setShortName("x");
    observe(edit, false)->setLongName("would spill over");

    // The name leads to no parameter, yet the observer still announces the new name to its own
    // listeners.
    TNameObserver unresolved(nullptr, "00kNo/kSuch", 0, 4);
    api->MAPI_bindProxy(&unresolved, 0);
    QSignalSpy spy(&unresolved, qOverload<const QString &>(&TNameObserver::nameChange));
    unresolved.setShortName("y");
    EXPECT_THAT(takeArguments<QString>(spy), ElementsAre("y"));
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(NameObserverTest, AbortingRestoresTheNameUnlessTheObserverIsGone)
{
    model->store(kParameter, 0x4B49434B);
    TNameObserver *observer = observe(edit, false);
    edit.setText("oops");
    emit edit.abortEdit();
    model->settle();
    EXPECT_EQ(edit.text(), "KICK");

    edit.setText("oops");
    // The old name comes back only with the next delivery. Deleting the observer before that must
    // cancel it and leave the field alone.
    emit edit.abortEdit();
    delete observer;
    model->settle();
    EXPECT_EQ(edit.text(), "oops");
}

TEST_F(NameObserverTest, ANameOnItsWayIsDroppedWhenTheObserverDisconnects)
{
    model->store(kParameter, 0x4B49434B);
    TNameObserver *observer = observe(edit, false);
    observer->reloadValues();
    // Clearing the address disconnects the observer while the reload is still waiting, so KICK
    // must not overwrite the text set below.
    observer->setNamedAddress({});
    edit.setText("CUE");
    model->settle();
    EXPECT_EQ(edit.text(), "CUE");

    observer->setNamedAddress(kName);
    api->MAPI_bindProxy(observer, 0);
    model->settle();
    EXPECT_EQ(edit.text(), "KICK");
}

} // namespace

#include "NameObserverTest.moc"
