#pragma once

#include "addons/common/CPanel.h"
#include "platform/Com.h"

class IMemAPI;

/// The widgets and handlers of an editor window. A form's constructor builds the widgets with
/// their named addresses and calls languageChange(); TEditorWindow makes an editor of it, and
/// calls the hooks below. GUI thread only.
class CForm : public CPanel
{
    Q_OBJECT

public:
    /// Null until the window has been given the console model.
    virtual IMemAPI *memAPI() const { return nullptr; }

protected:
    CForm(QWidget *parent, const QString &name);

    /// Called once for each console model. Binds every widget with channel 0.
    virtual void bindTo(IMemAPI &api);

    /// The form's own state in a saved layout. Either pointer may be null.
    virtual HRESULT saveState(QVariant * /*state*/) { return E_NOTIMPL; }
    virtual HRESULT restoreState(const QVariant * /*state*/) { return E_NOTIMPL; }

    /// Sets the caption and the fixed texts. Never an address: that would unbind its widget.
    virtual void languageChange() {}

    void changeEvent(QEvent *event) override;
};
