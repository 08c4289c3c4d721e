#pragma once

#include "host/HostWindow.h"
#include "simulator/Simulator.h"

#include <QImage>

class IMemAPI;

/// Runs the editor with the example show, online with the simulated console, and takes pictures of
/// it. Throws std::runtime_error when it cannot. GUI thread only.
class Photographer
{
public:
    explicit Photographer(const QString &componentFile);

    /// "window:ITEM" is the window that this menu item opens. "desk:ITEM,ITEM..." is the whole
    /// program with these windows open.
    QImage take(const QString &link);

private:
    IMemAPI &model() const;
    /// Returns the frame of the window that the item opens.
    QWidget *pick(const QString &item);
    void closeAll();

    Console::Simulator m_simulator;
    HostWindow m_window;
};
