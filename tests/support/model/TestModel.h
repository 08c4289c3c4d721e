#pragma once

#include "console/parameters/Reading.h"
#include "memapi/SorrelIMemAPI.h"
#include "memapi/TParamInfo.h"
#include "platform/ComPtr.h"

#include <QByteArrayList>

#include <memory>
#include <vector>

class RecordingModel;
class TestPreferences;

/// A new, real console model, offline, with preferences and without a console. Declare it before
/// the widgets that are bound to it. Names are named addresses with their channel digits:
///
///     TestModel model;
///     CDial dial;
///     dial.setNamedAddress("03kInputFader/kFader");
///     model.bind(&dial);
///     model.set("03kInputFader/kFader", 500);
///     EXPECT_EQ(dial.value(), 500);
///     EXPECT_EQ(model.writeCount(), 0);
///
/// Whatever changes the model settles before it returns. GUI thread.
class TestModel
{
public:
    TestModel();
    ~TestModel();
    Q_DISABLE_COPY_MOVE(TestModel)

    SorrelIMemAPI *api() const;
    SorrelIMemAPI *operator->() const { return api(); }
    IPrefsQuery &preferences() const;

    /// Fails the test for a name that does not resolve.
    TSingleBaseAddress address(const QString &name) const;
    int get(const QString &name) const;
    /// A change at the console: shown, but neither counted as a write nor undoable. Fails the test
    /// when the value is refused.
    void set(const QString &name, int value);
    void set(const TSingleBaseAddress &address, int value);
    /// A change by the user: one undo step, but not counted as a write either.
    void edit(const QString &name, int value);
    /// For a name of four characters in one parameter.
    QString getText(const QString &name) const;
    void setText(const QString &name, const QString &text);

    void bind(QObject *root, int channel = 0);
    /// Returns when every change has reached its observers, and what they posted has been handled.
    /// It does not wait for timers.
    void settle();
    void undo();
    void redo();
    void setOnline(bool online);

    /// The calls of MAPI_setValue() by the code under test, refused and idle ones too.
    const std::vector<TParamInfo> &writes() const;
    int writeCount() const { return int(writes().size()); }
    void clearWrites();
    /// What was given to MAPI_sendMessage().
    QByteArrayList sentMessages() const;

    /// Level codes: Console::levelCode() makes one from decibels. A negative peak is the level.
    void feedMeter(const QString &name, int level, int peak = -1);
    void feedTimeCode(int hours, int minutes, int seconds, int frames);

private:
    void feed(const QString &name, Console::Reading reading);

    ComPtr<RecordingModel> m_model;
    std::unique_ptr<TestPreferences> m_preferences;
};
