#pragma once

// Builds the controls of an add-on effect from its layout table. GUI thread only.

#include "addons/common/effect/EffectLayout.h"

#include <QColor>
#include <QString>

class CDial;
class CLabelDisplay;
class CPixmapMeter;
class QWidget;

/// The named address of a unit's parameter; `number` counts from 1.
QString effectParameter(int number);
/// The named addresses of a unit's level and gain-reduction streams; `number` counts from 1.
QString levelStream(int number);
QString reductionStream(int number);

struct DialAndDisplay
{
    CDial *dial = nullptr;
    CLabelDisplay *display = nullptr;
};

DialAndDisplay addDial(QWidget *parent, const EffectLayout::Dial &layout,
                       const QColor &displayGround = Qt::black);

CPixmapMeter *addMeter(QWidget *parent, const EffectLayout::Meter &layout,
                       const QString &address = {});
