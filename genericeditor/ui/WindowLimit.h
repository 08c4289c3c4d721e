#pragma once

#include "platform/GuiResources.h"

class QString;
class QWidget;

/// Keeps the process clear of the window system's handle quotas. It may be made on any thread, and
/// is used on the GUI thread.
class WindowLimit
{
public:
    /// True while there is room for another editor window.
    bool checkHandleQuota() const;

    /// Tells the user that there is none, unless another dialog has the user's attention.
    static void warn(QWidget *parent, const QString &caption);

private:
    const GuiResources m_quotas = guiResourceQuotas();
};
