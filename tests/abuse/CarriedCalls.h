#pragma once

#include <QObject>

/// Knows whether a call carried to the GUI thread is running further up the stack, as a
/// reopening of the editor windows does while it lets other events through. GUI thread only.
class CarriedCalls : public QObject
{
public:
    CarriedCalls();
    ~CarriedCalls() override;

    bool running() const { return m_running > 0; }

protected:
    bool eventFilter(QObject *target, QEvent *event) override;

private:
    int m_running = 0;
};
