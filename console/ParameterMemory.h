/*
 * Keeps the values, the pending flags and the undo history behind one lock, and answers the
 * parameter calls of the interface from them. A write or an undo step first changes the state;
 * publish() then raises flags, updates the history and calls the pure virtual hooks. Through these
 * hooks the derived class learns what happened without this class knowing of a worker or a
 * document. They run with the lock held, so they should be short.
 */
#pragma once

#include "console/DirtyFlags.h"
#include "console/Export.h"
#include "console/UndoHistory.h"
#include "console/parameters/ConsoleState.h"
#include "memapi/SorrelIMemAPI.h"
#include "platform/ComObject.h"

#include <atomic>

namespace Console {

// A declaration is enough, since this header uses just a pointer to it.
struct EffectType;

/// Who makes a write.
enum class Origin {
    User,    ///< Sent to the console, and recorded for undo.
    Undo,    ///< Sent to the console.
    Console, ///< Only shown.
    // With replaceAll(), this origin also cancels transmissions still pending.
    Session, ///< Only shown, and no reason to save.
};

/// The half of the console model that concerns parameters: their values, ranges, names, texts,
/// flags and history. Any thread, as IMemAPI says.
class CORVEX2_CONSOLE_EXPORT ParameterMemory : public ComObject<SorrelIMemAPI>
{
public:
    /// The one write path. False if any value was refused; the others are written all the same.
    bool write(std::vector<Assignment> values, Origin origin);
    /// Puts a whole session, or all that a console holds, in place; nothing before it can be
    /// undone.
    void replaceAll(std::vector<Assignment> values, Origin origin);

    // These two need the lock.
    const ConsoleState &state() const { return m_state; }
    // False for an address outside the table, so callers need not check it first.
    bool awaitsTransmission(Address address) const;

    short MAPI_elementCount(HRESULT *err = nullptr) override;
    int MAPI_indexCount(short element, HRESULT *err = nullptr) override;
    short MAPI_channelCount(short element, HRESULT *err = nullptr) override;
    int MAPI_getDefault(short element, short index, short channel, int kind = kNormalDefault,
                        HRESULT *err = nullptr) override;
    int MAPI_getMin(short element, short index, short channel, HRESULT *err = nullptr) override;
    int MAPI_getMax(short element, short index, short channel, HRESULT *err = nullptr) override;
    bool MAPI_pasteAllowed(short element, short index, short sourceIndex,
                           HRESULT *err = nullptr) override;

    int MAPI_getValue(short element, short index, short channel, int reserved = 0,
                      HRESULT *err = nullptr) override;
    // Goes through write() as Origin::User, and fails if the value is refused.
    HRESULT MAPI_setValue(short element, short index, short channel, int value, int tag,
                          bool transmit = true) override;
    int MAPI_writeTag(HRESULT *err = nullptr) override;

    HRESULT MAPI_stringList(int tableId, QStringList *out) const override;
    HRESULT MAPI_valueToText(short channel, int tableId, QString *text, QPixmap *pixmap, int value,
                             bool flag = false, short element = 0, short index = 0) override;
    int MAPI_numberToValue(int tableId, float number, HRESULT *err = nullptr) override;
    int MAPI_samplingFrequency(HRESULT *err = nullptr) override;
    // Fader positions are not converted here: both calls fail whatever they are given and leave
    // the output alone.
    HRESULT MAPI_faderValueFromPosition(int *, short, short, int) override { return E_NOTIMPL; }
    HRESULT MAPI_faderPositionFromValue(int *, short, short, int) override { return E_NOTIMPL; }

    HRESULT MAPI_parseNamedAddress(TParsedAddress *out, const QString *text) override;
    HRESULT MAPI_resolveAddressTable(TNamedParam *table) override;
    HRESULT MAPI_bindProxy(TMemProxy *proxy, int channel) override;
    HRESULT MAPI_bindObject(QObject *root, int channel) override;

    HRESULT MAPI_performUndoRedo(bool undo) override;
    // Stores nothing: it just checks the pointer.
    HRESULT MAPI_save4undo(TMemProxy *proxy) override;
    HRESULT MAPI_pushUndoObject(QBuffer *buffer) override;
    bool MAPI_undoAvailable() override;
    bool MAPI_redoAvailable() override;

    int MAPI_notifyMask(HRESULT *err = nullptr) override;
    int MAPI_transmitMask(HRESULT *err = nullptr) override;
    HRESULT MAPI_elementFlagged(short element, int mask) override;
    // E_FAIL stands for an unknown address, a clear flag or suspended notifications alike.
    HRESULT MAPI_testAndClearFlag(short element, short index, short channel, int mask,
                                  bool clear) override;
    HRESULT MAPI_readRawValue(int *out, short element, short index, short channel) override;

    int MAPI_remoteHeadAmpForPatch(int patchSource, short baseElement, short baseIndex,
                                   short channel, bool *unavailable, TSingleBaseAddress *out,
                                   HRESULT *err = nullptr) override;
    HRESULT MAPI_setRemoteHeadAmpForPatch(int patchSource, short baseElement, short baseIndex,
                                          short channel, int value) override;

    int MAPI_addOnEffectId(const char *name, int *type = nullptr, HRESULT *err = nullptr) override;
    HRESULT MAPI_effectShortName(int unit, QString *text) override;
    HRESULT MAPI_effectTypeName(QString *text, int type) override;
    HRESULT MAPI_changeEffectType(int typeNumber, int unit) override;
    HRESULT MAPI_effectParamInfo(qintptr &info, int &slot, QString &name, TSingleAddress &address,
                                 short &index, int unit, bool &shown) override;

protected:
    // Protected, because the class is a base to build on and its hooks have no body here.
    ParameterMemory();

    // Takes the lock itself, unlike the hooks below, which find it taken.
    void closeUndoStep();

    // Called under the lock.
    virtual void flagsRaised() const = 0;
    // Called at most once per published list of changes, however many kept parameters it holds.
    virtual void sessionEdited() = 0;
    // Called by replaceAll() for Origin::Session, ahead of the write.
    virtual void sessionReplaced() = 0;
    // A prompt to look at the history again, not a promise that it changed.
    virtual void historyTouched() = 0;

private:
    // The common end of write() and of an undo step; the lock must be held.
    void publish(const Changes &changes, Origin origin);
    ValueForm formOf(Address address, HRESULT *err) const;
    std::optional<Address> remoteHeadAmp(int patchSource, Address base) const;
    // The result is not the caller's to delete, and does not follow a later change of the unit's
    // type.
    const EffectType *typeOfUnit(int unit);

    const ParameterMap &m_map = ParameterMap::instance();
    ConsoleState m_state;
    // Has no lock of its own, so it is used under the model's.
    DirtyFlags m_flags;
    // Built from m_state and therefore declared after it, as members are constructed in order of
    // declaration.
    UndoHistory m_history{m_state};
    // Atomic because MAPI_writeTag() does not take the lock.
    std::atomic<int> m_lastTag = 0;
};

} // namespace Console
