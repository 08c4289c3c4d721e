#pragma once

// Everything that a painter uses.
#include "artwork/paint/Ball.h"
#include "artwork/paint/Button.h"
#include "artwork/paint/Fader.h"
#include "artwork/paint/Knob.h"
#include "artwork/paint/Lamp.h"
#include "artwork/paint/Legend.h"
#include "artwork/paint/Meter.h"
#include "artwork/paint/Panel.h"
#include "artwork/paint/Pictures.h"
#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"
#include "artwork/theme/Theme.h"

#include <QPainter>

/// Each `painter/` folder defines this function; the generator calls it once, during the build.
void paintPictures(Art::Pictures &pictures);
