/*
 * Gives range control tests a real window that is shown and active, plus helpers that make test
 * pictures, read back colours and imitate user input. The constructor waits for activation before
 * a test body starts. Gestures are delivered directly to the given widget, so its handlers have
 * run when a helper returns.
 */
#pragma once

#include "interfaces/IEditorExtensions.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

/// A shown, active editor window on a ScriptedModel, and the gestures that controls in it get.
class RangeTest : public ScriptedModelTest
{
protected:
    // Offers the editor interface next to QWidget but answers its calls with E_NOTIMPL, so nothing
    // is saved, restored or attached through it.
    struct Window : QWidget, IEditorExtensions
    {
        Window() : IEditorExtensions(nullptr) {}
        HRESULT savePrivateData(QVariant *) override { return E_NOTIMPL; }
        HRESULT restorePrivateData(const QVariant *) override { return E_NOTIMPL; }
        HRESULT setMemAPI(IMemAPI *) override { return E_NOTIMPL; }
    };

    RangeTest()
    {
        window.resize(300, 300);
        window.show();
        window.activateWindow();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /// The colour of a cell of strip(): red counts the columns and green the rows.
    static QColor cellColour(int column, int row) { return {100 + column, 100 + row, 0}; }

    static QPixmap strip(QSize cell, int rows, int columns = 1)
    {
        QPixmap picture(cell.width() * columns, cell.height() * rows);
        QPainter painter(&picture);
        for (int i = 0; i < rows * columns; ++i) {
            // Cells are numbered down each column first: with 3 rows, cell 4 is column 1, row 1.
            const QPoint corner(i / rows * cell.width(), i % rows * cell.height());
            painter.fillRect(QRect(corner, cell), cellColour(i / rows, i % rows));
        }
        return picture;
    }

    static QColor colourAt(QWidget &widget, QPoint point = {1, 1})
    {
        return widget.grab().toImage().pixelColor(point);
    }

    /// Presses at the first point, moves through the others and releases at the last.
    static void drag(QWidget &widget, const QList<QPoint> &path,
                     Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // The path needs at least one point; with exactly one, this is a plain click without
        // moves.
        QTest::mousePress(&widget, button, modifiers, path.first());
        for (const QPoint point : path.sliced(1))
            move(widget, point, button);
        QTest::mouseRelease(&widget, button, modifiers, path.last());
    }

    static void move(QWidget &widget, QPoint point, Qt::MouseButtons held)
    {
        QMouseEvent event(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, held,
                          {});
        QCoreApplication::sendEvent(&widget, &event);
    }

    static void wheel(QWidget &widget, int delta, QPoint at = {1, 1})
    {
        // The delta is in eighths of a degree, so 120 stands for one notch of a common wheel.
        QWheelEvent event(at, widget.mapToGlobal(at), {}, {0, delta}, {}, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&widget, &event);
    }

    static void press(QWidget &widget, std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(&widget, key);
    }

    Window window;
};
