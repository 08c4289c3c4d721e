#pragma once

#include "console/parameters/Reading.h"
#include "memapi/TMemProxy.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <thread>

inline void send(TMemProxy &meter, int level, int peak = 0)
{
    meter.process(Console::meterReading(level, peak).data(), kOpNotify, 0);
}

/// Returns with the hand-off to the GUI thread still queued.
inline void sendFromAnotherThread(TMemProxy &meter, int level)
{
    std::thread([&] { send(meter, level); }).join();
}

/// Shows a widget and records what is repainted of it from then on.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget &widget)
    {
        widget.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&widget));
        QCoreApplication::processEvents();
        widget.installEventFilter(this);
    }

    QRegion take()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_painted, {});
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QRegion m_painted;
};
