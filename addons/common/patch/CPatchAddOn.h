#pragma once

#include "addons/common/CAddOn.h"
#include "addons/common/patch/CPatchForm.h"

namespace Patch {

/// The plug-in object of a patch editor, whose window is a CPatchForm. GUI thread only.
class CPatchAddOn : public CAddOn
{
protected:
    using CAddOn::CAddOn;

    /// The one view, without a menu item: it is reached through the tab window.
    static QList<EditorInfo> page(const QString &caption)
    {
        return {{.caption = caption, .flags = 0}};
    }

    QWidget *createWindow(int index) override
    {
        auto *form = qobject_cast<CPatchForm *>(CAddOn::createWindow(index));
        if (form)
            form->setServices(services());
        return form;
    }
};

} // namespace Patch
