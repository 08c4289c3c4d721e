#pragma once

#include "host/HostWindow.h"
#include "memapi/IMemAPI.h"
#include "simulator/Simulator.h"

/// The whole program, online with its simulated console. GUI thread only.
struct RunningEditor
{
    RunningEditor();

    IMemAPI &api() const;

    Console::Simulator simulator;
    HostWindow window;
};
