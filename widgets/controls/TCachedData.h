#pragma once

#include "widgets/Export.h"

#include <QString>

/// The images and settings of a widget, in a record that widgets of one name can share through a
/// `TCacheServer`. GUI thread only.
struct CORVEX2_WIDGETS_EXPORT TCachedData
{
    virtual ~TCachedData() = default;

    /// How many widgets have taken the record from a server.
    int useCount = 0;
    /// The widget's name at its construction.
    QString cacheKey;
};
