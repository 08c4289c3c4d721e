/*
 * Compares the process's present use of window handles with its quotas, and words the refusal when
 * too few are left.
 */
#include "genericeditor/ui/WindowLimit.h"

#include "utilities/MessageBoxes.h"
#include "utilities/WidgetHelpers.h"

#include <QApplication>

namespace {

constexpr quint64 kGdiHeadroom = 2500;
constexpr quint64 kUserHeadroom = 1000;

} // namespace

bool WindowLimit::checkHandleQuota() const
{
    const GuiResources inUse = guiResourcesInUse();
    // The headroom is added, not subtracted, so a small quota cannot wrap the unsigned numbers.
    // With a GDI quota of 10000, 7499 objects pass and 7500 do not.
    return inUse.gdiObjects + kGdiHeadroom < m_quotas.gdiObjects
           && inUse.userObjects + kUserHeadroom < m_quotas.userObjects;
}

void WindowLimit::warn(QWidget *parent, const QString &caption)
{
    if (QApplication::activeModalWidget())
        return;
    NS_Utilities::showMessageBox(QMessageBox::Warning, parent, caption,
                                 NS_Utilities::kNoMoreWindowsText);
}
