#pragma once

#include "platform/Com.h"

#include <QUuid>
#include <QVariant>

class QDataStream;
class QSettings;

/// The preference keys that have a meaning here. The integer keys 1 to 4, 10 and 14 to 22 and the
/// text keys 11 and 12 are only kept, for whoever reads them.
enum EPreferenceKey : int {
    /// The console's device number, 0 to 7.
    ePrefMidiChannel = 0,

    // These four are held by the console.
    ePrefPatchConfirmation = 5,
    ePrefStoreConfirmation = 6,
    ePrefRecallConfirmation = 7,
    ePrefStealPatchConfirmation = 13,

    // Port identities, as QUuid text with braces.
    ePrefInputPort = 8,
    ePrefOutputPort = 9,

    ePrefWorkspaceRed = 23,
    ePrefWorkspaceGreen = 24,
    ePrefWorkspaceBlue = 25,

    /// Where the dialogs for session files start.
    ePrefWorkingFolder = 1025,
};

/// The editor's preferences: numbered integers and texts. It is not counted, and lives as long as
/// the component. It may be called on any thread.
class IPrefsQuery
{
public:
    /// The stored value, else the key's default, else an invalid variant.
    virtual QVariant value(int key) = 0;
    /// The identity of the preferred MIDI input or output port.
    virtual QUuid portId(bool output) = 0;
    virtual HRESULT setValue(int key, const QVariant &value) = 0;
    /// Queries the host's site for IID_IMPHostPreferences.
    virtual HRESULT hostInterface(void **out) = 0;
    /// Writes the preferences that travel with a session, those that have been set.
    virtual HRESULT saveToStream(QDataStream *stream, bool withPorts) = 0;
    /// The ports are taken over only when `withPorts` is 1.
    virtual HRESULT loadFromStream(QDataStream *stream, int withPorts) = 0;
    /// Also writes the four keys that the console holds into the console.
    virtual HRESULT loadSettings(QSettings *settings) = 0;
    virtual HRESULT saveSettings(QSettings *settings) = 0;
    /// Switches between two independent sets of values.
    virtual HRESULT useAlternateSet(bool alternate) = 0;

protected:
    ~IPrefsQuery() = default;
};
