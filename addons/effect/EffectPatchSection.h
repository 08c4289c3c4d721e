#pragma once

#include "addons/common/CPanel.h"

#include <array>

class CNameEditor;
class CPopup;
class IMemAPI;
class TNameObserver;

/// The inputs or the outputs of an effect unit: for left and right a meter, the patch, and the
/// name of the channel at the patch's other end. GUI thread only.
class EffectPatchSection : public CPanel
{
    Q_OBJECT

public:
    enum Direction { Input, Output };

    EffectPatchSection(QWidget *parent, Direction direction);

    /// Adds the observers and the confirmations. The observers are bound with the window.
    void observe(IMemAPI &api);

private:
    struct Side
    {
        CPopup *popup = nullptr;
        CNameEditor *name = nullptr;
        TNameObserver *nameObserver = nullptr;
    };

    void showName(IMemAPI &api, const Side &side, int patch);
    void setLabelColor(int patch, CPopup *popup) const;

    Direction m_direction;
    std::array<Side, 2> m_sides;
};
