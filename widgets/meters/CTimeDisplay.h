#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>

class CSimpleNotifier;

/// Shows the console's time code, and repaints no more often than its update frequency allows.
/// GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CTimeDisplay : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(int updateFrequency READ updateFrequency WRITE setUpdateFrequency)

public:
    struct alignas(4) TTimeCounterInfo
    {
        quint8 hours = 0;
        quint8 minutes = 0;
        quint8 seconds = 0;
        quint8 frames = 0;

        bool operator==(const TTimeCounterInfo &) const = default;
    };

    explicit CTimeDisplay(QWidget *parent = nullptr, const char *name = nullptr);
    ~CTimeDisplay() override;

    /// Repaints a second, at most.
    int updateFrequency() const;
    /// The text that was last painted.
    QString text() const { return m_text; }

    /// The first call shrinks the font to three quarters.
    QSize sizeHint() const override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    void setUpdateFrequency(int frequency) { m_updateFrequency = frequency; }
    /// Paints a changed counter, unless the last paint is too recent.
    void updateIfNeeded();
    /// The request is a lease: the console stops sending unless it is renewed.
    void postTimecodeRequest();
    /// The console's frame rate setting. The drop-frame rates show a dot after the frames.
    void setTimeCodeFormat(int format);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void shrinkFontOnce();
    int baselineOffset() const;

    std::atomic<TTimeCounterInfo> m_counter;
    std::atomic<bool> m_dirty = false;
    QString m_text;
    QTimer m_requestTimer;
    QElapsedTimer m_sincePaint;
    QPointer<CSimpleNotifier> m_frameRateNotifier;
    int m_updateFrequency = 0;
    int m_format = 0;
    bool m_fontShrunk = false;
};
