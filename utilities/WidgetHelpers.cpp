/*
 * Disables widgets by laying a picture over them, counts them, and turns new ones away above a
 * window limit. The overlay is a direct child found by its object name, so nothing is remembered
 * outside the widget tree. An overlay that is not hidden marks its widget as disabled already.
 */
#include "utilities/WidgetHelpers.h"

#include "platform/GuiResources.h"
#include "utilities/BasicHelpers.h"
#include "utilities/ImageHelpers.h"
#include "utilities/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

namespace NS_Utilities {
namespace {

constexpr char kOverlayName[] = "1976_disabled_widget_name_1965";
constexpr int kMostWindows = 5500;

void setCoveredChildrenVisible(const QWidget *widget, const QWidget *overlay, bool visible)
{
    const auto children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child != overlay)
            child->setVisible(visible);
    }
}

void cover(QWidget *widget, QWidget *overlay)
{
    // Disabling twice must stop here, or the new picture would be taken with the overlay up and
    // the children hidden.
    if (overlay && !overlay->isHidden())
        return;

    QPixmap look;
    createDisabledImage(widget, &look);

    if (!overlay) {
        overlay = new QWidget(widget);
        overlay->setObjectName(kOverlayName);
        overlay->setBackgroundRole(QPalette::Window);
        overlay->setAutoFillBackground(true);
    }
    QPalette palette = overlay->palette();
    palette.setBrush(QPalette::Window, look);
    overlay->setPalette(palette);
    overlay->setGeometry(widget->rect());
    overlay->show();
    // Comes last because the picture needs the children visible; the overlay itself is left out.
    setCoveredChildrenVisible(widget, overlay, false);
}

} // namespace

void hideShowWidgets(bool disable, QWidget *widget, bool plain)
{
    if (!widget)
        return;
    // An overlay further down belongs to a child that was disabled on its own.
    auto *overlay = widget->findChild<QWidget *>(kOverlayName, Qt::FindDirectChildrenOnly);

    if (plain) {
        delete overlay;
        if (disable)
            widget->deleteLater();
        else
            widget->show();
    } else if (disable) {
        cover(widget, overlay);
    } else {
        if (overlay)
            overlay->hide();
        setCoveredChildrenVisible(widget, overlay, true);
    }
}

int numberOfWidgets(QWidget *widget)
{
    // The search is recursive but leaves out the widget itself: a panel with two buttons gives 1 +
    // 2 = 3.
    return int(widget ? 1 + widget->findChildren<QWidget *>().size()
                      : QApplication::allWidgets().size());
}

QWidget *checkForSystemLimit(QWidget *widget, const char *caption, bool silent)
{
    // A count of 5500 still passes; 5501 is refused.
    if (!mainThreadRunning() || systemWindowCount() <= kMostWindows)
        return widget;

    const QString title = QString::fromUtf8(caption);
    // Deleted before the message box, which needs a window too.
    delete widget;
    if (!silent)
        showMessageBox(QMessageBox::Warning, nullptr, title, kNoMoreWindowsText);
    return nullptr;
}

} // namespace NS_Utilities
