/*
 * Answers preference queries from a map in memory, except for four confirmation switches, which
 * are read and written as console parameters through the model. inConsole() makes that choice for
 * value() and setValue() alike. The streams carry the map alone, so they neither save nor restore
 * the four switches.
 */
#pragma once

#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"

#include <QDataStream>
#include <QMap>

/// Preferences in memory, for a model without the component. Like the real ones, they leave the
/// four confirmation switches to the console.
class TestPreferences final : public IPrefsQuery
{
public:
    explicit TestPreferences(IMemAPI &api) : m_api(api) {}

    QVariant value(int key) override
    {
        const TSingleBaseAddress held = inConsole(key);
        // A key that was never set gives an invalid QVariant.
        return held.isReady() ? m_api.readValue(held) : m_values.value(key);
    }

    HRESULT setValue(int key, const QVariant &value) override
    {
        if (const TSingleBaseAddress held = inConsole(key); held.isReady())
            return m_api.writeValue(held, value.toInt());
        m_values[key] = value;
        return S_OK;
    }

    QUuid portId(bool output) override
    {
        // A port that was never set comes out as a null QUuid.
        return QUuid(value(output ? ePrefOutputPort : ePrefInputPort).toString());
    }

    HRESULT saveToStream(QDataStream *stream, bool) override
    {
        *stream << m_values;
        return S_OK;
    }

    // Reading replaces the whole map; keys missing from the stream are gone afterwards.
    HRESULT loadFromStream(QDataStream *stream, int) override
    {
        *stream >> m_values;
        return S_OK;
    }

    HRESULT saveSettings(QSettings *) override
    {
        // Nothing is stored; a test reads the count to see that saving was requested.
        ++timesSaved;
        return S_OK;
    }

    HRESULT loadSettings(QSettings *) override { return E_NOTIMPL; }
    HRESULT hostInterface(void **) override { return E_NOTIMPL; }
    HRESULT useAlternateSet(bool) override { return E_NOTIMPL; }

    int timesSaved = 0;

private:
    static TSingleBaseAddress inConsole(int key)
    {
        // ePrefPatchConfirmation, for example, becomes element 146, index 0, channel 11. Other
        // keys get an unset channel, so isReady() fails and the map is used.
        static const QMap<int, int> channels = {{ePrefStoreConfirmation, 9},
                                                {ePrefRecallConfirmation, 10},
                                                {ePrefPatchConfirmation, 11},
                                                {ePrefStealPatchConfirmation, 12}};
        return {146, 0, channels.value(key, TSingleBaseAddress::kUnset)};
    }

    // Not owned: the model must outlive the preferences.
    IMemAPI &m_api;
    QMap<int, QVariant> m_values;
};
