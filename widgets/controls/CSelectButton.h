#pragma once

#include "widgets/Export.h"
#include "widgets/controls/COnOffButton.h"

#include <QPointer>

class CSimpleNotifier;

/// A channel's select key. All such keys share one parameter, on channel 0, which holds the number
/// of the selected channel. A key is on while that number is its own, and blinks while it is that
/// of the other half of its pair. GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CSelectButton : public COnOffButton
{
    Q_OBJECT
    Q_PROPERTY(uint selBaseOffset READ selBaseOffset WRITE setselBaseOffset)

public:
    explicit CSelectButton(QWidget *parent = nullptr, const char *name = nullptr);
    ~CSelectButton() override;

    /// Added to the bound channel to give the key's number, from the next connection on.
    uint selBaseOffset() const { return m_selBaseOffset; }
    bool blinkingMode() const override { return bool(m_blinkConnection); }

    void process(const quint8 *rawData, int operation, quint32 extra) override;
    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    void handleStateChanged(int state) override;
    void pairModeChanged(int mode);
    void checkBlinkState();
    void doBlink();
    void stopBlinking();
    void setselBaseOffset(uint offset) { m_selBaseOffset = quint16(offset); }

private:
    quint16 m_selectValue = 0x7FFF;
    quint16 m_selBaseOffset = 0;
    bool m_paired = false;
    QPointer<CSimpleNotifier> m_pairNotifier;
    QMetaObject::Connection m_blinkConnection;
};
