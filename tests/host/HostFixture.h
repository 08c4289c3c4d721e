#pragma once

#include "host/CommandLine.h"
#include "host/HostWindow.h"
#include "memapi/IMemAPI.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <memory>

/// The program's window with the real component in it, and a user who answers its questions.
class HostFixture : public testing::Test
{
protected:
    HostFixture();
    ~HostFixture() override;

    /// Ends the last run, if there was one. Returns the sentence with which the start failed.
    QString start(const StartOptions &options = {});

    IMemAPI &model() const;
    int fader() const;
    void moveFader(int value) const;

    template<typename Widget>
    Widget *find(const QString &name = {}) const
    {
        return m_window->findChild<Widget *>(name);
    }

    std::unique_ptr<HostWindow> m_window;
    /// The buttons to press in the next message boxes; all must have been used in the end.
    QList<QMessageBox::StandardButton> m_answers;
    QString m_lastQuestion;

private:
    TSingleBaseAddress faderAddress() const;
    void answerQuestion();

    QTimer m_user;
};
