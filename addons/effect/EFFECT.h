#pragma once

#include "addons/common/CForm.h"
#include "addons/effect/Layout.h"
#include "addons/effect/TapTempo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <array>

class CDial;
class COnOffButton;
class CPopup;
class CValueRangeProxy;
class QLabel;
class QProgressBar;
class QStackedWidget;
class SorrelIMemAPI;

/// The editor of one effect unit. It follows the unit that is selected on the console, unless it
/// is locked and so keeps a unit of its own. Its page of parameters is rebuilt from the model's
/// description of the unit's effect. GUI thread only.
class EFFECT : public CForm
{
    Q_OBJECT

public:
    explicit EFFECT(bool locked, QWidget *parent = nullptr);

    bool isLocked() const { return m_locked; }
    COnOffButton *libraryButton() const { return button("library_button"); }
    /// Does what the unit's button does. Units count from 0.
    void selectUnit(int unit);

signals:
    void elapsedBPM(int tempo);
    /// The console has selected another unit, whether or not the window follows.
    void unitChanged();
    void closePatchConfirmDialog();

protected:
    void bindTo(IMemAPI &api) override;
    HRESULT saveState(QVariant *state) override;
    HRESULT restoreState(const QVariant *state) override;
    void languageChange() override;
    void showEvent(QShowEvent *event) override;

private:
    struct GenericDial
    {
        CDial *dial = nullptr;
        QLabel *name = nullptr;
        QLabel *value = nullptr;
    };

    void buildHead(QWidget *main);
    void buildGenericArea(QWidget *main);
    void buildSpecificArea(QWidget *main);
    void buildButtons();
    COnOffButton *button(const QString &name) const;
    /// Null unless the model knows effect units, and is being observed.
    SorrelIMemAPI *effects() const;

    void postInitialize(IMemAPI &api);
    void connectSelectionProxy();
    void announceUnit();

    void updateUnitChange();
    void performUnitChange();
    void describeSlot(SorrelIMemAPI &api, int place);
    void endGestures();
    void showAvailability();

    void handle_popupTypeChange(int type);
    void stripNumber();
    void tapTime();
    void FreezeRecEvent();
    void FreezePlayEvent(bool pressed);
    void handle_EQ913doFlat();

    const bool m_locked;
    /// The unit that has been asked for.
    CValueRangeProxy *m_unitProxy = nullptr;
    /// The unit on show, which every control acts on, and its type. They follow with a rebuild.
    int m_unit = 0;
    int m_rawType = -1;
    QTimer m_rebuildTimer;

    QElapsedTimer m_tapTimer;
    TapTempo m_tapTempo;

    std::array<COnOffButton *, Layout::kUnits> m_unitButtons{};
    CPopup *m_typePopup = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_routing = nullptr;
    QWidget *m_genericArea = nullptr;
    QLabel *m_notice = nullptr;
    std::array<GenericDial, Layout::kGenericDials> m_dials;
    /// By the slot that shows or hides them.
    QHash<int, QWidget *> m_groups;
    QStackedWidget *m_reductionPages = nullptr;
    QProgressBar *m_freezeProgress = nullptr;
};
