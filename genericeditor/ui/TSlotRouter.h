#pragma once

#include "genericeditor/com/TAddOnDescriptor.h"
#include "utilities/BasicHelpers.h"

#include <QObject>

/// Stands behind one menu item, and says which view of which add-on was picked. GUI thread only.
class TSlotRouter : public QObject
{
    Q_OBJECT

public:
    TSlotRouter(TAddOnDescriptor *addOn, quint32 index, QObject *parent)
        : QObject(parent), m_addOn(addOn), m_index(index)
    {}

public slots:
    void menuActionRouter()
    {
        emit trigger_editor_helper(m_index, m_addOn, quint32(NS_Utilities::modifierState()));
    }

signals:
    void trigger_editor_helper(quint32 index, TAddOnDescriptor *addOn, quint32 modifiers);

private:
    TAddOnDescriptor *const m_addOn;
    const quint32 m_index;
};
