#pragma once

#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

class TMemProxy;

/// Counts the paint events of one widget.
struct PaintCounter : QObject
{
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int count = 0;
};

/// The real model and an active window, with strips whose cells are told apart by colour.
class ButtonFixture : public testing::Test
{
protected:
    /// From 0 to 4; the default is 0.
    static constexpr auto kPoint = "00kSetupMeterSetup/kMeterSetupOutPoint";
    static constexpr auto kLevel = "00kSetupOutPortAttLevel/kOutPortLevel";
    static constexpr int kLevelMinimum = -9;
    static constexpr QSize kFrameSize{20, 12};

    ButtonFixture();

    template<class Widget>
    Widget *bind(Widget *widget, const QString &address)
    {
        widget->setNamedAddress(address);
        model.bind(widget);
        return widget;
    }

    /// The values written since the last call.
    QList<int> takeWrites();

    static QByteArray copy(TMemProxy &proxy);
    static void paste(TMemProxy &proxy, const QByteArray &record);

    static QColor cellColour(int row, int column);
    static QPixmap strip(int rows, int columns = 1);
    /// Near the corner, clear of text and of a focus rectangle.
    static QColor shownColour(QWidget &widget);
    /// The row of the strip's first column that the widget shows, or -1.
    static int shownRow(QWidget &widget);

    /// How much of its text a plain field shows when it is \a height pixels high.
    static int ink(QWidget &field, int height);

    TestModel model;
    QWidget window;
};
