#pragma once

#include "utilities/IConfirmUserAction.h"

#include <QObject>

class CPopup;
class IMemAPI;

namespace OutputPortAttHelpers {

/// Asks before a popup moves an output port to another source, if the preferences say so. The
/// question stands over its parent, with which it ends. GUI thread only.
class PatchConfirm : public QObject, public NS_Utilities::IConfirmUserAction
{
public:
    /// `number` is the port's row or, for the output of a card, its slot; both count from 0.
    PatchConfirm(IMemAPI *api, QObject *parent, int number)
        : QObject(parent), m_api(api), m_number(number)
    {}

    HRESULT confirm(QWidget *popup, int currentValue, int proposedValue) override;

private:
    bool mustAsk(int currentValue, int proposedValue) const;
    QString portName(const CPopup &popup) const;

    IMemAPI *m_api;
    int m_number;
};

} // namespace OutputPortAttHelpers
