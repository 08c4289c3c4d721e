/*
 * Keeps a text field and a packed name in memory in step, in both directions. Text goes from the
 * field through setName(), which packs it, writes it as one batch and announces it. A change in
 * memory reaches process(), which merely schedules emitChanges(); that reads the name again and
 * emits it. m_emissionPending merges the changes that arrive before the emission, and m_name holds
 * the last name read or set, against which setName() compares.
 */
#include "memapi/TNameObserver.h"

#include "memapi/H_Guard.h"
#include "memapi/TBatchWrite.h"
#include "memapi/TMemLock.h"
#include "utilities/BasicHelpers.h"

#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kCharsPerValue = 4;
constexpr int kBitsPerChar = 8;
constexpr char16_t kLastLatin1 = 0xFF;

/// The four characters of \a text from \a first on, padded with spaces.
int pack(const QString &text, int first)
{
    // The first character ends in the highest byte: "AB" gives 0x41422020, its two missing
    // characters filled with the space, 0x20.
    quint32 packed = 0;
    for (int position = first; position < first + kCharsPerValue; ++position) {
        const char16_t code = position < text.size() ? text.at(position).unicode() : u' ';
        // A code above 0xFF would spill into the bits of the character before it, so it becomes 0.
        packed = packed << kBitsPerChar | (code <= kLastLatin1 ? code : 0);
    }
    return int(packed);
}

/// Appends the characters of \a value; false when one of them ends the name.
bool unpack(int value, QString &text)
{
    // The shifts run 24, 16, 8, 0, so 0x41420000 appends A and B and then stops with false.
    for (int shift = (kCharsPerValue - 1) * kBitsPerChar; shift >= 0; shift -= kBitsPerChar) {
        const auto code = char(quint32(value) >> shift);
        if (code == 0)
            return false;
        text += QLatin1Char(code);
    }
    return true;
}

/// Connects two members given as SIGNAL() and SLOT() texts, if their objects have them.
void connectIfPresent(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    // SIGNAL() and SLOT() put a digit before the signature, which member + 1 skips; testing first
    // avoids Qt's warning about an unknown member.
    const auto has = [](const QObject *object, const char *member) {
        return object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(member + 1))
               >= 0;
    };
    if (has(sender, signal) && has(receiver, slot))
        QObject::connect(sender, signal, receiver, slot);
}

} // namespace

TNameObserver::TNameObserver(QObject *parent, const QString &namedAddress, int, int nChars)
    : QObject(parent), m_valueCount(nChars / kCharsPerValue)
{
    TMemProxy::setNamedAddress(namedAddress);
}

TNameObserver::~TNameObserver()
{
    cutConnections();
}

TNameObserver *TNameObserver::CreateAndConnect(QObject *edit, const QString &namedAddress,
                                               bool longName)
{
    if (!edit)
        return nullptr;
    auto *observer =
        new TNameObserver(edit, namedAddress, 0, longName ? kLongNameLength : kShortNameLength);
    const char *store = longName ? SLOT(setLongNameFromParent()) : SLOT(setShortNameFromParent());
    connectIfPresent(edit, SIGNAL(returnPressed()), observer, store);
    connectIfPresent(edit, SIGNAL(acceptEdit()), observer, store);
    connectIfPresent(edit, SIGNAL(abortEdit()), observer, SLOT(reloadValues()));
    connectIfPresent(observer, SIGNAL(nameChange(QString)), edit, SLOT(setText(QString)));
    return observer;
}

void TNameObserver::connectMemAPI()
{
    if (!NS_Utilities::mainThreadRunning() || !connected || !isBound())
        return;
    // A name spans several parameters, so each needs its own key: 16 characters make 4 values, at
    // index to index + 3.
    for (int n = 0; n < m_valueCount; ++n)
        memAPI->MAPI_registerObserver(this, withIndex(index + n).key());
    // Reading now makes getName() right at once, while the field hears of it later.
    doReloadValues();
    scheduleEmission();
}

void TNameObserver::disconnectMemAPI()
{
    if (connected && isBound()) {
        for (int n = 0; n < m_valueCount; ++n)
            memAPI->MAPI_unregisterObserver(this, withIndex(index + n).key());
    }
    connected = false;
}

void TNameObserver::process(const quint8 *, int operation, quint32)
{
    if (operation == kOpNotify && isBound())
        scheduleEmission();
}

void TNameObserver::reloadValues()
{
    process(nullptr, kOpNotify, 0);
}

void TNameObserver::setName(bool isShort, const QString &text)
{
    const int values = (isShort ? kShortNameLength : kLongNameLength) / kCharsPerValue;
    // A short name needs an observer of exactly 1 value, a long one at least 4.
    const bool fits = isShort ? m_valueCount == values : m_valueCount >= values;
    // Blanks at the end are only padding: with or without them, it is the same name.
    const int length = values * kCharsPerValue;
    if (!fits || text.leftJustified(length) == m_name.leftJustified(length))
        return;

    m_name = text;
    if (isBound()) {
        const TBatchWrite batch(*memAPI, address());
        for (int n = 0; n < values; ++n)
            memAPI->writeValue(withIndex(index + n), pack(text, n * kCharsPerValue));
    }
    announce(isShort);
}

void TNameObserver::setShortNameFromParent()
{
    setNameFromParent(true);
}

void TNameObserver::setLongNameFromParent()
{
    setNameFromParent(false);
}

void TNameObserver::setNameFromParent(bool isShort)
{
    // setName() emits nameChange(), whose receiver may delete the field, hence the second test.
    const QPointer<QLineEdit> edit = qobject_cast<QLineEdit *>(parent());
    if (edit)
        setName(isShort, edit->text());
    if (edit)
        edit->clearFocus();
}

void TNameObserver::doReloadValues()
{
    if (!isBound())
        return;
    // Another thread must not change the name between two of its values.
    const TMemLock lock(memAPI);
    m_name.clear();
    for (int n = 0; n < m_valueCount; ++n) {
        if (!unpack(memAPI->readValue(withIndex(index + n)), m_name))
            break;
    }
}

void TNameObserver::scheduleEmission()
{
    // A true result means that an emission is already queued, and it will read the newest name.
    if (m_emissionPending.exchange(true))
        return;
    H_Guard::post(this,
                  [](QObject *target) { static_cast<TNameObserver *>(target)->emitChanges(); });
}

void TNameObserver::emitChanges()
{
    // Cleared before the read, so that a change arriving during it schedules another emission.
    m_emissionPending = false;
    // The field may have been given another text since the observer let go of its name.
    if (!connected)
        return;
    doReloadValues();
    announce(m_valueCount < 2);
}

void TNameObserver::announce(bool isShort)
{
    // A receiver may delete the observer.
    const QPointer<TNameObserver> alive(this);
    // A receiver of the first signal may delete the observer or set another name; the copy stays
    // valid and unchanged.
    const QString name = m_name;
    emit nameChange(isShort, name);
    if (alive)
        emit nameChange(name);
}
