#pragma once

#include "host/CommandLine.h"
#include "host/HostWindow.h"
#include "memapi/IMemAPI.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <memory>

/// The program's window with the real component in it, and a user who answers its questions.
class HostFixture : public testing::Test
{
protected:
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
    MessageAnswers m_user;

private:
    TSingleBaseAddress faderAddress() const;
};
