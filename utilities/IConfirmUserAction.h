#pragma once

#include "platform/Com.h"

class QWidget;

namespace NS_Utilities {

/// Asked by a popup, on the GUI thread, before it writes the user's pick. The popup does not own
/// it.
class IConfirmUserAction
{
public:
    /// S_OK lets the change go ahead; anything else vetoes it.
    virtual HRESULT confirm(QWidget *popup, int currentValue, int proposedValue) = 0;

protected:
    ~IConfirmUserAction() = default;
};

} // namespace NS_Utilities
