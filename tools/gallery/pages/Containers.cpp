/*
 * Shows tab bars that switch a stack of pages, a sliding panel and plain frames. No model
 * parameters are involved: the widgets work on each other through signals.
 */
#include "artwork/theme/Theme.h"
#include "tools/gallery/Page.h"
#include "utilities/ImageSource.h"
#include "widgets/containers/CAnimMenu.h"
#include "widgets/containers/CFrame.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

void addTabs(Gallery::Sheet &sheet, const QString &titles, int tabWidth)
{
    sheet.section(u"CHVTabWidget"_s);
    auto *tabs = sheet.add(u"Tabs of %1 pixels"_s.arg(tabWidth), new CHVTabWidget, {600, 80});
    QPalette palette;
    palette.setColor(QPalette::Window, Theme::kWindow);
    tabs->setPalette(palette);
    tabs->setTabBGColour(Theme::kTabGround);
    tabs->setTitleString(titles);
    tabs->setTabWidth(tabWidth);

    auto *stack = new QStackedWidget(tabs);
    stack->move(10, 30);
    // Pages are added in the order of the titles, because the tab number goes to the stack
    // unchanged as a page index.
    for (const QString &title : titles.split(u';'))
        stack->addWidget(new QLabel(title));
    QObject::connect(tabs, &CHVTabWidget::tabChanged, stack, &QStackedWidget::setCurrentIndex);
    // Comes after the connection, so that a tabChanged signal from this call also reaches the
    // stack.
    tabs->changeTab(1);
}

void build(Gallery::Sheet &sheet)
{
    addTabs(sheet, u"INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"_s, 116);
    addTabs(sheet, u"INPUT EQ;OUTPUT EQ;GATE;COMP;INPUT PATCH;OUTPUT PATCH;EFFECT"_s, 76);

    sheet.section(u"CAnimMenu and CFrame"_s);
    auto *menu = sheet.add(u"Panel"_s, new CAnimMenu);
    menu->setCloseImage(ImageSource::pixmap(u"menu_closed.png"_s));
    menu->setOpenImage(ImageSource::pixmap(u"menu_open.png"_s));
    // Reuses the open picture, so setOpenImage() has to come first.
    menu->setMoveImage(menu->openImage());
    QObject::connect(sheet.add({}, new QPushButton(u"Slide"_s)), &QPushButton::clicked, menu,
                     &CAnimMenu::startAnimation);

    // Two widths, 1 and 4, show how the line takes its room within the same 90 by 60 frame.
    for (const int lineWidth : {1, 4}) {
        auto *frame = sheet.add(u"Line of %1"_s.arg(lineWidth), new CFrame, {90, 60});
        frame->setLineWidth(lineWidth);
        frame->setinsideColor(Theme::kWell);
    }
}

const Gallery::Page page("Containers", build);

} // namespace
