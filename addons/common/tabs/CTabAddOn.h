#pragma once

#include "addons/common/CAddOn.h"

/// The plug-in object of a tabbed window (NSTabCommon::CTabForm). All its views lead to the one
/// window, and view n selects page n - 1. GUI thread only.
class CTabAddOn : public CAddOn
{
public:
    HRESULT showView(QWidget *window, int index) override;

protected:
    /// What the menu items of a tabbed window have in common.
    struct Menu
    {
        /// The submenu of the Windows menu.
        const char *title;
        /// Item n stands at this position plus n.
        quint16 position;
        /// The first item's shortcut.
        const char *accelerator;
        const char *windowTag;
        /// "%1" stands for the item's text.
        const char *caption;
        quint16 firstItemFlags = eSingleInstance;
    };

    using CAddOn::CAddOn;

    /// The views of a menu with one item for each row of `pages`, which has a member `menuItem`.
    template<typename Pages>
    static QList<EditorInfo> views(const Menu &menu, const Pages &pages)
    {
        QList<EditorInfo> result;
        for (const auto &page : pages)
            result.append(view(menu, int(result.size()) + 1, page.menuItem));
        return result;
    }

    QWidget *createWindow(int index) override;

private:
    static EditorInfo view(const Menu &menu, int index, const QString &item);
};
