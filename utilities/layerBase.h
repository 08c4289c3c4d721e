#pragma once

#include "utilities/Export.h"

#include <QString>

class CLayerHandler;

/// A window made of layers that the user can fold away. In a mask, bit i is set when layer i is
/// shown. GUI thread only.
class CORVEX2_UTILITIES_EXPORT layerBase
{
public:
    virtual ~layerBase();

    /// Null past the last layer.
    virtual const char *layerName(int index) = 0;
    virtual bool isFolded(int index) = 0;
    virtual void setFolded(int index, bool folded) = 0;
    virtual void setMask(unsigned int mask) = 0;
    virtual unsigned int mask() = 0;
    /// The handler whose parent is this window.
    virtual CLayerHandler *layerHandler() = 0;

    /// Windows with the same name share their default layering.
    QString layerSetName;
};
