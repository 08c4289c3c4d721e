#pragma once

// What a console would say, for TestSite::receive(). Link `corvex2_console` to use it. Any thread.

#include "console/link/Protocol.h"
#include "memapi/Address.h"
#include "memapi/IMemAPIxtnd.h"

namespace ConsoleMessages {

inline QByteArray fromConsole(Console::Protocol::Body body)
{
    using namespace Console::Protocol;
    return encode({.sender = Sender::Console, .body = std::move(body)});
}

/// Takes the editor online.
inline QByteArray presence()
{
    return fromConsole(
        Console::Protocol::Presence{QStringList(IMemAPIxtnd::kVersionStringCount, "1.0")});
}

inline QByteArray change(const TSingleBaseAddress &address, int value)
{
    return fromConsole(Console::Protocol::ChangeBatch{
        .values = {{{address.element, address.index, address.channel}, value}}});
}

} // namespace ConsoleMessages
