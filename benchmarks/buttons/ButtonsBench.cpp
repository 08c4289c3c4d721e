/*
 * Times a window of 400 image buttons against one of 400 bare pixmap widgets, then inspects one
 * more window of buttons for shared pixmaps and needless repaints. Both timed windows use
 * placeOf() and showAndPaint(), so they differ in their widgets and the binding alone.
 */
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PaintCounter.h"
#include "benchmarks/support/PixmapWidget.h"
#include "console/Factory.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"
#include "widgets/controls/COnOffButton.h"

#include <QCoreApplication>
#include <QSet>

namespace {

constexpr int kButtons = 400;
constexpr int kColumns = 20;
constexpr int kInputs = 64;
constexpr int kFrames = 3;
constexpr QSize kFrameSize{37, 11};

QRect placeOf(int number)
{
    // Fills row by row: number 45 is column 5 of row 2, which puts it at x = 5 * 37 = 185 and y =
    // 2 * 11 = 22.
    return {QPoint(number % kColumns * kFrameSize.width(), number / kColumns * kFrameSize.height()),
            kFrameSize};
}

void showAndPaint(QWidget &window)
{
    // 740 by 220 pixels, an exact fit because 400 buttons in 20 columns also make 20 rows.
    window.resize(kFrameSize * kColumns);
    window.show();
    QCoreApplication::processEvents();
}

void addButtons(QWidget &window, const QPixmap &strip, IMemAPI &model)
{
    for (int i = 0; i < kButtons; ++i) {
        auto *button = new COnOffButton(&window);
        button->setGeometry(placeOf(i));
        button->setCombinedImage(strip);
        button->setnSubImages(kFrames);
        // The 400 buttons share 64 addresses: button 75 takes input 11, written in hexadecimal as
        // 0b, the same as button 11.
        button->setNamedAddress(QString::asprintf("%02xkMuteSafeInput/kMuteSafeOn", i % kInputs));
    }
    // One call on the parent, made once the buttons have their addresses.
    model.MAPI_bindObject(&window, 0);
}

} // namespace

FIGURE(imageButtons)
{
    const auto console = ComPtr<IUnknown>::adopt(MemAPI_Factory());
    const ComPtr<IMemAPI> model = queryInterface<IMemAPI>(console.get(), IID_IMemAPI);
    QPixmap strip(kFrameSize.width(), kFrameSize.height() * kFrames);
    strip.fill(Qt::darkCyan);

    const InTurn shown =
        medianMsInTurn({[&] {
                           // The window is local to the action, so its destruction is timed too,
                           // as it is for the bare widgets.
                           QWidget window;
                           addButtons(window, strip, *model);
                           showAndPaint(window);
                       }},
                       {[&] {
                           QWidget window;
                           for (int i = 0; i < kButtons; ++i)
                               (new PixmapWidget(strip, &window))->setGeometry(placeOf(i));
                           showAndPaint(window);
                       }});
    report({.what = "Make, bind and show 400 image buttons, against bare widgets",
            .measured = shown.first,
            .floor = shown.second,
            .factor = 3});

    QWidget window;
    addButtons(window, strip, *model);
    showAndPaint(window);
    // Lets the paints due from showing the window finish before the counter is installed.
    runEventLoop(200);
    PaintCounter paints;
    QSet<qint64> copies;
    for (COnOffButton *button : window.findChildren<COnOffButton *>()) {
        // Pixmaps that share their data have equal cache keys, so one entry in the set means one
        // copy for all the buttons.
        copies.insert(button->staticPixmap().cacheKey());
        button->installEventFilter(&paints);
        button->process(nullptr, kOpNotify, 0);
    }
    runEventLoop(50);
    report({.what = "Copies of a frame that 400 buttons show",
            .unit = "copies",
            .measured = double(copies.size()),
            .bound = 1});
    report({.what = "Repaints when 400 buttons are told an unchanged value",
            .unit = "repaints",
            .measured = double(paints.count)});
    model->MAPI_closingDown(true);
}
