#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QWidget>

#include <atomic>
#include <optional>
#include <span>

/// What the meters share: they ask the model for a stream of readings instead of observing a
/// parameter, and follow its online state. GUI thread, except for process(), which on any other
/// thread only stores the reading and posts.
///
/// A subclass calls stopStream() first in its destructor.
class CORVEX2_WIDGETS_EXPORT CStreamMeter : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    void connectMemAPI() override;
    void disconnectMemAPI() override;

    /// Asks for a repaint. The meters draw when they are painted, so the picture is not used.
    void updateErasePixmap(QPixmap * = nullptr) { update(); }
    virtual void repaintScreenPrimitive(QPainter &painter) = 0;

public slots:
    /// Forgets the reading, also one that is still on its way to the GUI thread.
    virtual void resetMeter();
    virtual void onlineChange(bool online);

protected:
    struct Reading
    {
        quint16 level = 0;
        quint16 peak = 0;
    };

    explicit CStreamMeter(QWidget *parent);

    /// Brings the display up to date with reading().
    virtual void showReading() = 0;
    /// Called when isOnline() has changed.
    virtual void onlineStateChanged() { resetMeter(); }

    /// None while the meter is at rest.
    std::optional<Reading> reading() const;
    void forgetReading() { m_reading = kAtRest; }
    /// Has the next reading shown even if it repeats the last one.
    void reconsiderNextReading() { m_outdated = true; }
    void setReadsPeak(bool readsPeak) { m_readsPeak = readsPeak; }

    bool isOnline() const { return m_online; }
    /// The model's ascending level codes; empty when not bound, for id 0 and for an unknown id.
    std::span<const quint16> consoleTable(int id) const;
    void stopStream();

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// No reading packs to this: a level code has 15 bits at most.
    static constexpr quint32 kAtRest = 0xffffffff;

    void request(bool on);

    std::atomic<quint32> m_reading = kAtRest;
    std::atomic<bool> m_outdated = false;
    std::atomic<bool> m_readsPeak = false;
    std::atomic<bool> m_onScreen = false;
    std::optional<TSingleBaseAddress> m_stream;
    bool m_online = false;
};
