#pragma once

#include "addons/common/CForm.h"
#include "addons/outputportAtt/PortRow.h"

#include <QList>

class QStackedWidget;
class SlotAtt;

/// The source, phase and attenuation of every output port: the console's own on one pair of
/// pages, those of its card slots on the other. GUI thread only.
class OutputPortAtt : public CForm
{
    Q_OBJECT

public:
    enum DisplayMode { OutputMode, SlotMode };

    explicit OutputPortAtt(QWidget *parent = nullptr);

    /// A mode that does not exist changes nothing.
    void setDisplayMode(int mode);

protected:
    void bindTo(IMemAPI &api) override;
    HRESULT saveState(QVariant *) override { return E_FAIL; }
    HRESULT restoreState(const QVariant *) override { return E_FAIL; }
    void languageChange() override;

private:
    void addModeButtons();
    QStackedWidget *addStack(const QString &name, const QRect &geometry);
    void addOutputPages();
    void addSlotPages();

    void postInitialize();
    void reloadSources();
    SlotAtt *createSlotAtt(QWidget *placeholder, int slotIndex);

    /// By display mode.
    QList<COnOffButton *> m_modeButtons;
    QStackedWidget *m_pageStackL = nullptr;
    QStackedWidget *m_pageStackR = nullptr;
    QLabel *m_mixOutLabel = nullptr;
    QList<PortRow> m_twoTrackRows;
    QList<PortRow> m_mixOutRows;
    QList<QWidget *> m_slotPlaceholders;
};
