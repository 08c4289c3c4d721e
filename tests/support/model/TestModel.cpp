/*
 * Wraps a real console model for tests and records the writes, messages and notification rounds
 * that pass through its MAPI methods. Changes made through this class are followed by settle(),
 * which waits for pending flags and handles events until the observers are quiet, so a test can
 * check its widgets at once. set() and edit() use the model's own write() instead of
 * MAPI_setValue(), which keeps them out of the recorded writes.
 */
#include "tests/support/model/TestModel.h"

#include "console/ConsoleModel.h"
#include "memapi/TMemLock.h"
#include "tests/support/model/TestPreferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

class RecordingModel : public Console::ConsoleModel
{
public:
    HRESULT MAPI_setValue(short element, short index, short channel, int value, int tag,
                          bool transmit) override
    {
        const TMemLock lock(this);
        // Recorded before the model decides, so refused values are listed too.
        writes.emplace_back(TSingleBaseAddress(element, index, channel), value);
        return ConsoleModel::MAPI_setValue(element, index, channel, value, tag, transmit);
    }

    HRESULT MAPI_sendMessage(const void *bytes, int length) override
    {
        const TMemLock lock(this);
        messages.append(QByteArray(static_cast<const char *>(bytes), length));
        return ConsoleModel::MAPI_sendMessage(bytes, length);
    }

    HRESULT MAPI_serviceFrequentTasks() override
    {
        // settle() compares this count before and after handling events to learn whether another
        // round has run.
        ++notifications;
        return ConsoleModel::MAPI_serviceFrequentTasks();
    }

    bool hasFlags()
    {
        // One lock spans the whole scan, so a flag cannot move to an element already passed.
        const TMemLock lock(this);
        const int mask = MAPI_notifyMask() | MAPI_transmitMask();
        for (short element = 0; element < MAPI_elementCount(); ++element) {
            if (MAPI_elementFlagged(element, mask) == S_OK)
                return true;
        }
        return false;
    }

    std::vector<TParamInfo> writes;
    QByteArrayList messages;
    int notifications = 0;
};

namespace {

// The limit for a whole settle(), not for each of its rounds.
constexpr int kPatienceMs = 10'000;
constexpr int kQuietRounds = 3;

Console::Address toAddress(const TSingleBaseAddress &address)
{
    return {address.element, address.index, address.channel};
}

} // namespace

// The preferences keep a reference to the model, so m_model is declared first: it is built before
// them and destroyed after them.
TestModel::TestModel()
    : m_model(makeCom<RecordingModel>()), m_preferences(std::make_unique<TestPreferences>(*m_model))
{
    m_model->initialize();
    m_model->MAPI_associate(nullptr, m_preferences.get(), 0, nullptr);
}

TestModel::~TestModel()
{
    // Takes the preferences from the model before it closes down, as they are destroyed before it.
    m_model->MAPI_associate(nullptr, nullptr, 0, nullptr);
    m_model->MAPI_closingDown(true);
    // Posted notifications hold references.
    QCoreApplication::sendPostedEvents();
}

SorrelIMemAPI *TestModel::api() const
{
    return m_model.get();
}

IPrefsQuery &TestModel::preferences() const
{
    return *m_preferences;
}

TSingleBaseAddress TestModel::address(const QString &name) const
{
    TParsedAddress parsed;
    // A name may resolve to several sections; only the first is used.
    if (m_model->MAPI_parseNamedAddress(&parsed, &name) == S_OK)
        return parsed.sections.front();
    // Marks the test as failed but lets it run on, with a default address.
    ADD_FAILURE() << "No parameter " << qPrintable(name);
    return {};
}

int TestModel::get(const QString &name) const
{
    return m_model->readValue(address(name));
}

void TestModel::set(const QString &name, int value)
{
    SCOPED_TRACE(qPrintable(name));
    set(address(name), value);
}

void TestModel::set(const TSingleBaseAddress &address, int value)
{
    EXPECT_TRUE(m_model->write({{toAddress(address), value}}, Console::Origin::Console))
        << "The model refused " << value;
    settle();
}

void TestModel::edit(const QString &name, int value)
{
    // Delivers what is still under way, so that the edit starts from a model at rest.
    settle();
    EXPECT_TRUE(m_model->write({{toAddress(address(name)), value}}, Console::Origin::User))
        << qPrintable(name) << " refused " << value;
    settle();
}

QString TestModel::getText(const QString &name) const
{
    // The first character sits in the highest byte: 0x41424344 reads "ABCD" on any machine. The
    // text is always four characters long, zero bytes included.
    const qint32 characters = qToBigEndian(get(name));
    return QString::fromLatin1(reinterpret_cast<const char *>(&characters), sizeof characters);
}

void TestModel::setText(const QString &name, const QString &text)
{
    set(name, Console::packCharacters(text));
}

void TestModel::bind(QObject *root, int channel)
{
    m_model->MAPI_bindObject(root, channel);
    settle();
}

void TestModel::settle()
{
    const QDeadlineTimer deadline(kPatienceMs);
    // Only rounds without a notification count, and they must follow each other: one in the third
    // round sets the count back to zero, and three more quiet ones are needed.
    for (int quiet = 0; quiet < kQuietRounds;) {
        // Handles no events while it sleeps, so the flags must be cleared by another thread.
        while (m_model->hasFlags() && !deadline.hasExpired())
            QThread::usleep(100);
        // On failure this leaves settle() alone; the calling method and the test continue.
        ASSERT_FALSE(deadline.hasExpired()) << "The model does not come to rest";

        const int before = m_model->notifications;
        QCoreApplication::processEvents();
        quiet = m_model->notifications == before ? quiet + 1 : 0;
    }
}

void TestModel::undo()
{
    m_model->MAPI_performUndoRedo(true);
    settle();
}

void TestModel::redo()
{
    m_model->MAPI_performUndoRedo(false);
    settle();
}

void TestModel::setOnline(bool online)
{
    m_model->MAPI_setOnline(online ? IMemAPI::kOnlineFully : 0);
    settle();
}

const std::vector<TParamInfo> &TestModel::writes() const
{
    // A live reference: later writes appear in it, and clearWrites() empties it.
    return m_model->writes;
}

void TestModel::clearWrites()
{
    m_model->writes.clear();
}

QByteArrayList TestModel::sentMessages() const
{
    // The list is copied under the lock that MAPI_sendMessage() takes to append.
    const TMemLock lock(api());
    return m_model->messages;
}

void TestModel::feedMeter(const QString &name, int level, int peak)
{
    // A negative peak stands for no peak of its own: level 300 with peak -1 is fed as 300 and 300.
    feed(name, Console::meterReading(level, peak < 0 ? level : peak));
}

void TestModel::feedTimeCode(int hours, int minutes, int seconds, int frames)
{
    feed("00kSetupLocTimeMMC", {quint8(hours), quint8(minutes), quint8(seconds), quint8(frames)});
}

void TestModel::feed(const QString &name, Console::Reading reading)
{
    m_model->feedReading(toAddress(address(name)), reading);
    settle();
}
