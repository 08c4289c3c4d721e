/*
 * Writes the number and the short effect name of each unit into its menu item, once at the start
 * and again whenever the menu is about to open.
 */
#include "addons/effect/EFFECTMenuHelper.h"

#include "addons/effect/Layout.h"
#include "memapi/IMemAPIxtnd.h"

#include <QMenu>

namespace {

/// The item of the window that follows the console, and a separator, come first.
constexpr int kFirstUnitItem = 2;

} // namespace

EFFECTMenuHelper::EFFECTMenuHelper(IMemAPI &api, QMenu &menu) : m_api(api), m_menu(&menu)
{
    connect(&menu, &QMenu::aboutToShow, this, &EFFECTMenuHelper::effectMenuActivated);
    effectMenuActivated();
}

void EFFECTMenuHelper::effectMenuActivated()
{
    const QList<QAction *> items = m_menu->actions().mid(kFirstUnitItem, Layout::kUnits);
    for (int unit = 0; unit < items.size(); ++unit)
        items[unit]->setText(unitText(unit));
}

QString EFFECTMenuHelper::unitText(int unit) const
{
    IMemAPIxtnd *extension = IMemAPIxtnd::of(&m_api);
    if (!extension)
        return {};
    QString name;
    extension->MAPI_effectShortName(unit, &name);
    // A single & would mark a shortcut letter in a menu, so it is doubled: unit 0 with "Rock &
    // Hall" gets "1 - Rock && Hall".
    return QString("%1 - %2").arg(unit + 1).arg(name.simplified().replace('&', "&&"));
}
