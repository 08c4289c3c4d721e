#pragma once

#include "tools/gallery/Sheet.h"

#include <QMap>
#include <QString>

namespace Gallery {

/// A page adds itself to the gallery by defining one of these at namespace scope.
struct Page
{
    using Builder = void (*)(Sheet &sheet);

    Page(const char *title, Builder build) { all().insert(QString::fromUtf8(title), build); }

    /// By title.
    static QMap<QString, Builder> &all()
    {
        static QMap<QString, Builder> pages;
        return pages;
    }
};

} // namespace Gallery
