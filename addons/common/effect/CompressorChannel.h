#pragma once

#include "addons/common/effect/EffectLayout.h"

#include <QString>

class COnOffButton;
class QWidget;
class StateDisplayWidget;

/// Puts the controls of one compressor channel on a form, which owns them. GUI thread only.
class CompressorChannel
{
public:
    /// Channel `index` lies that many channels from the top. `suffix` ends its object names.
    CompressorChannel(QWidget *form, int index, QString suffix);

    /// What every channel has: the dials, the knee and the gain-reduction meter.
    void addControls(const QString &kneeDisplayName) const;

    /// `row` counts from the first level meter, and `stream` from 1.
    void addLevelMeter(const QString &nameEnding, int row, int stream) const;
    StateDisplayWidget *addLamps(const QString &name, const QRect &geometry,
                                 const EffectLayout::Strip &strip, int parameter) const;
    /// A key that does not latch.
    COnOffButton *addKey(const QString &name, const QRect &geometry,
                         const QString &address = {}) const;

private:
    QRect placed(const QRect &geometry) const;
    void adopt(QWidget *widget) const;

    QWidget *m_form;
    int m_index;
    QString m_suffix;
};
