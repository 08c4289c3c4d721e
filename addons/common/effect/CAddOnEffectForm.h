#pragma once

#include "addons/common/CForm.h"

/// The window of an effect that has a face of its own. It is locked to one effect unit, and closes
/// when that unit stops running the effect. Its object name is the name by which the console model
/// knows the effect. GUI thread only, except for effectChanged().
class CAddOnEffectForm : public CForm
{
    Q_OBJECT

public:
    static constexpr int kUnitCount = 8;

    /// Counts from 0.
    int lockedUnit() const { return m_unit; }
    /// Binds the window to that unit. The caption names the first unit for good.
    void lockToUnit(IMemAPI &api, int unit);

public slots:
    /// Closes the window unless its unit runs the effect. A hidden window is spared.
    void effectChanged();
    void numActiveFxChanged(int count);

protected:
    CAddOnEffectForm(const QString &name, const QString &caption, QSize size);

    /// Binding shows every bound widget, so a form that hides some hides them again here.
    virtual void unitBound(IMemAPI & /*api*/) {}
    /// Whether the unit's meters are switched to record.
    bool metersRecord(IMemAPI &api) const;

    void bindTo(IMemAPI &api) override;
    HRESULT saveState(QVariant *state) override;
    HRESULT restoreState(const QVariant *state) override;

private:
    void bindUnit(IMemAPI &api);
    void lockCaption();
    bool isOnShow() const;

    int m_unit = 0;
    int m_typeCode = -1;
    bool m_captionLocked = false;
};
