#pragma once

#include "console/ConsoleModel.h"

#include <QByteArray>

#include <functional>

/// A console model whose incoming MIDI goes to a listener, on the thread that delivers it.
class ListeningModel : public Console::ConsoleModel
{
public:
    ListeningModel() { ConsoleModel::initialize(); }

    HRESULT MAPI_readMIDIFromPort(int /*port*/, const void *data, int length, bool /*complete*/,
                                  bool /*option*/) override
    {
        listener(QByteArray(static_cast<const char *>(data), length));
        return S_OK;
    }

    std::function<void(const QByteArray &body)> listener;
};
