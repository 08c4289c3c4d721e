#pragma once

#include "addons/common/CForm.h"

#include <QList>

class CLabelDisplay;
class CPopup;
class StateDisplayWidget;

/// The console's preference switches, its software versions and the state of its backup battery.
/// GUI thread only.
class Preference : public CForm
{
    Q_OBJECT

public:
    explicit Preference(QWidget *parent = nullptr);

public slots:
    void slotUpdateBattery(int reading);
    /// The console's system version is watched, but its texts come with softVersionChanged().
    void slotSystemVersionChanged(int /*version*/) {}
    void slotSoftVersionChanged() { updateVersionLabels(); }
    void slotOnlineChanged(bool online);

protected:
    void bindTo(IMemAPI &api) override;
    void languageChange() override;

private:
    void addDcaMuteTarget();
    void addWarningPages();
    void addVersionLabels();
    void addBattery();

    void updateVersionLabels();

    CPopup *m_dcaMuteTargetPopup = nullptr;
    StateDisplayWidget *m_batteryDisplay = nullptr;
    /// In the order of Layout::kVersions.
    QList<CLabelDisplay *> m_versionLabels;
};
