/*
 * Fixture template for tests that work an effect graph with the mouse. A test calls bindTo first,
 * which chooses the effect type and binds the graph; after that press, move and release send
 * events straight to the widget, and pixelsOf counts what is drawn.
 */
#pragma once

#include "tests/widgets/graphs/GraphTest.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

/// A graph on the second effect unit of the console model. These graphs move only when the model
/// reports a write, so it settles after each mouse event.
template<typename Graph>
class EffectGraphTest : public GraphTest
{
protected:
    static constexpr int kUnit = 1;

    static QString parameter(int number)
    {
        return QStringLiteral("01kEffect/kEffectParam%1").arg(number);
    }

    void bindTo(int effectType)
    {
        model.set("01kEffect/kEffectType", effectType);
        // The type has to be in the model before the bind, since a graph may take its parameter
        // ranges at that moment.
        graph.setNamedAddress("FEkEffect/kEffectType");
        model.bind(&graph, kUnit);
    }

    void mouse(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        // The left button is listed as held in all events, even in a release and in the moves
        // after it.
        QMouseEvent event(type, point, point, button, Qt::LeftButton | button, {});
        QCoreApplication::sendEvent(&graph, &event);
        model.settle();
    }
    void press(QPoint point) { mouse(QEvent::MouseButtonPress, point); }
    void move(QPoint point) { mouse(QEvent::MouseMove, point, Qt::NoButton); }
    void release() { mouse(QEvent::MouseButtonRelease, {}); }

    void dragBy(QPoint from, QPoint by)
    {
        press(from);
        move(from + by);
        release();
    }

    int pixelsOf(const QColor &colour)
    {
        // In this format a pixel fills 32 bits and rows have no padding, so the image can be read
        // as one array. Its alpha is opaque, as in the value from rgb().
        const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto *first = reinterpret_cast<const QRgb *>(image.constBits());
        return int(std::count(first, first + image.width() * image.height(), colour.rgb()));
    }

    Graph graph;
};
