#pragma once

#include <QList>
#include <QMessageBox>
#include <QTimer>

#include <functional>

/// A user who answers message boxes, while it lives. A box for which it has no answer fails the
/// test, as does an answer that is never needed. GUI thread only.
///
///     MessageAnswers user;
///     user.press(QMessageBox::No);
///     clearButton->click();
///     EXPECT_EQ(user.lastText(), "Clear all?");
class MessageAnswers
{
public:
    struct Message
    {
        QString caption;
        QString text;
    };

    MessageAnswers();
    ~MessageAnswers();

    // Each of these answers one more box.
    void press(QMessageBox::StandardButton button);
    void pressEscape();
    /// For a test that does something else while the box is open. It must close or delete the box.
    void respond(std::function<void(QMessageBox &)> response);

    const QList<Message> &seen() const { return m_seen; }
    QString lastText() const { return m_seen.isEmpty() ? QString() : m_seen.last().text; }

private:
    void answerOpenBox();

    QTimer m_watch;
    QList<std::function<void(QMessageBox &)>> m_responses;
    QList<Message> m_seen;
    QMessageBox *m_inHand = nullptr;
};
