/*
 * Gives the list tests a shown, active window, a library of ten filled slots and helpers that work
 * the lists through Qt events. Lists made by addList share the fixture's library and its one Drag:
 * pickUp selects rows and sends the mouse move that may fill the Drag, then hover and drop offer
 * its contents to a target, so pickUp comes before those two. The helpers address rows by slot
 * number, and results are read back from the library or the selection.
 */
#pragma once

#include "interfaces/IPrefsQuery.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "tools/gallery/library/LevelRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

/// A row that fails on demand.
class FaultyRow : public Gallery::LevelRow
{
public:
    using LevelRow::LevelRow;

    bool contentToBytes(QByteArray &out) override
    {
        // While `failing` is set, the base is not called and `out` stays as it was.
        return !failing && LevelRow::contentToBytes(out);
    }
    QString storeContent() override { return failing ? "Full" : LevelRow::storeContent(); }
    bool clicked(int column, const QPoint &position) override
    {
        ++clicks;
        return LevelRow::clicked(column, position);
    }

    bool failing = false;
    int clicks = 0;
};

/// The offscreen platform runs no drag, so this keeps what would have been dragged.
struct Drag
{
    std::unique_ptr<QMimeData> data;
    Qt::DropAction action = Qt::IgnoreAction;
};

template<class List>
class KeepingDrags : public List
{
public:
    KeepingDrags(QWidget *parent, Drag &drag) : List(parent), m_drag(drag) {}

protected:
    void runDrag(std::unique_ptr<QMimeData> data, Qt::DropAction action) override
    {
        m_drag = {std::move(data), action};
    }

private:
    Drag &m_drag;
};

/// An active window, and a library of ten slots named "1" to "9" and "X". Rows count from 1.
class ListFixture : public testing::Test
{
protected:
    // Pixel offsets from the vertical centre of a row.
    enum Zone { Above = -10, Onto = 0, Below = 10 };
    static constexpr auto kFader = "00kInputFader/kFader";

    ListFixture()
    {
        *library = {model.api(), model.address(kFader)};
        // Comes after the assignment above, which replaces the library's contents.
        refill();
        window.resize(700, 500);
        elsewhere->setGeometry(0, 480, 10, 10);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void refill()
    {
        library->contents.resize(10);
        // Replaces the whole slot, so undo and preset go back to their defaults too. Slot 2 gets
        // the name "2" and the value 101.
        for (int i = 0; i < 10; ++i)
            library->contents[i] = {.level = {QString("123456789X"[i]), 100 + i}};
    }

    template<class List = CListWidge>
    List *addList(int padding = 0, int height = 400)
    {
        List *list = new KeepingDrags<List>(&window, drag);
        list->setColSizes("40;100;60;60");
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setAcceptDrops(true);
        Gallery::fillList<FaultyRow>(*list, library, padding);
        // Lists alternate between x = 0 and x = 350, so a third one covers the first until the
        // test moves it.
        list->setGeometry(m_lists++ % 2 * 350, 0, 300, height);
        list->show();
        list->setFocus();
        return list;
    }

    Gallery::LevelLibrary::Slot &slot(int number) { return library->contents[number - 1]; }

    /// The first letter of each name: "-" for an empty slot.
    std::string names() const
    {
        QString text;
        for (const auto &content : library->contents)
            text += content.level.name.leftJustified(1, '-', true);
        return text.toStdString();
    }

    static FaultyRow *row(const CListWidge *list, int number)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // The cast relies on the FaultyRow rows that addList creates.
            auto *found = static_cast<FaultyRow *>(list->topLevelItem(i));
            if (found->slotNumber() == number)
                return found;
        }
        // Null means that the list has no row for this number, for instance after the test deleted
        // it.
        return nullptr;
    }

    static QList<int> selection(const CListWidge *list)
    {
        QList<int> numbers;
        for (QTreeWidgetItem *item : list->selectedItems())
            numbers.append(asRow(item)->slotNumber());
        // Sorted, so that tests can compare without regard to the order of clicks.
        std::ranges::sort(numbers);
        return numbers;
    }

    // In viewport coordinates, 10 pixels into the column. A row scrolled out of sight gives a y
    // outside the viewport. The row must exist.
    static QPoint cell(const CListWidge *list, int number, int column = 0)
    {
        return {list->columnViewportPosition(column) + 10,
                list->visualItemRect(row(list, number)).center().y()};
    }

    static void select(CListWidge *list, const QList<int> &numbers)
    {
        list->setFocus();
        list->clearSelection();
        for (const int number : numbers) {
            // With Ctrl, a click adds to an extended selection; a number given twice would be
            // switched off again.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              cell(list, number));
        }
    }

    /// Moves the mouse by `distance` from where the last row was pressed.
    void pickUp(CListWidge *list, const QList<int> &numbers, int distance = 20)
    {
        // Emptied first, so a move that starts no drag leaves null data and IgnoreAction.
        drag = {};
        select(list, numbers);
        const QPoint at = cell(list, numbers.last()) + QPoint(distance, 0);
        // The clicks in select have already released the button, so the event itself has to say
        // that the left one is held.
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &move);
    }

    /// Whether the place takes the drag.
    bool hover(QWidget *target, const QPoint &at)
    {
        // The Drag goes on owning the data and the events borrow the pointer, so one pickUp can
        // serve several hovers.
        QDragEnterEvent enter(at, drag.action, drag.data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, drag.action, drag.data.get(), Qt::LeftButton, {});
        return enter.isAccepted() && QApplication::sendEvent(target, &move) && move.isAccepted();
    }

    bool hover(CListWidge *list, int number, Zone zone)
    {
        return hover(list->viewport(), cell(list, number) + QPoint(0, zone));
    }

    void drop(CListWidge *list, int number, Zone zone)
    {
        // Qt sends an enter and moves before a drop. The drop goes out even if the list refused
        // them.
        hover(list, number, zone);
        QDropEvent event(cell(list, number), drag.action, drag.data.get(), Qt::NoButton, {});
        QApplication::sendEvent(list->viewport(), &event);
    }

    /// Answers the next box, after `meanwhile`.
    void answer(QMessageBox::StandardButton button, const std::function<void()> &meanwhile)
    {
        // The lambda copies both arguments because it runs later, when the box opens. Whatever
        // `meanwhile` captured by reference must still exist then.
        user.respond([=](QMessageBox &box) {
            meanwhile();
            box.button(button)->click();
        });
    }

    /// After a box, the offscreen platform leaves no window active.
    void reactivate()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TestModel model;
    MessageAnswers user;
    Drag drag;
    std::shared_ptr<Gallery::LevelLibrary> library = std::make_shared<Gallery::LevelLibrary>();
    // Declared after the model, the answers, the drag and the library, so it is destroyed before
    // them and its child lists can still reach them.
    QWidget window;
    QWidget *elsewhere = new QWidget(&window);

private:
    int m_lists = 0;
};

// Fits predicates whose allowed() takes no arguments.
template<class Predicate>
struct Veto : Predicate
{
    bool allowed() override { return false; }
};
