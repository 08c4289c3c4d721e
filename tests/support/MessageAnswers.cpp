/*
 * Answers message boxes from a timer, which keeps firing inside the event loop of an open box.
 * Queued responses are used in order, one for each new box, and what the box said is recorded
 * first.
 */
#include "tests/support/MessageAnswers.h"

#include <QApplication>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>

#include <gtest/gtest.h>

MessageAnswers::MessageAnswers()
{
    m_watch.callOnTimeout([this] { answerOpenBox(); });
    m_watch.start(1);
}

MessageAnswers::~MessageAnswers()
{
    EXPECT_TRUE(m_responses.isEmpty()) << "A message that was expected was not shown.";
}

void MessageAnswers::press(QMessageBox::StandardButton button)
{
    respond([button](QMessageBox &box) {
        if (QAbstractButton *offered = box.button(button))
            return offered->click();
        ADD_FAILURE() << "No such button in: " << qUtf8Printable(box.text());
        box.reject();
    });
}

void MessageAnswers::pressEscape()
{
    respond([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
}

void MessageAnswers::respond(std::function<void(QMessageBox &)> response)
{
    m_responses.append(std::move(response));
}

void MessageAnswers::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A response may run events while its box is still open, and the timer must not answer that
    // box twice.
    if (!box || box == m_inHand)
        return;

    m_seen.append({.caption = box->windowTitle(), .text = box->text()});
    if (m_responses.isEmpty()) {
        ADD_FAILURE() << "Unexpected message: " << qUtf8Printable(box->text());
        // Closes the box, so that the test fails instead of hanging.
        box->reject();
        return;
    }
    const QScopedValueRollback inHand(m_inHand, box);
    // Taken off the list before it runs, so a box opened meanwhile gets the next response.
    m_responses.takeFirst()(*box);
}
