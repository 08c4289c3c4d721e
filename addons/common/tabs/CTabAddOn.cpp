/*
 * Leads the one-based views of an add-on to the zero-based pages of one CTabForm window, and
 * describes their menu items.
 */
#include "addons/common/tabs/CTabAddOn.h"

#include "addons/common/tabs/CTabForm.h"

#include <QStringList>

using NSTabCommon::CTabForm;

HRESULT CTabAddOn::showView(QWidget *window, int index)
{
    if (!isOwnWindow(window))
        return E_FAIL;
    static_cast<CTabForm *>(window)->showPage(index - 1);
    return S_OK;
}

QWidget *CTabAddOn::createWindow(int index)
{
    auto *window = static_cast<CTabForm *>(CAddOn::createWindow(index));
    // The services come first: start may show a page, and without them createPage returns at once
    // and leaves it empty.
    window->setServices(services());
    window->start(index - 1);
    return window;
}

EditorInfo CTabAddOn::view(const Menu &menu, int index, const QString &item)
{
    const bool first = index == 1;
    // With a menu position of 20, item 2 stands at 22 and has no accelerator.
    return {.caption = QString(menu.caption).replace("%1", item),
            .menuPath = QStringList{"&Windows", menu.title, item}.join(kMenuPathSeparator),
            .accelerator = first ? menu.accelerator : "",
            .groupPosition = kWindowsMenu,
            .itemPosition = quint16(menu.position + index),
            .flags = first ? menu.firstItemFlags : quint16(eSingleInstance),
            .windowTag = menu.windowTag,
            .viewIndex = 1};
}
