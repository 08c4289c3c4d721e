/*
 * Puts every control in one table through the same gestures and checks what they write and how
 * often they paint. The table pairs a name with a factory, so a new control needs one more line
 * there. handle() sends mouse, key and wheel events, then calls the proxy operations and paints
 * the widget disabled and enabled. Both tests make a control, set its properties by name, bind it,
 * and delete it before the next one.
 */
#include "memapi/Operations.h"
#include "memapi/TMemProxy.h"
#include "tests/widgets/controls/ButtonFixture.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QApplication>
#include <QMenu>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Control
{
    const char *name;
    std::function<QWidget *(QWidget *)> make;
};

// The lambda captures nothing; the type alone tells the factories apart. Widget must be
// constructible from just its parent.
template<class Widget>
Control control(const char *name)
{
    return {name, [](QWidget *parent) { return new Widget(parent); }};
}

const Control kControls[] = {
    control<CDial>("CDial"),
    control<CFader>("CFader"),
    control<CTextSlider>("CTextSlider"),
    control<COnOffButton>("COnOffButton"),
    control<CPopup>("CPopup"),
    control<CPullDownMenu>("CPullDownMenu"),
    control<StateDisplayWidget>("StateDisplayWidget"),
    control<CRadioButton>("CRadioButton"),
};

class EveryControl : public ButtonFixture
{
protected:
    // Expects a visible widget that is also a TMemProxy; the cast to a reference throws if it is
    // not.
    void handle(QWidget &widget)
    {
        const QPoint middle = widget.rect().center();
        QTest::mouseClick(&widget, Qt::LeftButton, {}, middle);
        // A click may open a popup, which would catch the events meant for the widget, so popups
        // are closed after each gesture that could open one.
        closePopups();
        QTest::mouseDClick(&widget, Qt::LeftButton, {}, middle);
        closePopups();
        QTest::mousePress(&widget, Qt::LeftButton, {}, {1, 1});
        QTest::mouseMove(&widget, middle);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, middle);
        closePopups();
        widget.setFocus();
        for (const auto key : {Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                               Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClick(&widget, key);
            closePopups();
        }
        // An angle of 120 is one notch of an ordinary wheel.
        QWheelEvent wheel(middle, widget.mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);

        auto &proxy = dynamic_cast<TMemProxy &>(widget);
        proxy.reset2defaults();
        proxy.reset2AltDefaults();
        paste(proxy, copy(proxy));
        // An empty record must be as harmless as the widget's own.
        paste(proxy, {});
        widget.setEnabled(false);
        // grab() paints at once, so the disabled look is drawn before the widget is enabled again.
        widget.grab();
        widget.setEnabled(true);
        widget.grab();
    }

    static void closePopups()
    {
        // Closing one popup may bring up the one beneath it, hence the loop until none is active.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
};

} // namespace

// No image, or one cut into no frames, and an address that names nothing: every gesture is
// harmless and writes nothing.
TEST_F(EveryControl, SurvivesEveryGestureWithoutImageOrParameter)
{
    for (const Control &made : kControls) {
        for (const bool cutIntoNothing : {false, true}) {
            SCOPED_TRACE(made.name);
            QWidget *widget = made.make(&window);
            // A control without a property of that name merely gains a dynamic one, so one list of
            // settings serves the whole table.
            widget->setProperty("tableId", 7);
            widget->setProperty("editable", true);
            widget->setProperty("labels", "A;B");
            widget->setProperty("menuItemList", "A;B");
            if (cutIntoNothing) {
                widget->setProperty("combinedImage", strip(4, 2));
                widget->setProperty("nSubImages", 0);
                widget->setProperty("nImageCategories", 0);
                widget->setProperty("columnsCount", 0);
                widget->setProperty("rangeDiv", 0);
            }
            dynamic_cast<TMemProxy &>(*widget).setNamedAddress(u"00kNoSuch/kThing"_s);
            model.bind(widget);
            widget->show();
            handle(*widget);
            EXPECT_TRUE(takeWrites().isEmpty());

            // Bound at last, the frames that are not there are still not divided by.
            dynamic_cast<TMemProxy &>(*widget).setNamedAddress(QString::fromLatin1(kPoint));
            model.bind(widget);
            widget->show();
            handle(*widget);
            // Writes are allowed now that the address is real. They are taken out so that the next
            // control starts with an empty list.
            takeWrites();
            delete widget;
        }
    }
}

TEST_F(EveryControl, AValueThatHasNotChangedRepaintsNothing)
{
    for (const Control &made : kControls) {
        SCOPED_TRACE(made.name);
        QWidget *widget = made.make(&window);
        widget->setProperty("labels", "A;B;C;D;E");
        widget->setProperty("menuItemList", "A;B;C;D;E");
        widget->setProperty("combinedImage", strip(5));
        widget->setProperty("nSubImages", 5);
        auto &proxy = dynamic_cast<TMemProxy &>(*widget);
        proxy.setNamedAddress(QString::fromLatin1(kPoint));
        model.bind(widget);
        model.set(kPoint, 3);
        widget->show();
        // Paints still pending from binding and showing must be done before the counter starts, or
        // they would be counted as repaints.
        model.settle();
        QCoreApplication::processEvents();

        const PaintCounter paints(widget);
        // Three notifications and a repeated 3 bring nothing new; a control that calls update()
        // without comparing values fails here.
        for (int i = 0; i < 3; ++i)
            proxy.process(nullptr, kOpNotify, 0);
        model.set(kPoint, 3);
        model.settle();
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count, 0);
        EXPECT_TRUE(takeWrites().isEmpty());
        delete widget;
    }
}
